#pragma once

#include "appearance/sprites/SubAnimation.h"

namespace ebrin {

class Image;

/// One half of a character that a window shows.
class UISubAnimation : public Component {
public:
    COMPONENT(UISubAnimation, Component, m_Renderer)

    Ref<Image> m_Renderer;
    /// For a viewer that has frames of its own, and no character to read them from.
    SpriteTable m_SpritesToAnimate;
};

}  // namespace ebrin
