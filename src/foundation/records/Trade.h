/*
 * Holds the state of one trade between two players as plain records. Each side has a network id, a
 * state, its offered items and an amount of crystal coins, and the FIELDS lists name these members
 * to the engine.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Item.h"

namespace ebrin {

// Kept separately for each trader, so the two sides can be in different states at once.
enum class eTradeState : std::int8_t { None, Editing, Locked, Confirm };

struct TradeDatas {
    std::uint32_t m_FirstTraderNetID = 0;
    eTradeState m_FirstTraderState = eTradeState::None;
    NullableArray<Item> m_FirstTraderItems;
    std::uint32_t m_FirstTraderCrystalCoins = 0;
    std::uint32_t m_SecondTraderNetID = 0;
    eTradeState m_SecondTraderState = eTradeState::None;
    NullableArray<Item> m_SecondTraderItems;
    std::uint32_t m_SecondTraderCrystalCoins = 0;
    FIELDS(TradeDatas, m_FirstTraderNetID, m_FirstTraderState, m_FirstTraderItems, m_FirstTraderCrystalCoins,
           m_SecondTraderNetID, m_SecondTraderState, m_SecondTraderItems, m_SecondTraderCrystalCoins)
};

struct Trade {
    TradeDatas m_TradeDatas;
    FIELDS(Trade, m_TradeDatas)
};

}  // namespace ebrin
