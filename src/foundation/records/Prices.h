#pragma once

#include <cstdint>

#include "foundation/records/Currency.h"
#include "foundation/records/Item.h"

namespace ebrin {

struct ItemPrice {
    ScriptableCurrency m_ScriptableCurrency;
    std::uint32_t m_Price = 0;
    FIELDS(ItemPrice, m_ScriptableCurrency, m_Price)
};

struct ItemPrices {
    NullableArray<ItemPrice> m_Prices;
    FIELDS(ItemPrices, m_Prices)

    /// Each total is cut to 16 bits.
    ItemPrices GetPricesForAmout(std::uint16_t amount) const;
    /// The list keeps its length: prices in another currency become empty entries.
    ItemPrices GetPricesForAmout(std::uint16_t amount, const ScriptableCurrency& currency) const;
    ItemPrices GetPricesForAmout(std::uint16_t amount, eCurrency currency) const;

    /// 0 when there is no price in that currency.
    std::uint32_t GetPriceForScriptableCurrency(const ScriptableCurrency& currency) const;
    std::uint32_t GetPriceForCurrency(eCurrency currency) const;
    bool HasCurrency(eCurrency currency) const;
};

struct ItemShop {
    ItemPrices m_Price;
    Item m_Item;
    /// The currency that this entry is sold for.
    ScriptableCurrency m_ScriptableCurrency;
    std::uint32_t m_Slot = 0;
    FIELDS(ItemShop, m_Price, m_Item, m_ScriptableCurrency, m_Slot)

    /// An entry in the item's own slot, with no price yet.
    static ItemShop Of(const Item& item, const ScriptableCurrency& currency);

    std::uint32_t GetPriceOfCurrency() const { return m_Price.GetPriceForScriptableCurrency(m_ScriptableCurrency); }
};

}  // namespace ebrin
