#pragma once

#include "tests/support/PlayerTest.h"
#include "tests/support/UiTest.h"

namespace ebrin {

/// A test of windows that follow a player: `m_Packed.LoadInterface()` or `Show(layout)`, and then `SpawnHero()`.
class HudTest : public PlayerTest, public UiTest {
protected:
    using Commands = std::vector<std::string>;

    /// Delivers the server's changes and lets the windows see them.
    void Sync() {
        Deliver();
        RunFrames(2);
    }
};

}  // namespace ebrin
