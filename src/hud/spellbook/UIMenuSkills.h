#pragma once

#include <tuple>

#include "engine/scene/Component.h"
#include "foundation/records/Combat.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class Button;
class Player;
class Spell;
class Text;
class UIMenuSkillSlot;
class UIOpenSkillBar;
class UIPortrait;
class UISkillbar;
class UISpellRankSlot;
class UiRect;

/// The spell book: the skill tree as a grid, a row to each speciality, beside the details of the selected spell.
class UIMenuSkills : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIMenuSkills, Component, slotPrefab, topLinePrefab, content, topLineGob, m_SkillBar, m_ContentDescription,
              m_Description, m_SkillName, m_SkillCastTime, m_SkillCooldown, m_SkillManaCost, m_Rank, m_ContentSpellRank,
              m_SlotSpellRankPrefab, m_ActifLabel, m_PassifLabel, m_CaracteristicsLabels, m_Level, m_TalentPoint,
              m_Portrait, m_LearnOrUpdateButton, m_EquipButton, m_SkillBarPanel, m_ButtonText)
    HANDLERS(Show, Hide, RefreshSpells)

    /// A spell in its place in the tree.
    struct Cell {
        const Spell* m_Spell = nullptr;
        eSpecType m_Category = eSpecType::None;
        std::uint8_t m_TreeRank = 0;
        /// 0 when it is not learned.
        std::uint8_t m_LearnedRank = 0;
        Ref<UIMenuSkillSlot> m_View;
    };

    void Show() override;
    void Hide() override;
    bool IsShown() const override { return Object().IsActive(); }

    /// At the next frame.
    void RefreshSpells() { m_RefreshSpells = true; }
    void InitMenuSkill();
    void InitMenuPlayerSkills(Player& player);
    /// Fills the details, and offers what can be done with that rank.
    void SelectRank(Player& player, const Cell& cell, std::uint8_t rank);
    void ResetAllSelectedSpells();
    /// A press on one of its slots then puts the spell there.
    void ShowSkillBarPanel(std::uint16_t spellId);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<SceneObject> content;
    OptionalRef<SceneObject> m_EquipButton;
    Ref<SceneObject> m_SkillBarPanel;
    std::uint32_t m_CurrentSpellID = 0;

private:
    void FillCell(Player& player, const Cell& cell);
    /// Shows the next rank when the player can take it, and else `otherwise`.
    void Select(Player& player, const Cell& cell, std::uint8_t otherwise);
    void ShowDetails(const Spell& spell, std::uint8_t rank);
    void ShowRanks(Player& player, const Cell& cell, std::uint8_t shownRank);
    void OfferActions(Player& player, const Cell& cell, std::uint8_t rank);

    Ref<UIMenuSkillSlot> slotPrefab;
    Ref<SceneObject> topLinePrefab;
    Ref<SceneObject> topLineGob;
    Ref<UISkillbar> m_SkillBar;
    Ref<UIOpenSkillBar> m_OpenSkillBarButton;

    Ref<UiRect> m_ContentDescription;
    Ref<Text> m_Description;
    Ref<Text> m_SkillName;
    Ref<Text> m_SkillCastTime;
    Ref<Text> m_SkillCooldown;
    Ref<Text> m_SkillManaCost;
    Ref<SceneObject> m_Rank;
    Ref<SceneObject> m_ContentSpellRank;
    Ref<UISpellRankSlot> m_SlotSpellRankPrefab;
    Ref<SceneObject> m_ActifLabel;
    Ref<SceneObject> m_PassifLabel;
    Ref<SceneObject> m_CaracteristicsLabels;

    Ref<Text> m_Level;
    Ref<Text> m_TalentPoint;
    Ref<UIPortrait> m_Portrait;
    Ref<Button> m_LearnOrUpdateButton;
    Ref<Text> m_ButtonText;

    float m_initialContentX = 0;
    float m_initialTopBarX = 0;
    bool m_RefreshSpells = true;
    eSpecType m_LastSelectedSpellType = eSpecType::Sword;
    std::uint8_t m_LastSelectedSpellRank = 0;
    /// What the grid was built from: the player's level, its free points and the sum of its ranks.
    std::tuple<int, int, int> m_ShownProgress;
};

}  // namespace ebrin
