#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class FeedbackPlayer;
class Player;
class UISkillbarSlot;
struct Skill;

/// The first five entries of the player's bar, as buttons that cast. In the spell book they take a spell instead.
class UISkillbar : public Component {
public:
    COMPONENT(UISkillbar, Component, m_Dragable, m_Dropable, m_AlwaysActiveSlots, m_Clickandselect, m_FeedbackCombo,
              m_SkillBar)
    HANDLERS(EnableDragandDrop, DisableDragAndDrop)

    void EnableDragandDrop() { m_Dragable = m_Dropable = true; }
    void DisableDragAndDrop() { m_Dragable = m_Dropable = false; }

    void OnStart() override;
    void OnFixedUpdate() override;
    /// Presses the slots whose keys went down in this frame, as a click would.
    void PressKeyedSlots();

    bool m_Dragable = false;
    bool m_Dropable = false;
    bool m_AlwaysActiveSlots = false;
    /// A press puts m_CacheSpellId on the slot.
    bool m_Clickandselect = false;
    std::uint16_t m_CacheSpellId = 0;
    std::vector<Ref<UISkillbarSlot>> m_SkillBar;

private:
    void RefreshSlot(Player& player, int position);
    void ShowSkill(Player& player, UISkillbarSlot& slot, int skillIndex);
    void SignalCombo(const Player& player);
    void Cast(UISkillbarSlot& slot, std::uint32_t skillId);

    /// Whether the slice's button would now cast the follow-up of the combo.
    bool OffersFollowUp(const Player& player) const;
    /// What the button of that skill casts now.
    std::uint32_t SpellOf(const Player& player, std::uint32_t skillId) const;

    OptionalRef<FeedbackPlayer> m_FeedbackCombo;
    /// The last press cast the follow-up.
    bool m_CastComboCleaver = false;
    /// The combo is shown as open.
    bool m_PlayFeedbackCombo = false;
};

}  // namespace ebrin
