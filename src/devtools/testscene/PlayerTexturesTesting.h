#pragma once

#include <array>
#include <memory>

#include "appearance/sprites/AnimationNaming.h"
#include "appearance/sprites/PlayerTextures.h"

namespace ebrin {

/// Cuts what the compositor made of the test avatar into its sprite tables. A sprite that is replaced, and its
/// texture, are released when nothing shows them any more.
class PlayerTexturesTesting : public PlayerTextures {
public:
    COMPONENT(PlayerTexturesTesting, PlayerTextures)

    /// Replaces the frames of one facing, one strip in each frame. A null result has no strips.
    Routine UpdateTexture(Direction facing, std::shared_ptr<const TexturePlayer> result);

    /// By facing.
    std::array<std::shared_ptr<const TexturePlayer>, kFacings.size()> m_Textures;
};

}  // namespace ebrin
