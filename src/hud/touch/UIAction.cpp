/*
 * Offers one button for the nearest entity that can be used, looted or spoken to. A routine looks
 * for that entity twice a second at most and stores it with its action. OnLateUpdate drops the
 * target once it is hidden or too far away, and redraws the button when something has changed.
 * ButtonAction then sends the command that belongs to the stored action.
 */
#include "hud/touch/UIAction.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/geometry/Distances.h"
#include "foundation/runtime/Role.h"
#include "world/entity/EntityLoot.h"
#include "world/objects/InteractableObject.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr float kScanSeconds = 0.5f;

// Interactable objects are settled first, as the tests below would turn away what is not a
// monster. A dead monster counts as loot only if the local player may loot it and it is not
// hidden. Otherwise it can still be spoken to if it is an ally.
eActionUI ActionFor(const Entity& entity, const Ref<Player>& player) {
    if (dynamic_cast<const InteractableObject*>(&entity)) return eActionUI::InteractableObject;
    if (!entity.CanBeSelected() || !entity.IsMonster()) return eActionUI::None;

    const bool hasLoot = entity.m_EntityLoot && entity.m_EntityLoot->IsLocalPlayerLooter();
    if (entity.m_State == EntityState::Dead && hasLoot && !entity.IsHidden()) return eActionUI::MonsterDead;
    return entity.IsAlly(player) ? eActionUI::MonsterSpeak : eActionUI::None;
}

}  // namespace

REGISTER_COMPONENT(UIAction);

void UIAction::OnLateUpdate() {
    if (Utils::IsServer()) return Object().SetActive(false);

    // Hiding the play screen ends the scan too.
    if (!m_Player || !m_Update) {
        // The old scan is stopped before a new one starts, so two never run side by side.
        m_Update.Stop();
        m_Player = Utils::ClientLocalPlayer();
        if (m_Player) m_Update = StartRoutine(UpdateAction(kScanSeconds));
    }

    // The player is tested first because IsOutOfReach reads its collider and range.
    if (!m_Player || !m_TargetSelection || IsOutOfReach(*m_TargetSelection) || m_TargetSelection->IsHidden()) {
        m_Action = eActionUI::None;
        m_TargetSelection = {};
        m_Button->Object().SetActive(false);
    } else if (!m_Button->Object().IsActive() || m_Action != m_ActionCache ||
               m_TargetSelection->NetId() != m_TargetSelectionNetIDCache) {
        Redraw();
    }
}

Routine UIAction::UpdateAction(float timeOffset) {
    // The scan ends with the player. OnLateUpdate starts another when there is a player again.
    while (m_Player) {
        const Ref<Entity> nearest = NearestCandidate();
        // With the nearest entity out of reach the scan slows to once a second. Both references
        // are tested again below, since either may have gone during the wait.
        if (nearest && IsOutOfReach(*nearest)) co_await Seconds{timeOffset};
        if (nearest && m_Player) Choose(*nearest);
        co_await Seconds{timeOffset};
    }
}

Ref<Entity> UIAction::NearestCandidate() const {
    Ref<Entity> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Entity>& entity : Entity::m_OnlineEntities) {
        // Other players are passed over, and so is the local one, which would otherwise be the
        // nearest to itself.
        if (!entity || !entity->collider || entity.As<Player>()) continue;
        const float distance = Utils::ClosestDistance(*entity->collider, *m_Player->collider);
        if (distance < least) {
            least = distance;
            nearest = entity;
        }
    }
    return nearest;
}

// An entity without a collider counts as within reach, and so does one at exactly the interaction
// range.
bool UIAction::IsOutOfReach(const Entity& entity) const {
    return entity.collider &&
           Utils::ClosestDistance(*entity.collider, *m_Player->collider) > m_Player->interactionRange;
}

void UIAction::Choose(Entity& candidate) {
    const eActionUI action = ActionFor(candidate, m_Player);
    // A candidate that offers nothing leaves the earlier target in place until OnLateUpdate drops
    // it.
    if (action == eActionUI::None) return;
    m_Action = action;
    m_TargetSelection = candidate;
}

void UIAction::Redraw() {
    m_Button->Object().SetActive(true);
    // What is drawn is noted before the icon is looked up, so an action without an icon does not
    // cause a redraw in every frame.
    m_ActionCache = m_Action;
    m_TargetSelectionNetIDCache = m_TargetSelection->NetId();

    const auto entry = std::ranges::find(m_ActionIcons, m_Action, &ActionIcon::m_Type);
    if (entry == m_ActionIcons.end()) return;
    DisableAllIcon();
    entry->m_Icon->SetActive(true);
    if (m_Action == eActionUI::MonsterSpeak)
        entry->m_Icon->GetComponent<Image>()->SetSprite(m_TargetSelection->m_Portrait);
}

void UIAction::DisableAllIcon() {
    for (const ActionIcon& entry : m_ActionIcons) entry.m_Icon->SetActive(false);
}

void UIAction::ButtonAction() {
    // The target may have gone since the button was last drawn.
    if (!m_Player || !m_TargetSelection) return;
    const std::uint32_t netId = m_TargetSelection->NetId();
    switch (m_Action) {
        case eActionUI::InteractableObject: return m_Player->CmdUseInteractableObject(netId);
        case eActionUI::MonsterDead: return m_Player->CmdMonsterDeadTarget(netId);
        case eActionUI::MonsterSpeak: m_Player->CmdSetTarget(netId); return m_Player->CmdSpeakToNPC(netId);
        case eActionUI::None: return;
    }
}

}  // namespace ebrin
