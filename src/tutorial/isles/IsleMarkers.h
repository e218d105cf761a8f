#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/scene/ServerMarkers.h"

namespace ebrin {

/// A teleporter of the tutorial's isles. Its fields are for the server, which does the teleporting; the client only
/// shows and hides its children named "ArrowAnim".
class TutorialTP : public Component {
public:
    COMPONENT(TutorialTP, Component, m_Id, m_MapID, m_Position, m_RemoveFromPlayerList)

    std::int32_t m_Id = 0;
    std::uint16_t m_MapID = 0;
    Vec3 m_Position{};
    bool m_RemoveFromPlayerList = false;
};

/// Marks the tutorial's scenery.
class TutorialDummyScript : public AfterGenerateReward {
public:
    COMPONENT(TutorialDummyScript, AfterGenerateReward)
};

}  // namespace ebrin
