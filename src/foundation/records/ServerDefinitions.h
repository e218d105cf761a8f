/*
 * Defines the dialogues, shop services and shouted lines that a server works from. A gossip holds
 * texts, conditions and buttons, and each button has its own conditions, texts and type. Gossips
 * and shop services each have a static table keyed by a number as wide as their m_Id, shared by
 * the whole process.
 */
#pragma once

#include <cstdint>
#include <map>

#include "foundation/text/GossipText.h"

// Content that only a server process reads: a client leaves these tables empty.

namespace ebrin {

// The type belongs to a button, so one gossip can offer a shop and a teleport side by side.
enum class eGossipType : std::int32_t {
    None,
    QuestGiver,
    QuestFinisher,
    InstancePVP,
    Shop,
    SkinSwap,
    Repairer,
    InstancePVE,
    OutOfInstance,
    CreateGuild,
    Teleport,
    Transmo
};

// Quest conditions come in opposite pairs, such as QuestCompleted and QuestNotCompleted, because a
// condition has no field to negate it.
enum class eGossipConditionType : std::int32_t {
    None,
    QuestCompleted,
    QuestNotCompleted,
    QuestInProgress,
    QuestNotInProgress,
    NeededItem,
    LevelMin,
    QuestObjectifInProgress,
    KnowArea
};

struct ServerScriptableGossipCondition {
    eGossipConditionType m_GossipConditionType = eGossipConditionType::None;
    // What the two numbers mean depends on m_GossipConditionType, so they cannot be read without
    // it.
    std::int32_t m_Data0 = 0;
    std::int32_t m_Data1 = 0;
    FIELDS(ServerScriptableGossipCondition, m_GossipConditionType, m_Data0, m_Data1)
};

// Wraps the list in a record so that a gossip and its buttons share one type for conditions. The
// record does not say how several conditions combine.
struct ServerScriptableGossipConditions {
    NullableArray<ServerScriptableGossipCondition> m_ServerScriptableGossipConditions;
    FIELDS(ServerScriptableGossipConditions, m_ServerScriptableGossipConditions)
};

struct ButtonOption {
    std::uint16_t m_Id = 0;
    eGossipType m_Type = eGossipType::None;
    // Kept apart from the conditions of the gossip, so a button can have requirements of its own
    // within a dialogue.
    ServerScriptableGossipConditions m_GossipConditions;
    GossipTextStructList m_GossipTexts;
    // General-purpose numbers whose meaning goes with m_Type.
    std::int32_t m_Data0 = 0;
    std::int32_t m_Data1 = 0;
    std::int32_t m_Data2 = 0;
    FIELDS(ButtonOption, m_Id, m_Type, m_GossipConditions, m_GossipTexts, m_Data0, m_Data1, m_Data2)
};

// The static table holds values of the type being declared. That works because a static member is
// only declared inside the class and is defined where the type is complete.
struct ServerScriptableGossip {
    std::uint16_t m_Id = 0;
    GossipTextStructList m_GossipTexts;
    ServerScriptableGossipConditions m_GossipConditions;
    NullableArray<ButtonOption> m_ButtonOptions;
    FIELDS(ServerScriptableGossip, m_Id, m_GossipTexts, m_GossipConditions, m_ButtonOptions)

    static std::map<std::uint16_t, ServerScriptableGossip> m_CacheScriptableGossip;
};

enum class eShopServiceType : std::int32_t { VisualFace, VisualHair, VisualSwapColorFur, VisualSwapColorHair };

// One record covers every service type. The index field matches the extra number that a colour
// offer carries in NetworkSwapColorCustomElement.
struct ServerScriptableShopService {
    std::int32_t m_Id = 0;
    eShopServiceType m_ShopServiceType = eShopServiceType::VisualFace;
    std::int32_t m_ServiceId = 0;
    std::int32_t m_ServiceIdIndex = 0;
    std::int32_t m_Price = 0;
    FIELDS(ServerScriptableShopService, m_Id, m_ShopServiceType, m_ServiceId, m_ServiceIdIndex, m_Price)

    static std::map<std::int32_t, ServerScriptableShopService> m_Cache;
};

enum class eIntepellationType : std::int32_t { Basic };
// PlayerUnique is 0 and the default for a line that names no target.
enum class eIntepellationTargetType : std::int32_t { PlayerUnique, PlayerBroadcast, PlayerTeam };

/// A line that a character shouts on a timer.
struct Interpellation {
    std::uint16_t m_Id = 0;
    GossipTextStructList m_TextList;
    eIntepellationType m_IntepellationType = eIntepellationType::Basic;
    eIntepellationTargetType m_IntepellationTargetType = eIntepellationTargetType::PlayerUnique;
    std::uint16_t m_Timer = 0;
    std::int16_t m_PoolID = 0;
    FIELDS(Interpellation, m_Id, m_TextList, m_IntepellationType, m_IntepellationTargetType, m_Timer, m_PoolID)
};

}  // namespace ebrin
