/*
 * Makes a texture from each strip of one composed facing and has its frames named as sprites,
 * spread over several frames of the game.
 */
#include "devtools/testscene/PlayerTexturesTesting.h"

#include "appearance/compositor/TextureHelpers.h"
#include "appearance/compositor/TexturePlayer.h"
#include "appearance/sprites/SubAnimation.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(PlayerTexturesTesting);

Routine PlayerTexturesTesting::UpdateTexture(Direction facing, std::shared_ptr<const TexturePlayer> result) {
    if (!result) co_return;
    // The line number goes to SetSpriteNames and decides the clip, so the order of the strips
    // matters.
    for (int line = 0; line < std::ssize(result->m_Textures); ++line) {
        const TextureBytes& strip = result->m_Textures[line];
        // The frames of a clip lie side by side in its strip.
        const int width = strip.m_SizeXFrame * kFramesPerClip;
        const auto texture = Utils::CreateTextureDependingOfPlatform(width, strip.m_SizeYFrame, strip.m_Texture);
        // A line that names no clip costs no frame.
        if (SetSpriteNames(facing, texture, line)) co_await EndOfFrame{};
    }
}

}  // namespace ebrin
