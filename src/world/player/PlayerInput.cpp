/*
 * Reads the local player's controls whenever HandleInput runs and turns them into steps of the
 * agent, target changes and commands. Walking sets the agent's velocity directly, while sprinting,
 * cancelling and targeting are requested through Cmd calls. The remaining code places the target
 * indicator, moves objects out of raycasts and back, and carries out warps, forced facing and the
 * secondary target when such calls arrive.
 */
#include "appearance/views/UIIndicator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "foundation/controls/Controls.h"
#include "foundation/controls/Focus.h"
#include "foundation/runtime/Role.h"
#include "world/creatures/Mount.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"

namespace ebrin {
namespace {

/// The last part of a cast, in which the caster may already walk.
constexpr float kWalkablePartOfCast = 0.8f;
// In seconds: the upper bound for how long a bot keeps one random direction.
constexpr float kLongestBotStroll = 4;

}  // namespace

REMOTE_BODY(Player, RpcWarped);
REMOTE_BODY(Player, TargetForceDirection);
REMOTE_BODY(Player, TargetSetSecondaryTarget);

void Player::HandleInput() {
    // The comparison relies on the order of EntityState: states listed after MovingAndCasting take
    // no input.
    if (!IsLocalPlayer() || !Network::IsClientActive() || m_State > EntityState::MovingAndCasting) return;
    WSADHandling(m_State == EntityState::Casting);
    CheckKeyHandling();
}

void Player::WSADHandling(bool forceStop) {
    const Vec2 input = m_IsBot || Utils::IsBot() ? GetRandomJoystickOrInput() : GetJoystickOrInput();
    // Without input the velocity is left alone rather than set to zero, and a path the agent
    // already follows takes precedence over the keys.
    if (input == Vec2() || !CanMove() || m_Agent->hasPath()) return;
    if ((forceStop && !IsLateInCast()) || UIUtils::AnyInputActive()) return;
    // Normalizing keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71). A
    // half-tilted stick therefore also gives full speed.
    m_Agent->SetVelocity(Normalized(input) * speed());
}

// For a cast of 2 seconds this turns true once 1.6 seconds or less remain. Without a current skill
// it is false, so forceStop then blocks walking.
bool Player::IsLateInCast() const {
    const Skill* skill = CurrentSkill();
    return skill && skill->IsCasting() && skill->CastTimeRemaining() <= kWalkablePartOfCast * Skills::castTime(*skill);
}

Vec2 Player::GetJoystickOrInput() const {
    if (!Network::RequireClient("Player::GetJoystickOrInput")) return {};
    return Controls::WalkDirection();
}

Vec2 Player::GetRandomJoystickOrInput() {
    // A new direction and a new duration are drawn only when the last duration has run out. In
    // between the same vector is returned, so the bot walks straight instead of jittering.
    if (Time::Now() - m_LastTimeBot > l_NextTimeMoving) {
        l_NextTimeMoving = Random::Float(0, kLongestBotStroll);
        l_InputDirectionBot = {Random::Float(-1, 1), Random::Float(-1, 1)};
        m_LastTimeBot = Time::Now();
    }
    return l_InputDirectionBot;
}

void Player::CheckKeyHandling() {
    if (!Network::RequireClient("Player::CheckKeyHandling")) return;

    const KeyCode targetKey = Controls::KeyFor(eControlName::target);
    // Tab stands in when no key is bound to targeting.
    if (Input::GetKeyDown(targetKey == KeyCode::None ? KeyCode::Tab : targetKey)) NextTargetNearest();

    if (Device::RunningPlatform() == DevicePlatform::WindowsPlayer) {
        // On Windows sprinting is the default and holding left shift means walking. Comparing the
        // wish with m_SpeedState limits the commands to times when the two differ.
        const bool wantsToWalk = Input::GetKey(KeyCode::LeftShift);
        const bool isSprinting = m_SpeedState == eSpeedState::Sprinting;
        if (wantsToWalk && isSprinting) CmdUnSprint();
        if (!wantsToWalk && !isSprinting) CmdSprint();
    }

    if (Input::GetKeyDown(KeyCode::Escape)) CmdCancelAction();
}

void Player::NextTargetNearest() {
    if (!Network::RequireClient("Player::NextTargetNearest")) return;
    if (const Ref<Entity> next = GetNextTargetNearest(target)) {
        // The indicator moves at once, without waiting for the command to take effect. If no
        // target is found, both the indicator and the current target stay.
        SetIndicatorViaParent(next);
        CmdSetTarget(next->NetId());
    }
}

void Player::PlaceIndicator(const Ref<Entity>& entity, Vec2 position) {
    // Created on first use and then reused for later targets; without a prefab the call does
    // nothing.
    if (!m_Indicator && indicatorPrefab) m_Indicator = Instantiate(indicatorPrefab);
    if (!m_Indicator) return;
    m_Indicator->m_Target = entity;
    m_Indicator->Object().SetParent(nullptr);
    m_Indicator->Object().SetPosition(position);
}

Ref<Mount> Player::ActiveMount() const {
    return mp_ActiveMount.Get<Mount>();
}

bool Player::IsMounted() const {
    return static_cast<bool>(ActiveMount());
}

// Records each visited object's layer before overwriting it, and the same list must go to
// RestoreLayers. Restore before calling again with that list: a second pass would record Ignore
// Raycast as the old layer, and being later in the list it would win. The predicate matches
// nothing; it only serves to visit the objects.
void Player::SetIgnoreRaycast(SavedLayers& layers) {
    Object().Search(Inactive::Include, [&](const SceneObject& object) {
        layers.emplace_back(const_cast<SceneObject*>(&object), object.GetLayer());
        layers.back().first->SetLayer(Layer::Named("Ignore Raycast"));
        return false;
    });
}

void Player::RestoreLayers(const SavedLayers& layers) {
    for (const auto& [object, layer] : layers) {
        // Entries whose object is null are skipped.
        if (object) object->SetLayer(layer);
    }
}

void Player::UseNextTargetIfAny() {
    if (!nextTarget()) return;
    target = nextTarget();
    _nextTarget = nullptr;
}

void Player::OnRpcWarped(Vec2 position, Vec2 direction) {
    if (m_Agent) m_Agent->Warp(position, direction);
    // Every receiver moves its agent, but only the player's own client faces and reports back with
    // CmdWarpedDown. A zero direction skips the forced facing, not the report.
    if (!IsLocalPlayer()) return;
    if (direction != Vec2()) OnTargetForceDirection(direction);
    CmdWarpedDown();
}

void Player::OnTargetForceDirection(Vec2 direction) {
    if (!m_Agent) return;
    m_Agent->Face(direction);
    // Or a player that stands still would turn straight back.
    m_Agent->m_DirectionOnStop = m_Agent->m_Direction;
}

void Player::OnTargetSetSecondaryTarget(std::uint32_t netId) {
    m_InteractableEntity = Utils::GetEntityWithNetID(netId);
}

}  // namespace ebrin
