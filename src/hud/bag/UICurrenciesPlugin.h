/*
 * Declares a component that redraws its labels both on a notice of change and whenever it is
 * enabled.
 */
#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// The player's crystal coins and honour.
class UICurrenciesPlugin : public Component {
public:
    COMPONENT(UICurrenciesPlugin, Component, m_CrystalCoin, m_HonorPoint)

    void UpdateCurrencies();

    void OnCreate() override;
    void OnEnable() override { UpdateCurrencies(); }

private:
    Ref<Text> m_CrystalCoin;
    // May be missing from a layout, while the coin label is written without a check.
    OptionalRef<Text> m_HonorPoint;
};

}  // namespace ebrin
