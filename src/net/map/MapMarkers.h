#pragma once

#include "engine/scene/Component.h"

// What map scenes hold for their servers. The client does nothing with either.

namespace ebrin {

class InterMapPortal : public Component {
public:
    COMPONENT(InterMapPortal, Component, m_MapID, m_Position)

    std::uint16_t m_MapID = 0;
    Vec3 m_Position;
};

class SelectiveMapDefiner : public Component {
public:
    COMPONENT(SelectiveMapDefiner, Component, MapChunkToLoad)

    std::vector<std::string> MapChunkToLoad;
};

}  // namespace ebrin
