/*
 * Draws the local player's skill bar and casts from it. Each fixed update runs RefreshSlot for the
 * positions, which shows a skill through ShowSkill and renews the click listener. A click or a
 * slot's key reaches Cast, which turns the slot's skill into the spell to use. The slice slot
 * changes its spell with the combo, and SpellOf decides this for both the icon and the cast, so
 * they agree.
 */
#include "hud/skills/UISkillbar.h"

#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "foundation/runtime/Role.h"
#include "hud/skills/UISkillbarSlot.h"
#include "hud/slots/UIDragAndDropable.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"

namespace ebrin {
namespace {

// A slice may be followed by the cleaver. Under the frenzy's aura the combo is one step up: cleaver, then stun.
constexpr std::uint32_t kSliceSpell = 1;
constexpr std::uint32_t kCleaverSpell = 33;
constexpr std::uint32_t kStunSpell = 36;
constexpr std::uint32_t kFrenzySpell = 28;
constexpr double kComboSeconds = 3;

/// Usable only with charges, each of which builds up in ten steps.
constexpr std::uint32_t kChargeSpell = 6;
constexpr float kStepsToACharge = 10;

constexpr Color kUnusableTint{0.5f, 0.5f, 0.5f, 1};

// The limit is included: a slice at 10.0 keeps the combo open up to 13.0.
bool IsInComboTime(const Player& player) {
    return Network::Time() - player.m_TimerComboSlice <= kComboSeconds;
}

// The charge spell is judged by its charges alone. Other skills need a template, because it is
// dereferenced here; RefreshSlot checks that before it calls ShowSkill.
bool IsUsable(const Player& player, int skillIndex) {
    const Skill& skill = player.m_Skills[skillIndex];
    if (skill.m_Id == kChargeSpell) return player.m_ChargeNova != 0;
    return player.CastCheckSelf(skillIndex) && player.CastCheckTarget(*Skills::Template(skill)) && !skill.IsCasting();
}

}  // namespace

REGISTER_COMPONENT(UISkillbar);

void UISkillbar::OnStart() {
    if (Utils::IsServer()) return Destroy();
    for (int position = 0; position < std::ssize(m_SkillBar); ++position) {
        m_SkillBar[position]->dragAndDropable->SetIndex(position);
    }
}

void UISkillbar::OnFixedUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    for (int position = 0; position < std::ssize(m_SkillBar); ++position) {
        if (!player->SkillBar().IsIndex(position)) return;
        RefreshSlot(*player, position);
    }
    Utils::InvokeMany<UISkillbar>(*this, "Update_");
}

void UISkillbar::PressKeyedSlots() {
    for (const Ref<UISkillbarSlot>& slot : m_SkillBar) {
        if (!slot || slot->m_KeyCode == KeyCode::None || !Input::GetKeyDown(slot->m_KeyCode)) continue;
        // Goes through the same listener as a click, so a key does what the slot was last set to
        // do. Hidden and disabled slots are refused here.
        if (slot->Object().IsActiveInHierarchy() && slot->button->IsInteractable()) slot->button->m_OnClick.Emit();
    }
}

void UISkillbar::RefreshSlot(Player& player, int position) {
    UISkillbarSlot& slot = *m_SkillBar[position];
    const SkillbarEntry& entry = player.SkillBar()[position];
    const bool isSkill = entry.m_Reference == SkillBarTypeReference::Skill;
    // An entry of another type, or a skill the player does not have, counts as an empty slot.
    const int skillIndex = isSkill ? player.GetSkillIndexByID(entry.m_Id) : Entity::kNoSkill;

    // Empty slots are also shown while dragging is enabled, so that there is something to drop on.
    slot.Object().SetActive(m_AlwaysActiveSlots || m_Dragable || skillIndex != Entity::kNoSkill);
    if (!slot.Object().IsActive()) return;

    if (skillIndex == Entity::kNoSkill) {
        slot.ShowEmpty(m_Dragable);
    } else if (Skills::Template(player.m_Skills[skillIndex])) {
        ShowSkill(player, slot, skillIndex);
    } else {
        // Without a template the slot stays as it was last drawn.
        return;
    }

    if (!m_Clickandselect) return;
    // Enabled even where the slot is empty or its skill unusable, since the click here assigns a
    // spell instead of casting one. m_CacheSpellId is read at the click, so a later choice counts.
    slot.button->SetInteractable(true);
    slot.button->m_OnClick.SetListener(&player, [this, &player, position] {
        player.CmdUpdateSkillItemBar(static_cast<std::uint8_t>(position), SkillBarTypeReference::Skill, m_CacheSpellId);
    });
}

void UISkillbar::ShowSkill(Player& player, UISkillbarSlot& slot, int skillIndex) {
    const Skill& skill = player.m_Skills[skillIndex];
    const bool isUsable = IsUsable(player, skillIndex);
    slot.button->SetInteractable(isUsable);
    // Keeps the id, not the spell shown now, so Cast can work out the combo at the moment of the
    // click.
    slot.button->m_OnClick.SetListener(this, [this, &slot, id = skill.m_Id] { Cast(slot, id); });
    slot.dragAndDropable->dropable = m_Dropable;
    slot.dragAndDropable->dragable = m_Dragable;
    slot.ShowKey(true);
    slot.m_LevelRank->SetText(std::to_string(skill.m_Rank));
    slot.ShowCooldown(player.CooldownPctRemainaingForSpell(skillIndex));

    if (skill.m_Id == kChargeSpell) {
        // Progress is passed as a fraction: 7 steps give 0.7.
        slot.ShowCharges(player.m_ChargeNova, static_cast<float>(player.m_ChargeNovaProgess) / kStepsToACharge);
    } else {
        slot.HideCharges();
    }
    if (skill.m_Id == kSliceSpell) SignalCombo(player);

    const int shown = player.GetSpellIndex(SpellOf(player, skill.m_Id));
    // If the player lacks the spell that SpellOf names, the slot keeps its own skill's icon.
    slot.image->SetSprite(Skills::image(shown == Entity::kNoSkill ? skill : player.m_Skills[shown]));
    // The charge spell keeps its full colour without charges, though its button is disabled.
    slot.image->SetColor(isUsable || skill.m_Id == kChargeSpell ? Color::White() : kUnusableTint);
    slot.image->SetEnabled(true);
}

void UISkillbar::SignalCombo(const Player& player) {
    const bool isOpen = !m_CastComboCleaver && IsInComboTime(player) && player.HasSpell(kCleaverSpell);
    // Plays when the combo opens and again when it closes. The last state is kept so that it does
    // not restart on every update.
    if (std::exchange(m_PlayFeedbackCombo, isOpen) != isOpen && m_FeedbackCombo) m_FeedbackCombo->Play();
}

bool UISkillbar::OffersFollowUp(const Player& player) const {
    const std::uint32_t followUp = player.HasAura(kFrenzySpell) ? kStunSpell : kCleaverSpell;
    // m_CastComboCleaver is set once the follow-up has been cast from the bar, so one slice does
    // not offer it twice.
    return !m_CastComboCleaver && IsInComboTime(player) && player.HasSpell(followUp);
}

// Only the slice slot varies. Without the aura, 1 becomes 33 while a follow-up is offered; with
// it, 33 becomes 36.
std::uint32_t UISkillbar::SpellOf(const Player& player, std::uint32_t skillId) const {
    if (skillId != kSliceSpell) return skillId;
    if (player.HasAura(kFrenzySpell)) return OffersFollowUp(player) ? kStunSpell : kCleaverSpell;
    return OffersFollowUp(player) ? kCleaverSpell : kSliceSpell;
}

void UISkillbar::Cast(UISkillbarSlot& slot, std::uint32_t skillId) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    slot.PlayPress();
    const std::uint32_t spellId = SpellOf(*player, skillId);
    // Must come after SpellOf, which reads the old flag. A press within the combo time casts 33
    // and sets the flag; the next press then gives 1 and clears it. Casting any other skill from
    // the bar clears it too.
    m_CastComboCleaver = skillId == kSliceSpell && OffersFollowUp(*player);
    // Without an agent the direction is a default Vec2.
    player->UseSkill(static_cast<std::int32_t>(spellId), player->m_Agent ? player->m_Agent->m_Direction : Vec2());
}

}  // namespace ebrin
