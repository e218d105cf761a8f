#pragma once

#include "hud/party/RaceIcons.h"

namespace ebrin {

/// A place in a group that is being formed.
class UILFGPlayerSlot : public RaceIcons {
public:
    COMPONENT(UILFGPlayerSlot, RaceIcons, m_None, m_Ready)

    // What the lobby sends in place of a race.
    static constexpr std::int8_t kEmpty = -1;
    static constexpr std::int8_t kReady = -2;

    void SetRace(std::int8_t race) override;

private:
    Ref<SceneObject> m_None, m_Ready;
};

}  // namespace ebrin
