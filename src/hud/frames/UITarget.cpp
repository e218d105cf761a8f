/*
 * Follows the local player's target each frame and fills the target frame from it. OnUpdate first
 * takes over a changed target, then measures the gap; the names, stars and button are refreshed
 * only within range. Those helpers dereference m_Target without a test and rely on that range
 * check. The button's picture and the action in OnButton both depend on IsCorpse and on whether
 * the gossip window is open, so the two must change together.
 */
#include "hud/frames/UITarget.h"

#include <limits>

#include "appearance/views/UIIndicator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/geometry/Distances.h"
#include "foundation/runtime/Objects.h"
#include "hud/frames/FrameTexts.h"
#include "hud/frames/ShownName.h"
#include "hud/frames/UIHealthManaXP.h"
#include "world/creatures/Monster.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kTargetFrameRange = 30;

// Infinity for no target fails the range test in OnUpdate, so one comparison covers both "nothing
// targeted" and "too far away". Colliders are measured edge to edge, so a large creature counts as
// near when its rim is.
float GapTo(const Ref<Entity>& target, const Player& player) {
    if (!target) return std::numeric_limits<float>::infinity();
    return target->collider ? Utils::ClosestDistance(*target->collider, *player.collider) : target->GetDistance(player);
}

bool IsCorpse(const Entity& entity) {
    return entity.IsMonster() && entity.m_Health == 0 && !entity.IsHidden();
}

bool IsOpen(const ITargetWindow* window) {
    return window && window->IsShown();
}

}  // namespace

REGISTER_COMPONENT(UITarget);

Provider<ITargetWindow> UITarget::m_GossipMenu;
Provider<ILootWindow> UITarget::m_LootMenu;

void UITarget::OnCreate() {
    m_ButtonOpenMenu->m_OnClick.SetListener(this, &UITarget::OnButton);
}

void UITarget::OnUpdate() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;

    const bool hasChanged = player->target != m_Target;
    if (hasChanged) TakeTarget(player->target);
    if (m_Target) m_LevelText->SetText(FrameTexts::Level(m_Target->GetLevelScale(player->m_Level)));

    if (const float distance = GapTo(m_Target, *player); distance <= kTargetFrameRange) {
        m_TopBars->Show();
        ShowNames();
        ShowEliteStars();
        ShowButton(*player, distance);
    } else {
        if (m_TopBars->m_Panel->IsActive()) m_TopBars->Hide();
        // Runs only in the frame where the target changes to nothing or to something out of range.
        // Merely walking away from a target hides the bars but keeps the indicator.
        if (hasChanged && Player::m_Indicator) Player::m_Indicator->Object().Destroy();
    }
    Utils::InvokeMany<UITarget>(*this, "Update_");
}

void UITarget::TakeTarget(const Ref<Entity>& target) {
    m_Target = target;
    // The bar is turned off only for a target that has no mana at all; clearing the target turns
    // it back on.
    m_OptionalManaBar->SetActive(!target || target->m_MaxMana != 0);
    m_TopBars->SetTarget(target);
}

void UITarget::ShowNames() {
    const Ref<Player> player = m_Target.As<Player>();
    m_NameTarget->SetText(ShownName(*m_Target));
    m_NameGuild->SetText(player ? player->m_GuildName : m_Target->m_OwnerName);
}

void UITarget::ShowEliteStars() {
    if (!m_ElitLevelContainer) return;
    const Ref<Monster> monster = m_Target.As<Monster>();
    int starsLeft = monster ? static_cast<int>(monster->m_EliteLevel) : 0;
    // Inactive stars must be included, or one switched off for an earlier target could not come
    // back. With elite level 2 the counter reads 2, 1, 0, -1, -2, so the first two stars light up.
    for (const Ref<Image>& star : m_ElitLevelContainer->GetComponentsInChildren<Image>(Inactive::Include)) {
        star->Object().SetActive(starsLeft-- > 0);
    }
}

void UITarget::ShowButton(const Player& player, float distance) {
    const bool isCorpse = IsCorpse(*m_Target);
    const AssetRef<Sprite>& opening = isCorpse ? m_LootButton : m_OpenedMenuButton;
    m_ButtonImage->SetSprite(IsOpen(m_GossipMenu.Get()) ? m_ClosedMenuButton : opening);
    if (m_Target == &player && !player.InParty()) return;

    // A monster offers something when it is a corpse or has a gossip id of 0 or more; among other
    // targets only players do.
    const bool hasMenu = m_Target->IsMonster() ? isCorpse || m_Target->m_GossipId >= 0 : bool(m_Target.As<Player>());
    const bool isInReach = distance <= player.interactionRange;
    // A monster with nothing to offer loses the button. Other entities keep it, but it can be
    // pressed only for a player in reach.
    m_ButtonOpenMenu->Object().SetActive(hasMenu || !m_Target->IsMonster());
    m_ButtonOpenMenu->SetInteractable(hasMenu && isInReach);
    m_ButtonFilterImage->Object().SetActive(!isInReach);
}

void UITarget::OnButton() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_Target) return;

    // The corpse test comes first, so on a corpse the button toggles the loot window even while
    // the gossip window is open.
    if (IsCorpse(*m_Target)) {
        if (ILootWindow* loot = m_LootMenu.Get()) loot->IsShown() ? loot->Hide() : loot->Show(m_Target);
    } else if (IsOpen(m_GossipMenu.Get())) {
        m_GossipMenu.Get()->Hide();
    } else if (m_Target->IsMonster()) {
        player->CmdSpeakToNPC(m_Target->NetId());
    } else {
        player->CmdSpeakToPlayer();
    }
}

}  // namespace ebrin
