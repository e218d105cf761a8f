/*
 * Lists the remote calls by which a map server addresses a Player on its clients, as a table of
 * typed entries. An entry is either broadcast or targeted, and its name and parameters are the
 * contract between both ends, so the two must agree on this table. The calls carry no reply; what
 * a client asks for goes the other way, through PlayerCommands.
 */
#pragma once

#include "engine/net/sync/RemoteMethod.h"

namespace ebrin {

// Naming a type in a signature needs no more than this; code that fills in or reads such an
// argument needs the header that defines it.
class Player;
struct BoutiqueItem;
struct Caracteristics;
struct DungeonEndRecapPanels;
struct ElementPlayerRecap;
struct GeneralGossipBuild;
struct GuildMember;
struct IconPosition;
struct Item;
struct ItemShop;
struct Quest;
struct ServerScriptableFaqArticle;
struct ServerScriptableFaqCategory;
struct ServerScriptableTutoFaq;
struct ServerScriptableTutoTrigger;
struct TradeDatas;
// An enum with a declared underlying type is complete, so it can be passed by value here. The
// definition must repeat the same type.
enum class InterfaceSfxType : std::uint8_t;
enum class Local : std::int32_t;
enum class OverHeadIconPreset : std::uint8_t;

/// What a map server tells the clients of a character, beside its synchronised state.
/// The names are hashed onto the wire, misspellings included.
struct PlayerCalls : RemoteTable {
    using Self = Player;
    using RemoteTable::RemoteTable;
    // Names the component, not this struct; PlayerCommands uses the same string.
    static constexpr std::string_view kTypeName = "Player";

    // Appearance and movement
    BROADCAST_CALL(RpcRedraw);
    // Both arguments have the same type, so exchanging them would still compile.
    BROADCAST_CALL(RpcWarped, Vec2 position, Vec2 direction);

    // Character state
    TARGETED_CALL(TargetForceDirection, Vec2 direction);
    TARGETED_CALL(TargetSetSecondaryTarget, std::uint32_t netId);
    TARGETED_CALL(TargetCaracteristicsSync, Caracteristics caracteristics);
    TARGETED_CALL(TargetUpdateBagSize, std::uint16_t inventorySize);
    TARGETED_CALL(TargetActivateRespawn);
    TARGETED_CALL(TargetCantRespawn, NullableString text);

    // Interface notices
    TARGETED_CALL(TargetShowAchivementText, NullableString text);
    TARGETED_CALL(TargetShowPopUp, NullableString text);
    TARGETED_CALL(TargetShowPanelWithoutButton, NullableString text, float timer);
    // Has no argument, so it cannot single out one of several panels.
    TARGETED_CALL(TargetHidePanelWithoutButton);
    TARGETED_CALL(TargetPlayerSoundInterface, InterfaceSfxType soundInterface);
    TARGETED_CALL(TargetInfoBubble, std::uint8_t type, NullableString title, NullableString text);
    TARGETED_CALL(TargetEnterInArea, std::uint16_t id, NullableString name, std::uint8_t difficulty, bool openPvp,
                  bool newDiscovery);
    // Repeats only the id; name, difficulty and PvP state come with TargetEnterInArea.
    TARGETED_CALL(TargetExitArea, std::uint16_t id);
    TARGETED_CALL(TargetPrintLoadingScreenForTime, float time);
    TARGETED_CALL(TargetPrintGuestMode);
    TARGETED_CALL(TargetPrintLimitedMode);
    TARGETED_CALL(TargetSendMapIcons, NullableArray<IconPosition> iconsPosition);
    // One member per call: refreshing three members takes three calls.
    TARGETED_CALL(TargetPartyPosSync, std::uint32_t memberId, Vec2 position);
    TARGETED_CALL(TargetSendUpdateEntityOverHeadIcon, std::uint32_t targetNetId, OverHeadIconPreset state);
    TARGETED_CALL(TargetSendUpdateEntityGlitterState, std::uint32_t targetNetId, bool activate);
    TARGETED_CALL(TargetShowItemLoot, NullableArray<Item> items);
    // Unsigned 16 bits: at most 65535 a call, and a loss cannot be expressed.
    TARGETED_CALL(TargetHonorReward, std::uint16_t amount);
    TARGETED_CALL(TargetSendAddDebugDamageLog, NullableString text);

    // Quests, dungeons, NPCs and the in-game shop
    TARGETED_CALL(TargetSendRemainingTimeForDailyQuests, std::int32_t remainingSeconds);
    /// Read and left: the day's quests are those in progress that are marked daily.
    TARGETED_CALL(TargetSendDailyQuests, NullableArray<Quest> quests);
    TARGETED_CALL(TargetSendGossip, NullableArray<GeneralGossipBuild> gossipBuild);
    TARGETED_CALL(TargetCloseGossip);
    // The two lists share a type, so only their position tells shop from sell.
    TARGETED_CALL(TargetSendShop, std::uint16_t shopId, std::uint32_t shopkeeperNetId, NullableArray<ItemShop> shop,
                  NullableArray<ItemShop> sell);
    TARGETED_CALL(TargetUpdateSale, NullableArray<ItemShop> sale);
    TARGETED_CALL(TargetUpdateUIBossKill, std::uint8_t type, std::uint16_t number, std::uint16_t total);
    TARGETED_CALL(TargetUpdateCurseChestCount, std::uint16_t number);
    // Rows and totals travel together, so the receiver has no two messages to match up.
    TARGETED_CALL(TargetUpdateDungeonEndUI, NullableArray<ElementPlayerRecap> players, DungeonEndRecapPanels totals);
    TARGETED_CALL(TargetShowRewardChoice, std::int32_t index, std::int32_t oldInventoryIndex,
                  std::int32_t oldItemPrice);
    TARGETED_CALL(TargetDungeonFinisher, bool win);
    TARGETED_CALL(TargetSendBoutiqueItemsList, NullableArray<BoutiqueItem> items, bool boughtStarterPack);
    TARGETED_CALL(TargetShowNotEnoughTovraCoins);
    TARGETED_CALL(TargetShowServerError);

    // Guild, trade and party
    TARGETED_CALL(TargetGuildInvite, NullableString guild);
    // The rank is a plain byte here, while CmdRankChange takes the 32-bit enum eGuildRanks.
    TARGETED_CALL(TargetSendGuildUpdate, NullableArray<GuildMember> guildMembers, NullableString guildName,
                  std::uint8_t rank);
    TARGETED_CALL(TargetTradeInvite, std::uint32_t playerNetId);
    TARGETED_CALL(TargetCancelTradeInvite);
    TARGETED_CALL(TargetCancelTrade);
    // Takes the same struct as TargetFinishTrade, so a change to TradeDatas affects both.
    TARGETED_CALL(TargetTradeSync, TradeDatas tradeDatas);
    TARGETED_CALL(TargetFinishTrade, TradeDatas tradeDatas);

    // Tutorial and help
    TARGETED_CALL(TargetLaunchTutorialNewPlayer);
    // Signed 32 bits, whereas CmdTutoStep takes unsigned 16: -1 or 70000 fits only in this
    // direction.
    TARGETED_CALL(TargetTutoStep, std::int32_t step);
    // A raw byte, where TargetSendTutoFaq passes the enum Local.
    TARGETED_CALL(TargetSendLangToFaq, std::uint8_t language);
    TARGETED_CALL(TargetSendTutoFaq, NullableArray<ServerScriptableTutoFaq> hints, Local language);
    TARGETED_CALL(TargetSendTutoTrigger, NullableArray<ServerScriptableTutoTrigger> triggers);
    // Categories and articles come in separate calls, and neither tells whether the other has
    // arrived.
    TARGETED_CALL(TargetSendFaqCategories, NullableArray<ServerScriptableFaqCategory> categories);
    TARGETED_CALL(TargetSendFaqArticles, NullableArray<ServerScriptableFaqArticle> articles);
    TARGETED_CALL(TargetBuildTreeAt);
};

}  // namespace ebrin
