#pragma once

#include <array>
#include <set>
#include <span>

#include "engine/core/WallClock.h"
#include "engine/net/NetRef.h"
#include "foundation/records/Item.h"
#include "foundation/records/Social.h"
#include "net/components/Spawnable.h"
#include "net/contract/PlayerCalls.h"
#include "net/contract/PlayerCommands.h"
#include "net/interest/ObserverGate.h"
#include "world/Lookups.h"
#include "world/entity/Entity.h"
#include "world/player/PlayerSyncToOwner.h"

namespace ebrin {

class CameraMMO2D;
class Chat;
class Mount;
class NetworkNavMeshAgentRubberbanding2D;
class PlayerTextures;
class Spell;
class UIIndicator;
class UIIndicatorPlayer;
struct ItemPrices;
struct PlayerLogContext;

/// The argument of the "OnDragAndDrop_" messages: the indices of the two slots.
struct SlotMove {
    int m_From = -1;
    int m_To = -1;
};

struct Ingredient {
    Item m_Item;
    std::int16_t m_Amount = 0;
};

/// The character of a player, this client's or another's. Each section names the source file that holds it.
class Player : public Entity, public PlayerCommands, public PlayerCalls, public Spawnable, public ObserverGate {
public:
    // clang-format off
    COMPONENT(Player, Entity,
              m_PlayerSyncToOwner, m_Rubberbanding, m_Chat, m_EnvironementLoadingCollider, m_GuildOverlay, m_NameOverlayPosition,
              m_SubAnimationTopBody, m_SubAnimationBottomBody, m_SubAnimationWeapon, m_PlayerTextures,
              spriteToOffsetWhenMounted, mountSeatOffsetY, indicatorPrefab, m_IndicatorPlayerPrefab,
              nameOverlayDefaultColor, nameOverlayPartyColor, nameOverlayEnemyColor, nameOverlayGuildColor,
              m_AdminLevel, m_IsBot, m_IsDummyForCharCreation, m_ShortCutMenuSize, m_QuestLimit, interactionRange,
              partyInviteWaitSeconds, m_BattleGroundInviteWaitSeconds)
    HANDLERS(OnDragAndDrop_InventorySlot_InventorySlot, OnDragAndDrop_InventorySlot_EquipmentSlot,
             OnDragAndDrop_InventorySlot_ItemTradeSlot, OnDragAndDrop_ItemTradeSlot_ItemTradeSlot,
             OnDragAndDrop_ItemTradeSlot_InventorySlot, OnDragAndDrop_InventorySlot_SkillbarSlot,
             OnDragAndDrop_InventorySlot_ItembarSlot, OnDragAndDrop_SkillbarSlot_SkillbarSlot,
             OnDragAndDrop_ItembarSlot_ItembarSlot, OnDragAndDrop_SkillsSlot_SkillbarSlot,
             OnDragAndDrop_ItembarSlot_InventorySlot, OnDragAndClear_SkillbarSlot, OnDragAndClear_ItembarSlot,
             OnDragAndDrop_ShortCutMenuSlot_ShortCutBarSlot, OnDragAndDrop_ShortCutBarSlot_ShortCutBarSlot,
             OnDragAndDrop_ShortCutBarSlot_ShortCutMenuSlot, OnDragAndDrop_ShortCutMenuSlot_ShortCutMenuSlot,
             OnDragAndClear_ShortCutBarSlot, OnDragAndClear_NpcPetReviveSlot, Start_OnDungeon)
    // clang-format on

    Player();

    /// The players on this client, by character id.
    static std::map<std::uint32_t, Ref<Player>> m_OnlinePlayers;
    /// The local player's friends and guild, by character id.
    static std::map<std::uint32_t, FriendStruct> m_FriendList;
    static std::map<std::uint32_t, GuildMember> m_GuildList;

    // Parts, which the template wires

    Ref<PlayerSyncToOwner> m_PlayerSyncToOwner;
    OptionalRef<NetworkNavMeshAgentRubberbanding2D> m_Rubberbanding;
    OptionalRef<Chat> m_Chat;
    /// The child whose trigger makes the zones around the local player load.
    OptionalRef<SceneObject> m_EnvironementLoadingCollider;
    OptionalRef<WorldText> m_GuildOverlay;
    OptionalRef<SceneObject> m_NameOverlayPosition;
    OptionalRef<SubAnimation> m_SubAnimationTopBody;
    OptionalRef<SubAnimation> m_SubAnimationBottomBody;
    OptionalRef<SubAnimation> m_SubAnimationWeapon;
    OptionalRef<PlayerTextures> m_PlayerTextures;
    OptionalRef<SceneObject> spriteToOffsetWhenMounted;
    OptionalRef<UIIndicator> indicatorPrefab;
    OptionalRef<UIIndicatorPlayer> m_IndicatorPlayerPrefab;

    // Settings of the template

    float mountSeatOffsetY = 0.25f;
    Color nameOverlayDefaultColor;
    Color nameOverlayPartyColor{0.341f, 0.965f, 0.702f};
    Color nameOverlayEnemyColor{0.341f, 0.965f, 0.702f};
    Color nameOverlayGuildColor{0, 0, 0.702f};
    eAdminLevel m_AdminLevel = eAdminLevel::None;
    bool m_IsBot = false;
    /// A preview in the character window.
    bool m_IsDummyForCharCreation = false;
    std::uint16_t m_ShortCutMenuSize = 11;
    std::int32_t m_QuestLimit = 10;
    float interactionRange = 1;
    float partyInviteWaitSeconds = 3;
    float m_BattleGroundInviteWaitSeconds = 3;

    // Synchronised state

    /// What it wears and what it carries, in the server's order.
    SyncListItem m_Inventory;
    /// The character's id, which outlasts its network ids.
    std::uint32_t m_Id = 0;
    PhysicalCharacteristic m_Characteristic;
    std::uint32_t m_CurrentSkin = 0;
    std::uint32_t m_CurrentWeaponSkin = 0;
    float m_RespawnTimeEnd;
    PlayerFlags m_PlayerFlag = PlayerFlags::None;
    Title m_CurrentTitle;
    /// In percent.
    std::int8_t m_Berserk = 0;
    NullableString m_PartyInviteFromCharacterName = "";
    NetRef mp_ActiveMount;
    double m_TimerComboSlice = -1;
    std::uint8_t m_ChargeNova = 0;
    /// Towards the next charge, in tenths.
    std::int32_t m_ChargeNovaProgess = 0;
    float nextRiskyActionTime = 0;
    NetRef _nextTarget;
    NullableString m_GuildName = "";

    // State of this end alone

    std::int64_t m_Account_id = 0;
    std::uint16_t m_MapID = 0;
    std::uint8_t m_ClassIndex = 0;
    /// The name with the title or the level.
    std::string m_FullName;
    bool m_DisplayHelmet = true;
    bool m_DisplayCloak = true;
    Vec3 m_TopBodyPosition;
    Vec3 m_NormalNameOverlayPosition;
    Vec2 m_LookAnim;
    /// What the context button acts on, beside the target.
    Ref<Entity> m_InteractableEntity;
    Caracteristics m_LearnedCaracteristics;
    std::vector<ShortCut> m_ShortCut;

    /// The one target marker.
    static Ref<UIIndicator> m_Indicator;
    static Ref<CameraMMO2D> m_CameraMMO2D;
    /// Clip name to the kind of animation that it draws.
    static const std::map<std::string, AnimationType, std::less<>> m_StringToAnimationType;

    // Owner-only state: empty or zero on any player but the local one

    SyncListUInt& Currencies() const { return m_PlayerSyncToOwner->m_Currencies; }
    SyncListBarEntry& SkillBar() const { return m_PlayerSyncToOwner->m_SkillBarEntry; }
    SyncListQuest& QuestsInProgress() const { return m_PlayerSyncToOwner->m_QuestsInProgress; }
    SyncListUInt& Skins() const { return m_PlayerSyncToOwner->m_Skins; }
    SyncListUInt& RespawnList() const { return m_PlayerSyncToOwner->m_RespawnList; }
    SyncListExperience& Experiences() const { return m_PlayerSyncToOwner->m_Experiences; }
    SyncListTitle& Titles() const { return m_PlayerSyncToOwner->m_TitleList; }
    SyncListDungeonReward& ListDungeonRewards() const { return m_PlayerSyncToOwner->m_ListDungeonReward; }
    SyncListDungeonRewardItem& ListDungeonRewardItem() const { return m_PlayerSyncToOwner->m_ListDungeonRewardItem; }
    SyncListItemCatalogue& ItemCatalogueList() const { return m_PlayerSyncToOwner->m_ItemCatalogueList; }
    std::uint16_t& InventorySize() const { return m_PlayerSyncToOwner->m_InventorySize; }
    std::uint16_t& CrystalCount() const { return m_PlayerSyncToOwner->m_CrystalCount; }
    std::uint32_t& DeathRefusalBonus() const { return m_PlayerSyncToOwner->m_DeathRefusalBonus; }
    bool& UnderDeathRefusalBonus() const { return m_PlayerSyncToOwner->m_UnderDeathRefusalBonus; }
    std::uint16_t& MobsKill() const { return m_PlayerSyncToOwner->m_MobsKill; }
    std::uint32_t& DungeonRewardItemBonus() const { return m_PlayerSyncToOwner->m_DungeonRewardItemBonus; }
    double& NextBonusTimer() const { return m_PlayerSyncToOwner->m_NextBonusTimer; }
    std::uint8_t& TalentPoint() const { return m_PlayerSyncToOwner->m_TalentPoint; }
    Party& GetParty() const { return m_PlayerSyncToOwner->m_Party; }
    std::uint8_t Run() const { return m_PlayerSyncToOwner->m_Run; }
    void SetRun(int percent) { m_PlayerSyncToOwner->m_Run = static_cast<std::uint8_t>(std::clamp(percent, 0, 100)); }
    float RunPercent() const { return Run() / 100.0f; }

    // Life and relations (Player.cpp)

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Key SpawnKey() const override { return {Kind::Player}; }

    bool CanAttack(const Ref<Entity>& other) const override;
    bool IsAlly(const Ref<Entity>& other) const override;
    bool CanBeTarget() const override { return true; }
    bool CanBeSelected() const override { return true; }
    bool HasFlag(PlayerFlags flags) const { return (m_PlayerFlag & flags) == flags; }
    float BerserkPercent() const { return m_Berserk / 100.0f; }

    /// The renderers of the bottom and the top of the body.
    std::vector<Ref<SpriteRenderer>> BodySprites() const;
    PlayerLogContext LogContext() const;
    /// Where its pet comes to heel.
    Vec2 petDestination() const;

    void OnTargetCaracteristicsSync(const Caracteristics& caracteristics);
    void OnTargetSendUpdateEntityGlitterState(std::uint32_t netId, bool activate);
    void OnTargetPrintLoadingScreenForTime(float seconds);

    // Input, movement and targeting (PlayerInput.cpp)

    /// Steers the agent for one frame. With `forceStop` it may do so only late in a cast.
    void WSADHandling(bool forceStop);
    /// The joystick and the keys, added up.
    Vec2 GetJoystickOrInput() const;
    Vec2 GetRandomJoystickOrInput();
    void CheckKeyHandling();

    /// Asks the server for the next foe as the target.
    void NextTargetNearest();
    /// The target that the server has queued.
    Ref<Entity> nextTarget() const { return _nextTarget.Get<Entity>(); }
    void UseNextTargetIfAny();

    using SavedLayers = std::vector<std::pair<Ref<SceneObject>, Layer>>;
    /// Takes the player and everything under it out of ray casts, noting where they were.
    void SetIgnoreRaycast(SavedLayers& layers);
    static void RestoreLayers(const SavedLayers& layers);

    // Both make the marker when there is none.
    void SetIndicatorViaParent(const Ref<Entity>& entity) { PlaceIndicator(entity, entity->Position()); }
    void SetIndicatorViaPosition(Vec2 position) { PlaceIndicator(nullptr, position); }

    Ref<Mount> ActiveMount() const;
    bool IsMounted() const;
    bool IsDismountFinished() const { return NearlyEqual(m_TopBodyPosition, Vec3()); }

    void OnRpcWarped(Vec2 position, Vec2 direction);
    void OnTargetForceDirection(Vec2 direction);
    void OnTargetSetSecondaryTarget(std::uint32_t netId);

    // Skills and the spell tree (PlayerSkills.cpp). A grade is a column of the tree.

    /// Predicts the cast and sends it. Whether it is ready is for the caller to check.
    void UseSkill(std::int32_t spellId, Vec2 direction);
    /// How much of the longer of its own and the global cooldown has passed: 1 when it is ready.
    float CooldownPctRemainaingForSpell(int skillIndex) const;
    void ResetCooldowns();

    int TalenPointSpended() const { return m_Level - TalentPoint() - 1; }
    std::uint8_t GetMaxRankOnCategorySpellTree(eSpecType category) const;
    /// The first of the furthest learned; None before any grade above 0.
    eSpecType GetMaxCategorySpellOnSpellTree() const;
    std::uint8_t GetMaxRankSpellOnSpellTree() const;
    bool CanLeanSpell(eSpecType category, std::uint8_t grade) const;
    bool CanUpgradeSpell(const Spell& spell, std::uint8_t rank) const;
    /// Every category in which it knows a spell.
    eSpecType GetSpecFlag() const;
    std::uint8_t UpgradeNb() const;

    /// The local player's skills as UseSkill predicted them, and the one that it used, for the animator to take.
    static std::vector<Skill> m_CurrentSkillsLocalPlayer;
    static int m_CurrentSkillLocalPlayer;

    // Look, name and seat (appearance/player/PlayerLook.cpp)

    /// Takes its frames anew from its skin and its sword. A change of equipment does not bring that about.
    void UpdateSkinPlayer();
    /// Draws a preview in the skin of its race.
    void RefreshForDummyPlayer();
    void UpdateColorFilterFromAura() override;
    static void UnloadPlayerTextures(std::span<const Item> items);

    void UpdateFullName();
    /// As the local player sees it.
    void UpdateNameOverlayColorAndBarCanvas();
    void ApplyMountSeatOffset();

    void OnRpcRedraw() { UpdateSkinPlayer(); }
    void OnCmdSetPlayerPhysCharAndRedraw(const PhysicalCharacteristic& characteristic, const NullableString& name);
    void OnTargetSendUpdateEntityOverHeadIcon(std::uint32_t netId, OverHeadIconPreset preset);

    // Animation (appearance/player/PlayerAnimator.cpp)

    /// Tells the animators what the player does.
    void UpdateAnimatorParameters();
    /// Draws the frame that the animator has reached, when its number has changed.
    void UpdateSpriteFrames();
    void OnLateUpdate() override { UpdateAnimatorParameters(); }
    void OnFixedUpdate() override { UpdateSpriteFrames(); }

    bool IsPlayerReadyToDisplay();
    void CheckWeaponToCarry();
    void SetCarryAnimationForType(eWeaponType weapon);
    Direction Facing() const;

    // Items, currencies and bars (PlayerInventory.cpp). An index is one of m_Inventory; -1 stands for none.

    static constexpr int kSkillBarSlots = 5;

    std::vector<Item> InventoryEquipmentList() const;
    /// An empty item when there is none.
    Item GetItemAtIndex(int index) const;
    Item GetItemOnSlot(int slot) const { return GetItemAtIndex(GetItemIndexOnSlot(slot)); }
    int GetItemIndexOnSlot(int slot) const;
    int GetInventoryBagIndexByItemID(int itemId) const;
    int GetEquipmentIndexByItemID(int itemId) const;
    int GetFirstIndexOfItemID(int itemId) const;
    std::vector<int> GetAllItemIndex(int itemId) const;
    bool HasItem(int itemId) const { return GetFirstIndexOfItemID(itemId) >= 0; }
    int InventoryBagCountAmount(int itemId) const;

    int GetIndexOfCastWeapon(eWeaponType type) const;
    bool HasCastWeapon(eWeaponType type) const { return GetIndexOfCastWeapon(type) >= 0; }
    bool HasCastWeapon(int weaponId) const;

    /// A position in the bag, counted from 0.
    int InventoryBagFirstSlotFree() const;
    /// The number of the first bag slot that none of those items takes.
    int GetFirstInventoryBagSlotEnable(std::span<const Item> items) const;
    /// The first free slot that can take the item, or else the first that can.
    int GetFirstInventoryEquipmentSlotEnable(const Item& item) const;
    /// Whether an ingredient needs more than its first stack holds.
    bool AvailableSlotIfCraft(std::span<const Ingredient> ingredients) const;

    /// 0 for a currency that the server has not listed.
    std::uint32_t GetCurrency(eCurrency currency) const;
    bool HasEnoughtCurrency(eCurrency currency, std::uint32_t amount) const { return GetCurrency(currency) >= amount; }
    bool HasEnoughtCurrencies(const ItemPrices& prices) const;

    bool HasSpellInSkillBar(std::uint32_t spellId) const;
    int FirstSkillBarSlotEnable() const;

    // Drops on the interface's slots (PlayerDragAndDrop.cpp)

    void OnDragAndDrop_InventorySlot_InventorySlot(SlotMove move);
    void OnDragAndDrop_InventorySlot_EquipmentSlot(SlotMove move);
    void OnDragAndDrop_InventorySlot_ItemTradeSlot(SlotMove move);
    void OnDragAndDrop_ItemTradeSlot_ItemTradeSlot(SlotMove move);
    void OnDragAndDrop_ItemTradeSlot_InventorySlot(SlotMove move);
    void OnDragAndDrop_InventorySlot_SkillbarSlot(SlotMove move);
    void OnDragAndDrop_InventorySlot_ItembarSlot(SlotMove move) { OnDragAndDrop_InventorySlot_SkillbarSlot(move); }
    void OnDragAndDrop_SkillbarSlot_SkillbarSlot(SlotMove move);
    void OnDragAndDrop_ItembarSlot_ItembarSlot(SlotMove move) { OnDragAndDrop_SkillbarSlot_SkillbarSlot(move); }
    void OnDragAndDrop_SkillsSlot_SkillbarSlot(SlotMove move);
    void OnDragAndDrop_ItembarSlot_InventorySlot(SlotMove move) { OnDragAndClear_SkillbarSlot(move.m_From); }
    void OnDragAndClear_SkillbarSlot(int slot);
    void OnDragAndClear_ItembarSlot(int slot) { OnDragAndClear_SkillbarSlot(slot); }
    void OnDragAndDrop_ShortCutMenuSlot_ShortCutBarSlot(SlotMove move);
    void OnDragAndDrop_ShortCutBarSlot_ShortCutBarSlot(SlotMove move);
    void OnDragAndDrop_ShortCutBarSlot_ShortCutMenuSlot(SlotMove move) { OnDragAndClear_ShortCutBarSlot(move.m_From); }
    void OnDragAndDrop_ShortCutMenuSlot_ShortCutMenuSlot(SlotMove move);
    void OnDragAndClear_ShortCutBarSlot(int slot);
    void OnDragAndClear_NpcPetReviveSlot(int slot);

    // Party, guild and friends (PlayerSocial.cpp)

    bool InParty() const { return !GetParty().m_Members.empty(); }
    bool IsInPartyWith(const Player& other) const { return GetParty().IsInParty(other.m_Id); }
    bool InBattleGroundParty() const { return InParty() && GetParty().m_IsBattleGroundParty; }
    bool HasGuild() const { return !m_GuildName.empty(); }
    bool IsFriendWith(const Player& other) const { return m_FriendList.contains(other.m_Id); }

    void AcceptLFGInvite(int mapId) { AnswerLFGInvite(mapId, true); }
    void DeclineLFGInvite(int mapId) { AnswerLFGInvite(mapId, false); }

    /// Of that character, if it is in view.
    static void RecolorName(std::uint32_t characterId);

    void OnTargetSendGuildUpdate(const NullableArray<GuildMember>& members, const NullableString& guildName,
                                 std::uint8_t rank);

    // Quests and experience (PlayerProgress.cpp)

    /// The latest taken first.
    std::vector<Quest> DailyQuests() const;
    int GetQuestIndexById(int questId) const;
    bool HasQuestInProgress(int questId) const { return GetQuestIndexById(questId) >= 0; }
    bool HasCompletedQuest(int questId) const { return m_QuestsCompleted.contains(questId); }
    bool CanCompleteQuestClientSide(int questId) const;

    /// 0 for a track that it does not have.
    std::uint32_t GetExperience(eExperienceType type) const { return TrackOf(type).m_Experience; }
    std::uint32_t GetExperienceMax(eExperienceType type) const { return TrackOf(type).m_ExperienceMax; }
    std::uint16_t GetLevel(eExperienceType type) const { return TrackOf(type).m_Level; }
    float ExperiencePercent() const;

    void OnTargetSendRemainingTimeForDailyQuests(std::int32_t seconds);

    /// When each was completed, by quest id.
    std::map<int, WallClock::TimePoint> m_QuestsCompleted;
    /// How long the daily quests had left at m_ElapsedTimeStart, a local time.
    std::chrono::seconds m_RemainingTimeDailyQuest{};
    WallClock::TimePoint m_ElapsedTimeStart;

    // On a server (PlayerServer.cpp). Commands raise events, and each Event test takes its event back.

    void OnCmdRespawn() { m_CmdEvents.insert("Respawn"); }
    void OnCmdSprint() { m_CmdEvents.insert("Sprint"); }
    void OnCmdUnSprint() { m_CmdEvents.insert("UnSprint"); }
    void OnCmdCancelAction() { m_CmdEvents.insert("CancelAction"); }
    void InterruptSpell() override { m_CmdEvents.insert("InterruptSpell"); }
    bool EventRespawn() { return m_CmdEvents.erase("Respawn"); }
    bool EventSprint() { return m_CmdEvents.erase("Sprint"); }
    bool EventUnSprint() { return m_CmdEvents.erase("UnSprint"); }
    bool EventCancelAction() { return m_CmdEvents.erase("CancelAction"); }
    bool EventInterruptSpell() { return m_CmdEvents.erase("InterruptSpell"); }

    bool EventRespawnTimeElapsed() const;
    bool EventTargetDisappeared() const { return !target; }
    bool EventTargetDied() const { return target && target->m_Health == 0; }
    bool EventSkillRequest() const { return CurrentSkill(); }
    bool EventSkillCanApply() const;
    bool EventSkillFinished() const;

    void OnCmdMapIsOpen(bool isOpen) { m_UIMapIsOpen = isOpen; }
    void OnCmdSwapInventoryInventory(std::int32_t from, std::int32_t to);
    void OnCmdUseInventoryItem(std::int32_t index);
    void OnCmdAddFriend(const NullableString& name);
    void OnCmdDeleteFriend(std::uint32_t friendId);

    /// Every frame: tells the owner, once a second, where the others of its party stand.
    void UpdateUIFromServer();
    bool CanAcceptConnection() override;
    void Start_OnDungeon();

    static std::int64_t BalanceExpReward(std::int64_t reward, int attackerLevel, int victimLevel);
    static std::int64_t CalculatePartyExperienceShare(std::int64_t total, int memberCount, float bonusPerMember,
                                                      int memberLevel, int killedLevel);

    bool m_UIMapIsOpen = false;
    static float m_PartyPositionTimer;

private:
    // Life (Player.cpp)

    void DeclareState(SyncLayout& layout) override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void UpdateClient() override;
    void UpdateBerserkLook();

    void OnCurrentSkinChanged(std::uint32_t skin);
    void OnCurrentWeaponChanged(std::uint32_t weaponSkin);
    void OnPlayerFlagChanged(PlayerFlags flags);
    void OnTitleChanged(const Title& title);
    void OnGuildNameChanged(const NullableString& name);

    // Look and animation

    Color NameColorFor(const Ref<Player>& viewer) const;
    /// Points the cameras and the fading of decor at the local player, and gives it its arrow.
    void TakeOverTheView();
    void AnimateState(EntityState state, int currentSkill);
    void AnimateSkills(std::span<const Skill> skills, int current);
    void AnimateMovement();
    void ShowIncantationOf(const Spell& spell);

    bool m_WasDisplayedOnce = false;
    EntityState m_CacheStateClientUpdate = EntityState::None;
    Vec2 m_CacheVelocityClientUpdate;
    eWeaponType m_CacheLastWeaponNeeded = eWeaponType::Sword;
    const Spell* m_IncantationShown = nullptr;
    int m_FrameDrawn = 0;

    // The other topics

    void HandleInput();
    void PlaceIndicator(const Ref<Entity>& entity, Vec2 position);
    bool IsLateInCast() const;
    void AnswerLFGInvite(int mapId, bool accept);
    Experience TrackOf(eExperienceType type) const;
    void SetBarEntry(int position, SkillBarTypeReference reference, std::uint32_t id);
    void TimerAcceptConnection(std::size_t slot);

    /// A bot holds a random input for a random time.
    Vec2 l_InputDirectionBot;
    double m_LastTimeBot = 0;
    float l_NextTimeMoving = 0;
    std::set<std::string_view> m_CmdEvents;
    std::array<bool, 5> m_CanAcceptConnection{true, true, true, true, true};
};

}  // namespace ebrin
