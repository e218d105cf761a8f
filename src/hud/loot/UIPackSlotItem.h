#pragma once

#include "hud/slots/UIBagSlot.h"

namespace ebrin {

/// An item of a pack or of a reward. A long press shows its details; so does a tap, outside a pack.
class UIPackSlotItem : public UIBagSlot {
public:
    COMPONENT(UIPackSlotItem, UIBagSlot, m_SpeedHolding)
    HANDLERS(OnBeginHold, OnEndHold, OnClick)

    void OnBeginHold();
    void OnEndHold() { m_Hold.Stop(); }
    void OnClick();

    /// Its place in the pack.
    std::int8_t m_Index = -1;

private:
    void ShowDetails() const;

    /// In seconds.
    float m_SpeedHolding = 1;
    RoutineHandle m_Hold;
};

}  // namespace ebrin
