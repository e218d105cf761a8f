/*
 * Lists the commands that a client sends to its map server about its Player, as the counterpart of
 * PlayerCalls. Each entry fixes a name and a parameter list that both ends must share. Many
 * entries name no shop, loot or partner, so the server has to know from its own state what they
 * refer to. Where entries have the same parameters, the command's name alone tells them apart.
 */
#pragma once

#include "engine/net/NetRef.h"
#include "engine/net/sync/RemoteMethod.h"

namespace ebrin {

class Player;
// Enough for the signature below; code that fills in or reads the argument needs the definition.
struct PhysicalCharacteristic;
enum class eGuildRanks : std::int32_t;
enum class eSpecType : std::int32_t;
enum class SkillBarTypeReference : std::uint8_t;

/// What a client may ask of its map server about its character. None is answered: results arrive as state and calls.
/// The names are hashed onto the wire, misspellings included.
struct PlayerCommands : RemoteTable {
    using Self = Player;
    using RemoteTable::RemoteTable;
    static constexpr std::string_view kTypeName = "Player";

    // Connection, client state and help
    COMMAND(CmdLocalPlayerIsInit);
    // Carries no position; RpcWarped, which goes the other way, does.
    COMMAND(CmdWarpedDown);
    COMMAND(CmdSendLanguage, std::uint8_t language);
    COMMAND(CmdMapIsOpen, bool value);
    // Narrower than the step of TargetTutoStep, so only a step from 0 to 65535 can be sent back.
    COMMAND(CmdTutoStep, std::uint16_t step);
    // Five strings in a row, told apart only by their position.
    COMMAND(CmdSendBugReport, NullableString subject, NullableString description, NullableString version,
            NullableString platform, NullableString device);
    COMMAND(CmdUnstuck);

    // Respawn, speed and targeting
    COMMAND(CmdRespawn);
    // Start and stop are two commands, not one with a flag such as CmdMapIsOpen has.
    COMMAND(CmdSprint);
    COMMAND(CmdUnSprint);
    COMMAND(CmdCancelAction);
    // Clearing the target is a command of its own, so no special id is needed to mean none.
    COMMAND(CmdSetTarget, std::uint32_t netId);
    COMMAND(CmdUnselectTarget);

    // World objects and characters
    COMMAND(CmdSpeakToNPC, std::uint32_t netId);
    COMMAND(CmdSpeakToPlayer);
    COMMAND(CmdUseInteractableObject, std::uint32_t netId);
    COMMAND(CmdMonsterDeadTarget, std::uint32_t netId);

    // Skills and spell tree
    COMMAND(CmdUseSkill, std::int32_t spellId, Vec2 direction);
    // Takes the same types as CmdUseSkill, but the vector is a point and not a direction.
    COMMAND(CmdUseSkillOnPoint, std::int32_t spellId, Vec2 point);
    // Goes by index, whereas CmdUseSkill goes by spell id; the two numbers are not
    // interchangeable.
    COMMAND(CmdLearnSkill, std::int32_t skillIndex);
    COMMAND(CmdLearnSpell, eSpecType category, std::uint8_t grade);
    COMMAND(CmdUpgradeSpell, eSpecType category, std::uint8_t grade);
    COMMAND(CmdLearnSkillOnLevelUp, std::int32_t index);

    // Inventory and equipment
    COMMAND(CmdSwapItemFromBagToBag, std::int32_t slotFrom, std::int32_t slotTo);
    // The slots count in different containers: slotFrom in the bag, slotTo in the equipment.
    COMMAND(CmdSwapItemFromBagToEquipment, std::int32_t slotFrom, std::int32_t slotTo);
    COMMAND(CmdSwapInventoryInventory, std::int32_t fromIndex, std::int32_t toIndex);
    COMMAND(CmdInventorySplit, std::int32_t fromIndex, std::int32_t toIndex);
    COMMAND(CmdInventoryMerge, std::int32_t fromIndex, std::int32_t toIndex);
    COMMAND(CmdUseInventoryItem, std::int32_t index);
    COMMAND(CmdUseItem, std::int32_t index);
    // Names an item id, where the two commands above give an index.
    COMMAND(CmdUseItemId, std::uint16_t itemId);
    COMMAND(CmdDeleteItem, std::int32_t index);
    COMMAND(CmdSortInventory);
    COMMAND(CmdUpgradeEquipmentItem, std::int32_t index);
    COMMAND(CmdCraft, NullableArray<std::int32_t> indices);

    // Skill bar and item bar
    COMMAND(CmdUpdateSkillItemBar, std::uint8_t position, SkillBarTypeReference reference, std::uint16_t id);

    // Loot and rewards
    COMMAND(CmdTakeLootItem, NetRef targetLoot, std::int8_t groupId, std::uint8_t index);
    // Names no loot, unlike CmdTakeLootItem with its NetRef and CmdCloseLootWindow with its id.
    COMMAND(CmdTakeLootGold);
    COMMAND(CmdCloseLootWindow, std::uint32_t netId);
    // Differs from CmdChooseItemReward only in spelling. Since names are hashed, the two are
    // separate commands, and respelling this one would change the wire.
    COMMAND(CmdChooseItemRewad, std::int32_t index);
    COMMAND(CmdChooseItemReward, std::int32_t index);
    COMMAND(CmdChooseCrystalReward);
    COMMAND(CmdGetPassReward, std::uint16_t itemId, std::uint8_t amount);

    // NPC dialogue, shop and dungeons
    COMMAND(CmdNpcBuyItem, std::int32_t index, std::int32_t amount);
    COMMAND(CmdNpcSellItem, std::int32_t index, std::int32_t amount);
    // Whole-number coordinates, so a fractional position cannot be requested.
    COMMAND(CmdGossipTeleport, std::uint16_t mapId, std::int32_t posX, std::int32_t posY);
    COMMAND(CmdGossipCreateGuild, NullableString guildName);
    COMMAND(CmdGossipSwapSkin, std::uint16_t skinId);
    COMMAND(CmdGossipQuestAccept, std::uint16_t questId);
    // Two separate lists: nothing in the signature makes their lengths agree.
    COMMAND(CmdGossipCompleteQuest, std::uint16_t questId, NullableArray<std::uint8_t> listPack,
            NullableArray<std::uint8_t> selectedByPack, bool useGossip);
    COMMAND(CmdGossipOutOfInstance);
    COMMAND(CmdGossipSubscribDungeon, std::uint8_t difficulty, bool option);

    // Quests and titles
    COMMAND(CmdAbandonQuest, std::uint16_t questId);
    COMMAND(CmdUpdateCurrentTitle, std::int32_t index);

    // Party and friends
    COMMAND(CmdPartyInviteDecline);
    COMMAND(CmdPartyLeave);
    COMMAND(CmdAddFriend, NullableString name);
    // Removal goes by id, although CmdAddFriend goes by name.
    COMMAND(CmdDeleteFriend, std::uint32_t id);

    // Guild
    COMMAND(CmdInviteToGuild, NullableString playerName);
    COMMAND(CmdRankChange, NullableString targetPlayerName, eGuildRanks rank);
    // Takes a name, so it can refer to a member other than the sender.
    COMMAND(CmdLeaveGuild, NullableString targetPlayerName);
    COMMAND(CmdDeleteGuild);
    // One flag covers both answers, while a trade request has a command for each.
    COMMAND(CmdAcceptGuildInvite, bool accept);

    // Player-to-player trade
    COMMAND(CmdTradeRequestSend, std::uint32_t playerNetId);
    COMMAND(CmdTradeRequestAccept);
    COMMAND(CmdTradeRequestDecline);
    COMMAND(CmdTradeCancel);
    COMMAND(CmdTradeConfirm);
    COMMAND(CmdTradeLock);
    COMMAND(CmdTradeUnLock);
    // Has no amount; CmdTradeChangeCC is the one that carries a number.
    COMMAND(CmdTradeAddCurrency);
    COMMAND(CmdTradeSubCurrency);
    COMMAND(CmdTradeChangeCC, std::uint32_t amount);
    // The first of three moves, one for each pair of containers: bag to trade, trade to trade,
    // trade to bag.
    COMMAND(CmdSwapItemFromBagToTradeSlot, std::int32_t slotFrom, std::int32_t slotTo);
    COMMAND(CmdSwapTradeSlotToTradeSlot, std::int32_t slotFrom, std::int32_t slotTo);
    COMMAND(CmdSwapTradeSlotToBag, std::int32_t slotFrom, std::int32_t slotTo);

    // Appearance, skins and boutique
    COMMAND(CmdSetPlayerPhysCharAndRedraw, PhysicalCharacteristic characteristic, NullableString name);
    COMMAND(CmdEquipBuySkin, std::uint16_t skinId);
    COMMAND(CmdGetBoutiqueList);
    // A 32-bit id, unlike the 16-bit item id of CmdUseItemId.
    COMMAND(CmdBuyBoutiqueItem, std::uint32_t itemId);
    COMMAND(CmdAddTovraCoins, std::uint32_t amount);

    // Developer and test commands
    COMMAND(CmdRandStats);
    COMMAND(CmdDebugGoodStuff);
    COMMAND(CmdDebugBadStuff);
    COMMAND(CmdTestItem, std::int32_t index);
    COMMAND(CmdEndDungeon);
    COMMAND(CmdSpawnMoney);
    COMMAND(CmdAddComboPoint, std::int32_t index);
    COMMAND(CmdTestBerserk);
    // A command like its neighbours, from client to server, despite the RPC in its name.
    COMMAND(CmdRPCSkillAnimation, std::uint32_t spellId, std::uint32_t effectId);
};

}  // namespace ebrin
