#pragma once

#include <map>
#include <optional>

#include "engine/core/Color.h"
#include "engine/net/sync/RemoteMethod.h"
#include "foundation/records/Aura.h"
#include "foundation/records/Combat.h"
#include "foundation/records/Look.h"
#include "foundation/records/Motion.h"
#include "foundation/records/Skill.h"
#include "foundation/records/Stats.h"
#include "net/components/NetworkBehaviourNonAlloc.h"
#include "net/contract/SyncLists.h"

namespace ebrin {

class Animator;
class AudioSource;
class AuraVisual;
class CircleCollider2D;
class Collider2D;
class DamagePopup;
class EntityLoot;
class NavMeshAgent2D;
class NetworkProximityGridChecker;
class Player;
class Spell;
class Sprite;
class SpriteRenderer;
class SubAnimation;
class UIBarCanvas;
class UIBubbleDialogue;
class UIOverHeadIcon;
class WorldText;
struct ItemsLoot;

/// A networked object with a body in the world. The server owns it; the client follows what it is told.
class Entity : public NetworkBehaviourNonAlloc {
public:
    // clang-format off
    COMPONENT(Entity, NetworkBehaviourNonAlloc,
              m_Agent, m_Proxchecker, collider, m_ClickCollider, m_Glitter, animator, m_AnimatorSprint, m_Shadow,
              m_AnchorSpellHitVisual, m_AnchorProjectileLaunch, m_GeneralAudio, m_NameOverlay,
              m_AnimationIncantationAndLaunch, m_Portrait, m_SortingOrder, m_BodyPartInfo,
              m_BarCanvas, m_OverHeadIcon, m_UIBubbleDialogue, damagePopupPrefab,
              SpeedSprint, SpeedWalk, m_GossipId, m_GlobalCooldown, m_Insensible,
              m_Race, m_Faction, m_Health, m_Level, m_MaxHealth, m_MaxMana, m_Mana)
    // clang-format on

    static constexpr int kNoSkill = -1;

    /// Every entity from its first start to its destruction, oldest first.
    static std::vector<Ref<Entity>> m_OnlineEntities;

    // Parts, which the template wires

    OptionalRef<NavMeshAgent2D> m_Agent;
    OptionalRef<NetworkProximityGridChecker> m_Proxchecker;
    OptionalRef<CircleCollider2D> collider;
    OptionalRef<Collider2D> m_ClickCollider;
    /// The sparkle over loot that the local player may take.
    OptionalRef<SceneObject> m_Glitter;
    OptionalRef<Animator> animator;
    OptionalRef<Animator> m_AnimatorSprint;
    OptionalRef<SpriteRenderer> m_Shadow;
    OptionalRef<SceneObject> m_AnchorSpellHitVisual;
    OptionalRef<SceneObject> m_AnchorProjectileLaunch;
    OptionalRef<AudioSource> m_GeneralAudio;
    OptionalRef<WorldText> m_NameOverlay;
    OptionalRef<SubAnimation> m_AnimationIncantationAndLaunch;
    OptionalRef<UIBarCanvas> m_BarCanvas;
    OptionalRef<UIOverHeadIcon> m_OverHeadIcon;
    OptionalRef<UIBubbleDialogue> m_UIBubbleDialogue;
    OptionalRef<DamagePopup> damagePopupPrefab;

    // Settings of the template

    AssetRef<Sprite> m_Portrait;
    std::int32_t m_SortingOrder = 0;
    std::vector<BodyPartInfo> m_BodyPartInfo;
    float SpeedSprint = 5;
    float SpeedWalk = 3;
    /// The dialogue that it offers, or -1.
    std::int32_t m_GossipId = -1;
    double m_GlobalCooldown = 0;
    bool m_Insensible = false;
    /// Whether its server heals it over time.
    bool m_HealthRecovery = true;

    // Synchronised state

    SyncListBodyPart m_BodyPartList;
    SyncListSkill m_Skills;
    SyncListAura m_AuraList;
    EntityState m_State = EntityState::Idle;
    NullableString m_OwnerName = "";
    eSpeedState m_SpeedState = eSpeedState::Walking;
    bool m_IsTargetingAttackable = false;
    std::uint16_t m_Race = 0;
    std::int64_t gold = 0;
    /// Bits of eFaction.
    std::uint32_t m_Faction = 0;
    /// An index of m_Skills, which the server may get wrong: see CurrentSkill.
    std::int32_t m_CurrentSkill = kNoSkill;
    std::uint32_t m_Health = 1;
    std::uint8_t m_Level = 1;
    std::uint32_t m_MaxHealth = 0;
    std::uint32_t m_MaxMana = 0;
    std::int32_t m_Mana = 1;

    // State of this end alone

    Ref<Entity> target;
    Ref<EntityLoot> m_EntityLoot;
    Caracteristics m_Caracteristics;
    double m_GlobalCooldownEnd = 0;
    /// The network time at which the server removes it; negative for never.
    double m_UnspawnTime = -1;

    // Remote calls. Those without a body below are heard by windows, but for RpcShowPopup, which is read and left.

    BROADCAST_CALL(RpcChangeDirection, Vec2 direction);
    BROADCAST_CALL(RpcPlayAnimations, Vec2 direction, std::uint32_t spellId, std::uint32_t effectId);
    BROADCAST_CALL(RpcShowPopup, NullableString message);
    BROADCAST_CALL(RpcTriggerAnimationOnAnimator, NullableString trigger);
    TARGETED_CALL(TargetSendTimedFloatingText, NullableString message, float r, float g, float b, std::int32_t seconds);
    TARGETED_CALL(TargetSendFloatingText, NullableString message, float r, float g, float b);
    TARGETED_CALL(TargetUpdateUIFollowQuest);
    TARGETED_CALL(TargetSendGenericTextIndicator, bool show, NullableString message);
    TARGETED_CALL(TargetSetTarget, std::uint32_t netId);
    TARGETED_CALL(TargetSetDialogue, NullableString message, std::uint16_t milliseconds);
    TARGETED_CALL(TargetSetLoot, NullableArray<ItemsLoot> loot);
    TARGETED_CALL(TargetShowDamagePopup, eDamageType type, std::int32_t amount);

    void OnRpcChangeDirection(Vec2 direction);
    void OnRpcPlayAnimations(Vec2 direction, std::uint32_t spellId, std::uint32_t effectId);
    void OnRpcTriggerAnimationOnAnimator(const NullableString& trigger);
    void OnTargetSendTimedFloatingText(const NullableString& message, float r, float g, float b, std::int32_t seconds);
    void OnTargetSendFloatingText(const NullableString& message, float r, float g, float b);
    void OnTargetSetTarget(std::uint32_t netId);
    void OnTargetSetDialogue(const NullableString& message, std::uint16_t milliseconds);

    // What each kind decides

    virtual bool CanAttack(const Ref<Entity>& other) const = 0;
    virtual bool IsAlly(const Ref<Entity>& other) const = 0;
    virtual bool CanBeTarget() const = 0;
    virtual bool CanBeSelected() const = 0;
    virtual bool IsMonster() const { return false; }
    virtual bool IsWorthUpdating() const;

    virtual void InterruptSpell() {}
    virtual void EnterInCombat() {}
    virtual void OutOfCombat() {}
    virtual void OnAggro(const Ref<Entity>&) {}
    virtual void OnDeath() {}
    virtual void SetPortrait() {}

    // Life (Entity.cpp)

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetGold(std::int64_t amount) { gold = std::max<std::int64_t>(amount, 0); }
    void SetMana(std::uint32_t amount);
    float HealthPercent() const;
    float ManaPercent() const;
    bool EventDied() const { return m_Health == 0; }

    /// Whether it is a cursed chest.
    bool isChest() const;
    bool IsHidden() const;
    float VisRange() const;
    bool IsInWorld() const { return Object().IsActive(); }
    double UnspawnTimeRemaining() const;
    void CheckUnspawnTime();

    /// The renderer on the animator's object or, without an animator, on the entity's own.
    Ref<SpriteRenderer> SpriteEntity() const;
    bool HasAnimatorParameterNamed(std::string_view name) const;

    void ClearBodyParts() { m_BodyPartList.Clear(); }
    void AddBodyPart(std::uint32_t id, bool display);
    BodyPartInfo BodyPartInfoForCategory(BodyPartIndex category) const;

    // Casting rules and stats (EntityRules.cpp)

    /// -1 for a spell that it has not learned.
    int GetSpellIndex(std::uint32_t spellId) const;
    int GetSkillIndexByID(std::uint16_t skillId) const { return GetSpellIndex(skillId); }
    bool HasSpell(std::uint32_t spellId) const { return GetSpellIndex(spellId) >= 0; }
    /// Null while it casts nothing that it knows.
    const Skill* CurrentSkill() const { return m_Skills.IsIndex(m_CurrentSkill) ? &m_Skills[m_CurrentSkill] : nullptr; }

    bool CanCast() const;
    bool CanMove() const;
    bool CanCastWhileMoving(const Skill& skill) const;
    bool CastCheckSelf(int skillIndex, bool checkSkillReady = true) const;
    /// Whether the spell would reach anything from where this entity stands.
    bool CheckIfCanBeApply(const Spell& spell) const;
    bool CastCheckTarget(const Spell& spell) const { return CheckIfCanBeApply(spell); }
    bool CastCheckApply(const Spell& spell) const { return CheckIfCanBeApply(spell); }
    double GlobalCooldownRemaining() const;

    /// 0 without an agent.
    float speed() const;
    bool IsKnockBack() const;
    bool IsMovementUnderServerControl() const { return IsKnockBack(); }

    virtual std::uint32_t HealthMax() const { return m_MaxHealth; }
    virtual std::uint8_t GetLevelScale(std::uint8_t /*levelRef*/) const { return m_Level; }
    virtual std::uint32_t GetAttack(std::uint8_t /*levelScale*/) const { return m_Caracteristics.m_Attack; }
    virtual std::uint32_t GetMaxHealth(std::uint8_t /*levelScale*/) const { return m_Caracteristics.m_MaxHealth; }
    virtual std::uint32_t GetDefense(std::uint8_t /*levelScale*/) const { return m_Caracteristics.m_Defense; }
    virtual std::uint32_t GetCrit(std::uint8_t /*levelScale*/) const { return m_Caracteristics.m_Crit; }

    // Auras (EntityAuras.cpp). The look-ups answer on a client; the two totals at either end.

    bool HasAuraType(eAuraType type) const { return m_AuraTypes.contains(type); }
    /// From anybody, when there is no caster.
    bool HasAura(std::uint32_t spellId, const Ref<Entity>& caster = {}) const;
    std::vector<Aura> GetAuraType(eAuraType type) const;
    std::vector<Aura> GetAuraWithSpellId(std::uint32_t spellId) const;
    virtual float GetTotalAuraMultiplier(eAuraType type) const;
    int GetTotalAuraModifier(eAuraType type) const;

    virtual void UpdateColorFilterFromAura();
    std::vector<Ref<AuraVisual>> m_AuraListVisual;

    // Geometry (EntityGeometry.cpp). Angles in degrees lie in (0, 360], anticlockwise from the right.

    Vec2 Position() const { return Object().Position2D(); }
    float GetDistance(Vec2 point) const { return glm::distance(Position(), point); }
    float GetDistance(const Entity& other) const { return GetDistance(other.Position()); }
    float GetRadianWith(Vec2 point) const;
    double GetAngleWith(Vec2 point) const;

    /// Where it is heading or, standing still, facing.
    double GetRotation() const;
    /// The angle of `direction`, unless this is a monster on the move.
    double GetRotation(Vec2 direction) const;
    /// On a server.
    void SetRotationToPoint(Vec2 point);

    /// Whether the point lies in a cone `angle` wide around the facing, turned by `offset`.
    bool IsInAngle(float angle, float offset, Vec2 point) const;
    bool IsInFront(Vec2 point) const;
    bool IsInFront(const Entity& other) const { return IsInFront(other.Position()); }
    static Vec2 OrthonormalVector2(Vec2 vector, Vec2 whenZero);

    /// The next of the living foes nearby, by distance.
    Ref<Entity> GetNextTargetNearest(const Ref<Entity>& current) const;

    // Feedback (EntityFeedback.cpp)

    static void AddFloatingText(std::string text, float r, float g, float b, int seconds);
    void SetDialogue(const std::string& text, float seconds);

    /// Tints every active sprite, leaving its opacity alone.
    void SetMaterialColor(Color color);
    void ResetMaterialColor() { SetMaterialColor(Color::White()); }

    /// Flashes the body layers of `player` or, without one, this entity's sprite.
    Routine BlinkSprite(int count, Color color, std::vector<float> flashAmounts, Ref<Player> player, float delay);
    /// Shortly after a hit, takes back the push that it gave to the sprite of `entity` or the layers of `player`.
    Routine ResetSpritePositionAfterHit(Vec2 push, Ref<Entity> entity, Ref<Player> player);

    // Hits (appearance/feedback/EntityHits.cpp)

    /// On a server: shows the number over the victim to whichever of the two are players.
    static void SendDamagePopUp(const Ref<Entity>& caster, const Ref<Entity>& victim, const DamageInfo& damage);
    void OnTargetShowDamagePopup(eDamageType type, std::int32_t amount);

    /// Its combo texts, oldest first.
    std::vector<Ref<DamagePopup>> m_CurrentDamages;
    RoutineHandle m_TintReset;

protected:
    Entity() = default;

    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;

    /// From the catalogue. An id that it lacks leaves the portrait as it is.
    void TakePortrait(std::int16_t portraitId);

    /// Every frame, on a client.
    virtual void UpdateClient() = 0;

    /// That of the latest aura visual which has one.
    std::optional<Color> AuraColorFilter() const;

private:
    void OnStateChanged(EntityState state);
    void OnLevelChanged(std::uint8_t level);
    void ShowHealth() const;
    void ShowMana() const;

    void OnAuraListChanged(SyncListOperation operation, int index, const Aura& aura);
    void OnAuraAdded(const Aura& aura);
    void OnAuraRemoved(const Aura& aura);
    void AddAuraToLists(const Aura& aura);
    void RemoveAuraFromLists(const Aura& aura);

    /// A key exists only while its list has an aura.
    std::map<eAuraType, std::vector<Aura>> m_AuraTypes;
    std::map<std::uint32_t, std::vector<Aura>> m_AuraIDs;
    mutable Ref<SpriteRenderer> mp_SpriteEntity;
};

}  // namespace ebrin
