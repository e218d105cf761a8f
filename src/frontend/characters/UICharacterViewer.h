#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Image;
class Player;
class UiRect;
class UISubAnimation;

/// Shows a player in a window. An unseen image is animated, and the name of its sprite picks the player's frame.
class UICharacterViewer : public Component {
public:
    COMPONENT(UICharacterViewer, Component, m_TopSubAnimation, m_BottomSubAnimation, m_TopAnimationRect,
              m_BottomAnimationRect, m_Waiter, m_ModelImage, m_IsForCharacterCreation)

    void SetPlayerForCharacterCreation(const Ref<Player>& player) { m_Player = player; }

    void OnUpdate() override;

    Ref<Player> m_Player;

private:
    void ShowBody(bool shown);

    Ref<UISubAnimation> m_TopSubAnimation;
    Ref<UISubAnimation> m_BottomSubAnimation;
    Ref<UiRect> m_TopAnimationRect;
    Ref<UiRect> m_BottomAnimationRect;
    Ref<SceneObject> m_Waiter;
    Ref<Image> m_ModelImage;
    /// Never falls back to the local player.
    bool m_IsForCharacterCreation = false;
    std::string m_CacheModelImageName;
};

}  // namespace ebrin
