#pragma once

#include "hud/dungeon/DungeonLobbyWindow.h"

namespace ebrin {

class Button;
class Image;
class Player;
class Sprite;
class Text;
struct DungeonReward;

class UIDungeonRewardContainer : public Component {
public:
    COMPONENT(UIDungeonRewardContainer, Component, m_Title, m_Icon, m_Button, m_UpgradeArrow, m_Selected)

    Ref<Text> m_Title;
    Ref<Image> m_Icon;
    Ref<Button> m_Button;
    /// Marks a spell that the player knows already.
    Ref<SceneObject> m_UpgradeArrow;
    Ref<SceneObject> m_Selected;
};

/// The choice of a spell or a statistic. It stays until the server empties the list of offers.
class UIDungeonReward : public DungeonLobbyWindow {
public:
    COMPONENT(UIDungeonReward, DungeonLobbyWindow, m_DungeonContainers, AttackSprite, DefenseSprite, CritSprite,
              m_GobPower, m_Title, m_Cooldown, m_TextDescription, m_Sprite)
    HANDLERS(Hide, LearnCurrentSpell)

    void LearnCurrentSpell();
    void Hide() { m_Show = false; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Description {
        AssetRef<Sprite> m_Icon{};
        std::string m_Name{};
        std::string m_Text{};
        std::string m_Cooldown = "-";
        std::size_t m_Power = 0;
        bool m_IsKnown = false;
    };

    using DungeonLobbyWindow::Describe;
    Description Describe(const DungeonReward& reward, const Player& player) const;
    void Show(const Player& player);
    void ShowCurrentSpell(const Description& reward);

    std::vector<Ref<UIDungeonRewardContainer>> m_DungeonContainers;
    AssetRef<Sprite> AttackSprite, DefenseSprite, CritSprite;
    /// One for each level of power.
    std::vector<Ref<SceneObject>> m_GobPower;
    Ref<Text> m_Title, m_Cooldown, m_TextDescription;
    Ref<Image> m_Sprite;
    int m_CurrentSpell = 0;
};

}  // namespace ebrin
