/*
 * Holds what the interface shows or plays to inform the player: sound kinds, info bubbles, icons
 * over heads and on the map, floating messages and chat. These are plain values without behaviour;
 * the enums pick a preset, and the records pair it with the text, colour or position to display.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace ebrin {

// Values follow the position in the list, so an entry added in the middle renumbers those after
// it.
enum class InterfaceSfxType : std::uint8_t {
    None,
    QuestTake,
    QuestCompleted,
    GenericClick,
    GenericDecline,
    GenericAccept,
    GenericDrag,
    GenericDrop,
    MenuShopOpen,
    MenuQuestOpen,
    MenuGroupOpen,
    MenuCraftOpen,
    MenuOpen,
    SellItem,
    BuyItem,
    DeleteItem,
    LootItem,
    CraftLoop,
    CraftSuccess,
    CraftFailed,
    MenuSkillOpen,
    TalkNpc,
    ChatOpen,
    ChatClose,
    ChatPrivateMessage,
    MenuGuildOpen,
    ServerAnnounce,
    Error,
    Map,
    MenuOpenBag
};

enum class eInfoBubbleType : std::uint8_t { QuestComplete, QuestAccept, ChestEvent, Guild, Achievement };

enum class OverHeadIconPreset : std::uint8_t {
    None,
    QuestGiver,
    QuestFinisher,
    MainQuestGiver,
    MainQuestFinisher,
    Recoltable,
    LFGSubscriptionPVE,
    LFGSubscriptionPVP,
    Shop,
    Repair,
    Respawn,
    Transmo
};

/// A point of interest on the world map.
struct IconPosition {
    OverHeadIconPreset m_TypeIcon = OverHeadIconPreset::None;
    // The quest and gossip ids both start at 0, and the icon type does not say which of them is
    // filled.
    std::int32_t m_QuestId = 0;
    std::int32_t m_GossipId = 0;
    Vec2 m_Position;
    FIELDS(IconPosition, m_TypeIcon, m_QuestId, m_GossipId, m_Position)
};

struct MessageFloatingInfo {
    std::string m_Message;
    Color m_Color;
    FIELDS(MessageFloatingInfo, m_Message, m_Color)
};

// These are single choices, not bits: Private | Group would be 1 | 2 = 3, which is General.
enum class eChatFilters : std::uint8_t { Guild, Private, Group, General, ItemBar, World };

/// A line of chat.
struct MessageInfo {
    std::string m_Message;
    // Guild is value 0, so a line whose filter is not set counts as guild chat.
    eChatFilters m_Filter = eChatFilters::Guild;
    FIELDS(MessageInfo, m_Message, m_Filter)
};

struct ChannelInfo {
    std::string command;
    std::string identifierOut;
    std::string identifierIn;
    Color color;
    FIELDS(ChannelInfo, command, identifierOut, identifierIn, color)
};

}  // namespace ebrin
