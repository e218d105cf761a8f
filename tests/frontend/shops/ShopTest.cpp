/*
 * Opens the shop with made-up wares and checks amounts, totals and the commands of a deal. The
 * hero starts with 105 coins, seven of item 30 and five of item 31, and the expected limits follow
 * from these. Open sends the lists to buy and to sell, and Deal goes through the summary as a
 * player would.
 */
#include "engine/ui/graphics/Text.h"
#include "frontend/shop/UIShop.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

class ShopTest : public HudTest {
protected:
    ShopTest() {
        m_Packed.LoadCatalogues();
        m_Packed.LoadInterface();
        m_Server = SpawnHero([](Player& hero) {
                       hero.Currencies().Set(0, 105);
                       hero.m_Inventory.Add(MakeItem(30, 30, 7));
                       hero.m_Inventory.Add(MakeItem(31, 31, 5));
                   }).m_Server;
    }

    static ItemShop Ware(std::uint32_t price, const ScriptableCurrency& currency = {}, Item item = MakeItem(20, 0)) {
        item.m_ItemVisualId = item.m_Id;
        item.m_Flags = eItemFlags::Sellable;
        ItemShop entry = ItemShop::Of(item, currency);
        entry.m_Price.m_Prices = {ItemPrice{currency, price}};
        return entry;
    }

    void Open(const NullableArray<ItemShop>& shop, const NullableArray<ItemShop>& sell = {}) {
        m_Server->TargetSendShop(1, 0, shop, sell);
        Sync();
    }

    static UIShop& Shop() { return *UIUtils::m_UIShop; }
    static std::string TextOf(std::string_view field) {
        return static_cast<Text*>(Shop().ReferencesIn(field).at(0).Target())->GetText();
    }

    // Confirms just when the summary has opened. An empty result therefore means that no deal was
    // offered or that the confirmation sent nothing.
    Commands Deal() {
        Shop().ShowAcceptPanel();
        if (Named("deal")->IsActive()) Shop().ConfirmDeal();
        return TakeCommands();
    }

    Ref<Player> m_Server;
};

TEST_F(ShopTest, MinusFromOneGoesToTheMostThatCanBePaidFor) {
    const struct {
        ItemShop m_Ware;
        const char* m_Amount;
        // The last byte is the amount doubled, in hexadecimal: 105 coins at 10 pay for 10, sent as
        // 14. A free ware stops at 99, sent as c6. Seven of item 30 at 2 apiece pay for 3, sent as
        // 06. A price of 106, or one in a currency the hero lacks, gives 0 and no command.
        Commands m_Sent;
    } cases[] = {{Ware(10), "x10", {"CmdNpcBuyItem 0014"}},
                 {Ware(0), "x99", {"CmdNpcBuyItem 00c6"}},
                 {Ware(106), "x0", {}},
                 {Ware(2, {eCurrencyType::Item, 30}), "x3", {"CmdNpcBuyItem 0006"}},
                 {Ware(1, {eCurrencyType::Currency, 4000}), "x0", {}}};
    for (const auto& [ware, amount, sent] : cases) {
        Open({ware});
        Shop().SubAmount();
        EXPECT_EQ(TextOf("m_AmountText"), amount);
        EXPECT_EQ(Deal(), sent) << amount;
    }
}

TEST_F(ShopTest, ATotalBeyondThirtyTwoBitsIsNotFree) {
    // Two of these cost 4294967296, which is 2 to the power of 32 and would wrap to 0 in 32 bits.
    Open({Ware(0x80000000)});
    Shop().AddAmount();
    EXPECT_EQ(TextOf("m_TotalPrice"), "4294967296");
    EXPECT_EQ(Deal(), Commands{});
}

TEST_F(ShopTest, SelectsOnlyAmongTheEntriesShown) {
    Open({}, {});
    Shop().ShowSell();
    Shop().SubAmount();
    EXPECT_EQ(Deal(), Commands{});

    // The first page is filled with entries of item id 0, and the one real ware falls on the
    // second. Nothing on the page shown can be selected, so nothing may be dealt.
    std::vector<ItemShop> wares(UIShop::m_BagSize, Ware(1, {}, MakeItem(0, 0)));
    wares.push_back(Ware(1));
    Open(wares, wares);
    EXPECT_EQ(TextOf("m_Pagination"), "1/2");
    EXPECT_EQ(Deal(), Commands{});
}

TEST_F(ShopTest, NeverSellsWhatTheSummaryDidNotShow) {
    const ItemShop ore = Ware(1, {}, MakeItem(30, 30, 7));
    const ItemShop herbs = Ware(1, {}, MakeItem(31, 31, 5));
    Open({}, {ore, herbs});
    Shop().ShowSell();
    Shop().ShowAcceptPanel();
    // The ore in the open summary is no longer for sale. The summary has to close, or confirming
    // it would sell the herbs that moved into its place.
    m_Server->TargetUpdateSale(NullableArray<ItemShop>{herbs});
    Sync();
    EXPECT_FALSE(Named("deal")->IsActive());

    Shop().SubAmount();
    // Minus goes from one round to all five herbs. The bytes 02 and 0a are 1 and 5 doubled: the
    // herbs' inventory slot and the amount.
    EXPECT_EQ(Deal(), Commands{"CmdNpcSellItem 020a"});
    Shop().AddAmount();
    EXPECT_EQ(TextOf("m_AmountText"), "x1");

    // Another item now lies in the slot that the herbs had, so the sale list no longer matches the
    // inventory.
    m_Server->m_Inventory.Set(1, MakeItem(20, 31));
    Sync();
    EXPECT_EQ(Deal(), Commands{});
}

}  // namespace
}  // namespace ebrin
