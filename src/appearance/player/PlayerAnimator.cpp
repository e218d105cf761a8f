/*
 * Feeds the player's state to the animator, then turns the clip and time that the animator has
 * reached into sprites. UpdateAnimatorParameters settles which state and skill to show, and hands
 * them to the steps that set states, weapon pose, skills and movement. UpdateSpriteFrames goes the
 * other way: it reads the clip names and time back and looks up a picture for each part. Several
 * cached values hold what was last shown, so that work is done only on a change.
 */
#include "appearance/sprites/SubAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "foundation/geometry/Directions.h"
#include "world/creatures/Look.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/player/Player.h"
#include "world/spells/Skills.h"
#include "world/spells/Spell.h"

namespace ebrin {
namespace {

bool IsCastingState(EntityState state) {
    return state == EntityState::Casting || state == EntityState::MovingAndCasting;
}

}  // namespace

void Player::UpdateAnimatorParameters() {
    if (!IsClient() || !animator || !m_Agent) return;

    animator->SetBool("IS_MOUNTED", IsMounted());
    // Shadow and name follow the body until it has had its sprites once. After that this method
    // leaves them alone.
    if (!m_WasDisplayedOnce) {
        const bool isDrawn = IsPlayerReadyToDisplay();
        if (m_Shadow) m_Shadow->SetEnabled(isDrawn);
        if (m_NameOverlay) m_NameOverlay->SetEnabled(isDrawn);
    }
    ApplyMountSeatOffset();

    // The local player does not wait for the server to begin a cast.
    const bool predicts = IsLocalPlayer();
    // The exchange takes the predicted skill and clears it, so one prediction overrides the state
    // for a single update.
    const int current = predicts ? std::exchange(m_CurrentSkillLocalPlayer, kNoSkill) : m_CurrentSkill;
    EntityState state = m_State;
    // With skill 2 predicted, Moving becomes MovingAndCasting and another state becomes Casting.
    // m_State itself is not changed.
    if (predicts && current >= 0) {
        state = m_State == EntityState::Moving ? EntityState::MovingAndCasting : EntityState::Casting;
    }

    // This comes before CheckWeaponToCarry, which reads the weapon that a cast stores here.
    AnimateState(state, current);
    CheckWeaponToCarry();
    AnimateSkills(predicts ? m_CurrentSkillsLocalPlayer : m_Skills.Elements(), current);
    AnimateMovement();
}

bool Player::IsPlayerReadyToDisplay() {
    const bool isDrawn =
        std::ranges::all_of(BodySprites(), [](const auto& half) { return half->GetSprite() != nullptr; });
    // The flag only ever goes from false to true, so a sprite that is missing later does not hide
    // the shadow and name again.
    m_WasDisplayedOnce |= isDrawn;
    return isDrawn;
}

void Player::AnimateState(EntityState state, int currentSkill) {
    // The new state is stored before the comparison, so the parameters below are written once for
    // each change.
    const EntityState before = std::exchange(m_CacheStateClientUpdate, state);
    if (before == state) return;
    const bool onFoot = !IsMounted();
    animator->SetBool("CASTING", state == EntityState::Casting && onFoot);
    animator->SetBool("MOVING_AND_CASTING",
                      state == EntityState::MovingAndCasting && m_Agent->velocity() != Vec2() && onFoot);
    animator->SetBool("DEAD", state == EntityState::Dead);
    // One that is dead when first seen, at a login or coming into view, fell before: it lies from the start.
    animator->SetBool("FALLEN", state == EntityState::Dead && before == EntityState::None);

    // The index is checked before m_Skills is read, as it may be kNoSkill. The weapon is kept
    // after the cast ends, so the carrying pose can still use it.
    if (IsCastingState(state) && m_Skills.IsIndex(currentSkill) && Skills::Template(m_Skills[currentSkill])) {
        m_CacheLastWeaponNeeded = Skills::requiresWeapon(m_Skills[currentSkill]);
    }
}

void Player::CheckWeaponToCarry() {
    // All three are cleared first, so at most one is set when the method ends.
    for (const char* carry : {"CARRY_SWORD", "CARRY_BOW", "CARRY_WAND"}) animator->SetBool(carry, false);
    if (m_State == EntityState::Casting || m_State == EntityState::Dead || !HasFlag(PlayerFlags::InCombat)) return;
    // An orb is swapped for a sword before the call, so CARRY_WAND stays false on this path.
    SetCarryAnimationForType(m_CacheLastWeaponNeeded == eWeaponType::Orb ? eWeaponType::Sword
                                                                         : m_CacheLastWeaponNeeded);
}

// Sets one flag and leaves the others, so the caller has to clear them first. A weapon that is
// neither bow nor orb gets the sword pose.
void Player::SetCarryAnimationForType(eWeaponType weapon) {
    animator->SetBool(weapon == eWeaponType::Bow   ? "CARRY_BOW"
                      : weapon == eWeaponType::Orb ? "CARRY_WAND"
                                                   : "CARRY_SWORD",
                      true);
}

// Here current is an index into the same span as skills. Attack flags are cleared inside the loop
// and the active one is set only after it. Otherwise a later spell with the same animation name
// would clear it again.
void Player::AnimateSkills(std::span<const Skill> skills, int current) {
    const Spell* active = nullptr;
    for (const Skill& skill : skills) {
        const Spell* spell = Skills::Template(skill);
        if (!spell) continue;
        animator->SetBool(spell->GetPlayerAttackAnimationName(), false);

        const auto timeLeft = static_cast<float>(skill.CastTimeRemaining());
        if (timeLeft <= 0) continue;
        if (current >= 0 && current < std::ssize(skills) && skills[current].m_Id == skill.m_Id) {
            ShowIncantationOf(*spell);
            animator->SetFloat("CAST_TIME", timeLeft);
        }
        // More time than the cast takes is left only of a stale prediction.
        if (!active && timeLeft <= Skills::castTime(skill)) active = spell;
        // Comparing the clips keeps the sound from starting over at each update of the same cast.
        if (m_GeneralAudio && spell->m_LaunchAudio && m_GeneralAudio->Clip() != spell->m_LaunchAudio) {
            m_GeneralAudio->SetClip(spell->m_LaunchAudio);
            m_GeneralAudio->Play();
        }
    }

    if (active) {
        animator->SetBool(active->GetPlayerAttackAnimationName(), true);
    } else if (m_GeneralAudio) {
        // Dropping the clip lets the next cast of the same spell differ from it and so start its
        // sound again.
        m_GeneralAudio->SetClip(nullptr);
    }
}

void Player::ShowIncantationOf(const Spell& spell) {
    // Remembers the spell by address and rebuilds the table only when another one is shown. A
    // spell without frames leaves the table unset, which UpdateSpriteFrames draws as no picture.
    if (!m_AnimationIncantationAndLaunch || std::exchange(m_IncantationShown, &spell) == &spell) return;
    std::optional<SpriteTable>& table = m_AnimationIncantationAndLaunch->m_SpritesToAnimate;
    table.reset();
    if (const auto& frames = spell.GetLaunchIncantationSlashSprites(); !frames.empty()) {
        FileSprites(table.emplace(), frames, Direction::None);
    }
}

void Player::AnimateMovement() {
    const Vec2 velocity = m_Agent->velocity();
    // Movement flags are written only when the velocity changes, while the facing and speed below
    // are written at each call.
    if (std::exchange(m_CacheVelocityClientUpdate, velocity) != velocity) {
        const bool walks = velocity != Vec2() && !IsMounted();
        m_LookAnim = velocity;
        animator->SetBool("MOVING", walks && !IsKnockBack());
        if (m_AnimatorSprint) {
            SetLook(*m_AnimatorSprint, Utils::OrthonormalVector2WithDiagonal(velocity));
            m_AnimatorSprint->SetBool("Moving", walks);
        }
    }
    // The agent's direction, when it has one, overrides the look taken from the velocity. With a
    // zero direction the animator keeps its last look, so a player who stops does not turn.
    if (m_Agent->m_Direction != Vec2()) {
        m_LookAnim = Utils::OrthonormalVector2(m_Agent->m_Direction);
        SetLook(*animator, m_LookAnim);
    }
    animator->SetFloat("Speed", m_Agent->speed());
    if (m_AnimatorSprint) m_AnimatorSprint->SetFloat("Speed", m_Agent->speed());
}

// Without an agent the player counts as facing Down.
Direction Player::Facing() const {
    return m_Agent ? Utils::GetDirectionWithVector(Utils::OrthonormalVector2(m_Agent->m_Direction)) : Direction::Down;
}

void Player::UpdateSpriteFrames() {
    constexpr int kTopLayer = 0;
    constexpr int kBottomLayer = 1;
    constexpr int kBehindBody = -1;
    constexpr int kBeforeBody = 2;
    if (!animator || !(IsClient() || m_IsDummyForCharCreation)) return;

    // The whole part of the normalized time counts finished loops, so fmod drops it. At 2.5 the
    // rest is 0.5, which gives frame kFramesPerClip / 2.
    const int frame = TruncateToInt(std::fmod(animator->NormalizedTime(kTopLayer), 1.0f) * kFramesPerClip);
    if (std::exchange(m_FrameDrawn, frame) == frame) return;

    // All four pictures share the frame number of the top layer. The legs differ only in taking
    // their clip name from the bottom layer, so they can walk while the arms attack.
    const std::pair<const Ref<SubAnimation>&, int> pictures[]{{m_SubAnimationTopBody, kTopLayer},
                                                              {m_SubAnimationBottomBody, kBottomLayer},
                                                              {m_SubAnimationWeapon, kTopLayer},
                                                              {m_AnimationIncantationAndLaunch, kTopLayer}};
    for (const auto& [picture, layer] : pictures) {
        if (!picture) continue;
        if (!picture->m_SpritesToAnimate) return picture->renderer->SetSprite(nullptr);
        const std::string_view name = Utils::FrameName(animator->CurrentClipName(layer), frame);
        picture->renderer->SetSprite(FindSprite(*picture->m_SpritesToAnimate, name));
    }
    if (m_AnimationIncantationAndLaunch) {
        // Seen from behind, the effect is covered by the body (-1). In the other facings it lies
        // over both halves (2).
        m_AnimationIncantationAndLaunch->SetSortingOrder(Facing() == Direction::Up ? kBehindBody : kBeforeBody);
    }
}

}  // namespace ebrin
