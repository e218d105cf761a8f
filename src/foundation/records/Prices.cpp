/*
 * Multiplies price lists by an amount and looks up the price in one currency. The overloads for
 * eCurrency wrap it in a ScriptableCurrency and call the general version, so one comparison
 * decides every match.
 */
#include "foundation/records/Prices.h"

#include <algorithm>

namespace ebrin {

namespace {

// The pointer leads into the caller's list and is valid only while that list lives unchanged.
const ItemPrice* FindPrice(const ItemPrices& prices, const ScriptableCurrency& currency) {
    const auto found = std::ranges::find(prices.m_Prices, currency, &ItemPrice::m_ScriptableCurrency);
    return found == prices.m_Prices.end() ? nullptr : &*found;
}

}  // namespace

ItemPrices ItemPrices::GetPricesForAmout(std::uint16_t amount) const {
    // Works on a copy, so the unit prices stay as they were.
    std::vector<ItemPrice> totals = m_Prices;
    // The cut wraps round: 300 * 250 = 75000 becomes 75000 - 65536 = 9464.
    for (ItemPrice& total : totals) total.m_Price = static_cast<std::uint16_t>(total.m_Price * amount);
    return {std::move(totals)};
}

ItemPrices ItemPrices::GetPricesForAmout(std::uint16_t amount, const ScriptableCurrency& currency) const {
    ItemPrices totals = GetPricesForAmout(amount);
    for (ItemPrice& total : totals.m_Prices) {
        // Blanking instead of erasing keeps each price at its index.
        if (total.m_ScriptableCurrency != currency) total = {};
    }
    return totals;
}

ItemPrices ItemPrices::GetPricesForAmout(std::uint16_t amount, eCurrency currency) const {
    return GetPricesForAmout(amount, ScriptableCurrency::Of(currency));
}

std::uint32_t ItemPrices::GetPriceForScriptableCurrency(const ScriptableCurrency& currency) const {
    const ItemPrice* price = FindPrice(*this, currency);
    // A listed price of 0 gives the same answer as no price; HasCurrency tells them apart.
    return price ? price->m_Price : 0;
}

std::uint32_t ItemPrices::GetPriceForCurrency(eCurrency currency) const {
    return GetPriceForScriptableCurrency(ScriptableCurrency::Of(currency));
}

bool ItemPrices::HasCurrency(eCurrency currency) const {
    return FindPrice(*this, ScriptableCurrency::Of(currency)) != nullptr;
}

ItemShop ItemShop::Of(const Item& item, const ScriptableCurrency& currency) {
    return {.m_Item = item, .m_ScriptableCurrency = currency, .m_Slot = static_cast<std::uint32_t>(item.m_Slot)};
}

}  // namespace ebrin
