#pragma once

#include "engine/input/InputEvent.h"
#include "tests/support/PlayerTest.h"

namespace ebrin {

class SpellVisual;

/// A PlayerTest on open ground, whose players and dummies have agents and synchronise their movement.
class WalkingTest : public PlayerTest {
protected:
    WalkingTest();

    /// Runs the frame that reads it.
    void Send(InputEvent event);

    /// Registers a spell of one rank that hits one foe within 3, once `setUp` has changed it.
    static void AddSpell(std::uint32_t id, const std::function<void(SpellVisual&)>& setUp = {});
};

}  // namespace ebrin
