#pragma once

#include "engine/core/Provider.h"
#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Entity;
class Image;
class Player;
class Sprite;
class Text;
class UIHealthManaXP;

/// A window that the target frame's button closes again.
class ITargetWindow {
public:
    virtual bool IsShown() const = 0;
    virtual void Hide() = 0;

protected:
    ~ITargetWindow() = default;
};

class ILootWindow : public ITargetWindow {
public:
    virtual void Show(const Ref<Entity>& corpse) = 0;

protected:
    ~ILootWindow() = default;
};

/// The frame of what the local player has targeted, with a button to talk to it or to loot it.
class UITarget : public Component {
public:
    COMPONENT(UITarget, Component, m_TopBars, m_ButtonOpenMenu, m_ButtonImage, m_ButtonFilterImage, m_NameTarget,
              m_NameGuild, m_OptionalManaBar, m_OpenedMenuButton, m_ClosedMenuButton, m_LootButton, m_LevelText,
              m_ElitLevelContainer)

    static Provider<ITargetWindow> m_GossipMenu;
    static Provider<ILootWindow> m_LootMenu;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void TakeTarget(const Ref<Entity>& target);
    void ShowNames();
    void ShowEliteStars();
    void ShowButton(const Player& player, float distance);
    void OnButton();

    Ref<UIHealthManaXP> m_TopBars;
    Ref<Button> m_ButtonOpenMenu;
    Ref<Image> m_ButtonImage;
    /// Greys the button while the target is out of reach.
    Ref<Image> m_ButtonFilterImage;
    Ref<Text> m_NameTarget;
    /// The guild of a player, or the owner of anything else.
    Ref<Text> m_NameGuild;
    Ref<SceneObject> m_OptionalManaBar;
    // The button's pictures: to open the dialogue, to close it, and to loot
    AssetRef<Sprite> m_OpenedMenuButton;
    AssetRef<Sprite> m_ClosedMenuButton;
    AssetRef<Sprite> m_LootButton;
    Ref<Text> m_LevelText;
    /// The first star, with the four others under it.
    OptionalRef<SceneObject> m_ElitLevelContainer;
    Ref<Entity> m_Target;
};

}  // namespace ebrin
