/*
 * Builds a dialogue out of pages and buttons. A GeneralGossipBuild is one page with its text, loot
 * and buttons, and a button may lead to another page by that page's index.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Loot.h"

namespace ebrin {

// Stored as one byte and counted from 0, so a new kind belongs just before Max; anywhere else it
// renumbers the kinds after it.
enum class NPCMenuButtons : std::uint8_t {
    None,
    InstancePVP,
    SwapSkin,
    QuestGiver,
    QuestFinisher,
    SubGossip,
    CloseActualGossip,
    OutOfInstance,
    GroupInvitePlayer,
    TradeInvitePlayer,
    Shop,
    Repairer,
    InstancePVE,
    AddFriendPlayer,
    CreateGuild,
    AddGuildPlayer,
    Teleport,
    Hairdresser,
    Transmo,
    MainQuestGiver,
    MainQuestFinisher,
    Max
};

struct GossipButtonOption {
    GossipTextStructList m_Text;
    NPCMenuButtons m_Type = NPCMenuButtons::None;
    // The numbers carry no names, so the order of the AddData calls is what tells them apart.
    NullableArray<std::int32_t> m_Datas;
    /// The page that the button opens, or -1.
    std::int8_t m_LinkingGossipIndex = -1;
    FIELDS(GossipButtonOption, m_Text, m_Type, m_Datas, m_LinkingGossipIndex)

    void AddData(std::int32_t value) { m_Datas.push_back(value); }
    // A button has one link, so a second call replaces the first. Page 0 is a valid target, which
    // is why -1 means none. The index ends at 127.
    void AddSubOption(std::int8_t index) { m_LinkingGossipIndex = index; }
};

/// One page of a dialogue.
struct GeneralGossipBuild {
    std::uint16_t m_GossipID = 0;
    std::uint32_t m_OwnerNetId = 0;
    GossipTextStructList m_GossipText;
    NullableArray<std::int32_t> m_Datas;
    NullableArray<ItemsLoot> m_ItemsLoot;
    NullableArray<GossipButtonOption> m_GossipButtonOptions;
    FIELDS(GeneralGossipBuild, m_GossipID, m_OwnerNetId, m_GossipText, m_Datas, m_ItemsLoot, m_GossipButtonOptions)

    void AddData(std::int32_t value) { m_Datas.push_back(value); }
    // Takes its own copy and moves it in, so the caller may go on using or changing the original.
    void AddItemLoot(ItemsLoot loot) { m_ItemsLoot.push_back(std::move(loot)); }
    void AddGossipOption(GossipButtonOption option) { m_GossipButtonOptions.push_back(std::move(option)); }
};

}  // namespace ebrin
