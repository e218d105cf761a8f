/*
 * Draws a player as two images, a top and a bottom half, by looking up the model image's current
 * sprite name in the player's own sub-animations. The work is repeated only when that name
 * changes.
 */
#include "frontend/characters/UICharacterViewer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/layout/UISubAnimation.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// A missing animation, sprite set or frame clears the image's sprite, and the rectangle then keeps
// its last size.
void CopyFrame(const Ref<SubAnimation>& from, const std::string& frame, Image& image, UiRect& rect) {
    image.SetSprite(from && from->m_SpritesToAnimate ? FindSprite(*from->m_SpritesToAnimate, frame) : nullptr);
    if (image.GetSprite()) rect.SetSize(image.GetSprite()->PixelSize());
}

}  // namespace

REGISTER_COMPONENT(UICharacterViewer);

void UICharacterViewer::OnUpdate() {
    if (!m_Player && !m_IsForCharacterCreation) m_Player = Utils::ClientLocalPlayer();
    const AssetRef<Sprite>& model = m_ModelImage->GetSprite();
    // An unchanged sprite name ends the update here, so the lookups run once per model frame
    // rather than on every update.
    if (!m_Player || !model || model->Name() == m_CacheModelImageName) return;
    m_CacheModelImageName = model->Name();

    Image& top = *m_TopSubAnimation->m_Renderer;
    Image& bottom = *m_BottomSubAnimation->m_Renderer;
    CopyFrame(m_Player->m_SubAnimationTopBody, m_CacheModelImageName, top, *m_TopAnimationRect);
    ShowBody(top.GetSprite() && bottom.GetSprite());
    CopyFrame(m_Player->m_SubAnimationBottomBody, m_CacheModelImageName, bottom, *m_BottomAnimationRect);
}

// The waiter shows exactly when the two halves do not.
void UICharacterViewer::ShowBody(bool shown) {
    for (const Ref<UISubAnimation>& half : {m_TopSubAnimation, m_BottomSubAnimation}) {
        half->m_Renderer->SetColor(Color::White().WithAlpha(shown ? 1 : 0));
        half->Object().SetActive(shown);
    }
    m_Waiter->SetActive(!shown);
}

}  // namespace ebrin
