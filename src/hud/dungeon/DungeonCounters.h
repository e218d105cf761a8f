#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

class UICursedChestCounter : public Component {
public:
    COMPONENT(UICursedChestCounter, Component, m_Text)

    void SetNumber(std::uint16_t number);

    void OnCreate() override;

private:
    Ref<Text> m_Text;
};

/// How many bonus items the run has earned.
class UIDungeonBonusItem : public Component {
public:
    COMPONENT(UIDungeonBonusItem, Component, m_TextDungeonBonus)

    void OnUpdate() override;

private:
    Ref<Text> m_TextDungeonBonus;
};

}  // namespace ebrin
