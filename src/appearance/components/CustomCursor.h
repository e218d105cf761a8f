#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Sprite;

class CustomCursor : public Component {
public:
    COMPONENT(CustomCursor, Component, m_CursorSprite)

    /// It points with its top left corner. Without one the system's cursor stays.
    AssetRef<Sprite> m_CursorSprite;

    void OnStart() override;
};

}  // namespace ebrin
