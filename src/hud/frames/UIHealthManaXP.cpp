/*
 * Draws the frame of one creature: portrait, health, mana, experience and auras. SetTarget chooses
 * the creature and listens to its aura list. A change in that list rebuilds the slots in
 * UpdateAuras, while OnUpdate refreshes the bars and the time left in the slots that exist. Show
 * and Hide switch the panel and move the daily quest icon to the dock that suits each state.
 */
#include "hud/frames/UIHealthManaXP.h"

#include "appearance/views/SmallViews.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "foundation/runtime/Objects.h"
#include "hud/frames/FrameTexts.h"
#include "hud/portraits/UIPortrait.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/player/Player.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

constexpr std::size_t kFullSetOfDailyQuests = 3;
/// In pixels, to the left of its dock.
constexpr float kDailyQuestIconShift = 20;

/// Null for an aura that frames do not show.
const AuraUIVisual* FrameVisualOf(const Aura& aura) {
    const SpellVisual* spell = SpellVisual::GetSpellTemplate(aura.m_SpellId);
    // The index comes with the aura and is tested before use. If an effect has several visuals,
    // the first one counts.
    if (!spell || aura.m_EffectIndex >= spell->m_Effects.size()) return nullptr;
    const std::vector<AuraUIVisual>& visuals = spell->m_Effects[aura.m_EffectIndex].m_AuraUIVisual;
    return visuals.empty() ? nullptr : &visuals.front();
}

}  // namespace

REGISTER_COMPONENT(UIHealthManaXP);

void UIHealthManaXP::SetTarget(const Ref<Entity>& target) {
    // The old target must be let go before it is replaced, or its aura changes would go on
    // redrawing this frame. It also keeps a target that is set twice from being connected twice.
    if (m_Target) m_Target->m_AuraList.Changed.Disconnect(this);
    m_Target = target;
    // The portrait is told of a null target too, so this comes before the return.
    if (m_Portrait) m_Portrait->SetTarget(target);
    if (!target) return;
    target->m_AuraList.Changed.Connect(this, [this](SyncListOperation, int, const Aura&) { UpdateAuras(); });
    // The connection reports later changes only, so the auras that are already there are drawn
    // now.
    UpdateAuras();
}

void UIHealthManaXP::UpdateAuras() {
    if (!m_Target) return;
    std::vector<Aura> auras;
    for (const Aura& aura : m_Target->m_AuraList) {
        // Auras without a visual take up none of the kMaxAuras places. Once these are full, later
        // auras are left out. Since each kept aura has a visual, the loop below can dereference it
        // without a test.
        if (FrameVisualOf(aura) && auras.size() < kMaxAuras) auras.push_back(aura);
    }

    if (m_AuraPlaceHolderSlot) m_AuraPlaceHolderSlot->SetActive(auras.empty());
    // The container goes off only if the frame is set to remove it and there are no auras.
    m_SlotAuraContainer->SetActive(!m_RemoveAurasVisualContainer || !auras.empty());

    // The loop below pairs slots and auras by position, so it needs a slot for each kept aura.
    m_AuraSlots = UIUtils::BalancePrefabs(m_UIAuraSlotPrefab, static_cast<int>(auras.size()), m_SlotAuraContainer);
    for (std::size_t i = 0; i < auras.size(); ++i) {
        const AuraUIVisual& visual = *FrameVisualOf(auras[i]);
        UIAuraSlot& slot = *m_AuraSlots[i];
        // The slot keeps the aura itself, so that UpdateAurasRemaining can work out the time left
        // without going through the target's list.
        slot.m_Aura = auras[i];
        slot.m_BackgroundColor->SetColor(visual.m_Color);
        slot.m_Icon->SetSprite(visual.m_Sprite);
        slot.m_Icon->GetRect().SetSize(slot.m_Icon->NativeSize());
    }
    ShowVitals();
}

void UIHealthManaXP::UpdateAurasRemaining() {
    for (const Ref<UIAuraSlot>& slot : m_AuraSlots)
        slot->m_BackgroundColor->SetFill(slot->m_Aura.DurationRemainingPct());
}

void UIHealthManaXP::OnUpdate() {
    if (!m_Target) return;
    const Ref<Player> player = m_Target.As<Player>();
    if (!player) {
        // A target that is not a player gets a full bar.
        ShowExperience(1);
    } else if (player == Utils::ClientLocalPlayer()) {
        ShowExperience(player->ExperiencePercent());
        if (m_CCText) m_CCText->SetText(std::to_string(player->GetCurrency(eCurrency::CrystalCoin)));
        if (m_HPText) m_HPText->SetText(std::to_string(player->GetCurrency(eCurrency::Honor)));
    }

    // A player's picture follows its skin.
    if (m_Portrait) m_Portrait->SetTarget(m_Target);
    ShowVitals();
    UpdateAurasRemaining();
    Utils::InvokeMany<UIHealthManaXP>(*this, "Update_");
}

// Needs a target: UpdateAuras and OnUpdate both return early without one.
void UIHealthManaXP::ShowVitals() {
    m_Health->SetFill(m_Target->HealthPercent());
    m_Mana->SetFill(m_Target->ManaPercent());
    if (m_HealthText) m_HealthText->SetText(FrameTexts::OutOf(m_Target->m_Health, m_Target->HealthMax()));
    if (m_ManaText) m_ManaText->SetText(FrameTexts::OutOf(m_Target->m_Mana, m_Target->m_MaxMana));
}

void UIHealthManaXP::ShowExperience(float share) {
    if (m_XP) m_XP->SetFill(share);
    if (m_XPRight) m_XPRight->SetFill(share);
}

void UIHealthManaXP::Show() {
    m_Panel->SetActive(true);
    DockDailyQuestIcon(m_WithTargetDock);
}

void UIHealthManaXP::Hide() {
    m_Panel->SetActive(false);
    DockDailyQuestIcon(m_WithoutTargetDock);
}

void UIHealthManaXP::DockDailyQuestIcon(const Ref<SceneObject>& dock) {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_DailyquestIcon) return;
    // The number must match exactly: with two quests or four the icon is off.
    m_DailyquestIcon->SetActive(player->DailyQuests().size() == kFullSetOfDailyQuests);
    // An icon that is off, or already in this dock, keeps its place.
    if (!m_DailyquestIcon->IsActive() || m_DailyquestIcon->Parent() == dock) return;
    m_DailyquestIcon->SetParent(dock);
    // Only x follows the dock: a dock at 300 puts the icon at 280, and y stays as it was.
    m_DailyquestIcon->SetPosition(Vec2(dock->Position2D().x - kDailyQuestIconShift, m_DailyquestIcon->Position2D().y));
}

}  // namespace ebrin
