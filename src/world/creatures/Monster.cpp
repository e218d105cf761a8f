/*
 * Covers a creature's start on a client, its synchronised state, its round of waypoints and its
 * level scaling. Elite level and quality arrive through hooks, which store the new value before
 * they refresh the icons; the other values listed beside them have no hook.
 */
#include "world/creatures/Monster.h"

#include "appearance/EntityParts.h"
#include "appearance/views/SmallViews.h"
#include "engine/core/ProcessState.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Numbers.h"
#include "foundation/runtime/Objects.h"
#include "world/navigation/NavMeshObstacle2D.h"
#include "world/navigation/Waypoints.h"

namespace ebrin {
namespace {

constexpr Vec3 kEliteScale{1.5f, 1.5f, 1};

}  // namespace

REGISTER_COMPONENT(Monster);
REMOTE_BODY(Monster, RpcOnBoolAnimationParameter);

std::vector<Ref<Monster>> Monster::s_SpawnedMonsterFromDB;
// The list is static, so without this its entries would outlive a process reset.
ON_PROCESS_RESET(Monster::s_SpawnedMonsterFromDB.clear());

void Monster::DeclareState(SyncLayout& layout) {
    Entity::DeclareState(layout);
    layout.Values(Hooked{m_EliteLevel, &Monster::OnEliteLevelChanged}, Hooked{m_Quality, &Monster::OnQualityChanged},
                  m_IdPortrait, m_ScaleLevelMax, m_Targetable);
}

void Monster::OnStartClient() {
    // On a client only the local player sets triggers off.
    ebrin::Destroy(Object().GetComponent<Rigidbody2D>());
    if (m_NameOverlay) m_NameOverlay->SetText(m_MonsterName.Localised());
    UpdateEliteIcons();
    // Relies on eEliteLevel being declared in rising order: Elite_1 and the levels above it are
    // drawn half as large again.
    if (m_EliteLevel >= eEliteLevel::Elite_1) Object().SetLocalScale(kEliteScale);
    Entity::OnStartClient();
}

void Monster::OnStart() {
    Entity::OnStart();
    Utils::InvokeMany<Monster>(*this, "Start_");
}

void Monster::OnEliteLevelChanged(eEliteLevel level) {
    m_EliteLevel = level;
    UpdateEliteIcons();
}

void Monster::OnQualityChanged(eQuality quality) {
    m_Quality = quality;
    UpdateEliteIcons();
}

void Monster::UpdateEliteIcons() const {
    if (m_UIEliteIndicator) m_UIEliteIndicator->UpdateIcons();
}

void Monster::OnRpcOnBoolAnimationParameter(const NullableString& name, bool value) {
    if (animator) animator->SetBool(name, value);
}

Ref<Waypoints> Monster::GetWaypoints() const {
    if (m_Waypoints && !m_Waypoints->Object().IsActive()) return nullptr;
    return m_Waypoints;
}

Ref<Waypoints> Monster::WaypointForSwitching() {
    if (!m_Waypoints) return nullptr;
    if (!m_Waypoints->Object().IsActive()) {
        m_Waypoints->m_Points = {Position()};
    } else if (m_Waypoints->m_Points.size() == 1) {
        // A single point is taken as the mark of a round that was shrunk while switched off, so
        // the backup is put back. An active round of two or more points is returned untouched.
        m_Waypoints->RestoreBackup();
    }
    return m_Waypoints;
}

bool Monster::IsAlly(const Ref<Entity>& other) const {
    return other && Utils::MaskHasFlag(m_Faction, other->m_Faction);
}

std::uint8_t Monster::GetLevelScale(std::uint8_t levelRef) const {
    // With a level of 10 and a maximum of 20, a reference of 5 gives 10, 15 gives 15 and 25 gives
    // 20.
    return levelRef > m_ScaleLevelMax ? m_ScaleLevelMax : std::max(m_Level, levelRef);
}

}  // namespace ebrin
