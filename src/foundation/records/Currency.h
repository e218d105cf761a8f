/*
 * Describes what a price is paid in and how much of each currency a player owns.
 */
#pragma once

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/Nullable.h"

namespace ebrin {

/// Indexes a player's amounts.
enum class eCurrency : std::int32_t { CrystalCoin, Honor, Achievement, TovraCoin, Max };

enum class eCurrencyType : std::uint8_t { Currency, Item };

/// What a price is paid in.
struct ScriptableCurrency {
    // Decides how m_Value is read: 1 means Honor for Currency, but the item with id 1 for Item.
    eCurrencyType m_Type = eCurrencyType::Currency;
    /// An eCurrency or an item id.
    std::uint16_t m_Value = 0;
    NullableString m_Symbole;
    FIELDS(ScriptableCurrency, m_Type, m_Value, m_Symbole)

    static ScriptableCurrency Of(eCurrency currency) { return {.m_Value = static_cast<std::uint16_t>(currency)}; }

    // The symbol is left out, so two records that differ only in m_Symbole count as the same means
    // of payment.
    bool operator==(const ScriptableCurrency& other) const {
        return m_Type == other.m_Type && m_Value == other.m_Value;
    }
};

struct Currency {
    // Indexed by eCurrency, so the TovraCoin amount is entry 3 and the array needs at least four
    // entries.
    NullableArray<std::uint32_t> m_Currency;
    FIELDS(Currency, m_Currency)

    std::uint32_t GetCurrency(eCurrency currency) const { return m_Currency.at(static_cast<std::size_t>(currency)); }
    // Owning exactly the amount is enough.
    bool HasEnoughtCurrency(eCurrency currency, std::uint32_t amount) const { return GetCurrency(currency) >= amount; }
};

}  // namespace ebrin
