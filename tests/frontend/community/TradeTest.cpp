/*
 * Plays both sides of a trade against the trade window. The fixture keeps one trade record, which
 * tests change and send again through SendTrade, as a server would after a change of state. Coins
 * are changed by holding a button under a frozen clock or by typed text, and the resulting
 * commands are compared as text. The other tests cover item slots, the confirm button and the
 * closing of the window.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "frontend/trade/UITrade.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

using namespace std::chrono_literals;

class TradeWindow : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        m_Packed.LoadInterface();
        m_Server = SpawnHero([](Player& player) { player.Currencies().Set(0, 1000); }).m_Server;
        const Ref<Player> partner = SpawnOtherPlayer(2).m_Server;
        // The partner is the first trader, with 7 coins offered, and the hero the second, with
        // none. The hero's own side is therefore in the fields named Second.
        m_Trade = {partner->NetId(), eTradeState::Editing, {}, 7, m_Server->NetId(), eTradeState::Editing, {}, 0};
        m_Window = Named<UITrade>("Trade");
    }

    void SendTrade() {
        m_Server->TargetTradeSync(m_Trade);
        Sync();
    }

    Ref<SceneObject> Part(std::string_view name) const { return m_Window->Object().FindDescendant(name); }
    std::string CoinsOf(std::string_view side) const {
        return Part(side)->FindDescendant("coins")->GetComponent<Text>()->GetText();
    }

    /// What the counter shows after each of so many steps.
    std::vector<std::string> Hold(std::string_view button, int steps) {
        // The clock stands still except for the two seconds added per step, so the counts do not
        // depend on how fast the test runs. The frame after the press lets the button take it
        // before time moves on.
        WallClock::Freeze({});
        PressAt(CenterOf(*Part(button)));
        RunFrames(1);
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            WallClock::Freeze(WallClock::UtcNow() + 2s);
            RunFrames(1);
            shown.push_back(CoinsOf("own"));
        }
        Release();
        RunFrames(1);
        return shown;
    }

    Ref<Player> m_Server;
    TradeDatas m_Trade;
    Ref<UITrade> m_Window;
};

TEST_F(TradeWindow, CountsCoinsUpToTheBalanceOfThisTrade) {
    SendTrade();
    EXPECT_EQ(CoinsOf("partner"), "7");
    // The longer the button is held, the larger the step: 2, 3, 4, 6 and 8 coins add up to 23.
    EXPECT_EQ(Hold("more", 5), (Commands{"2", "5", "9", "15", "23"}));
    // The counts on the way are not sent; one command carries the final amount, hexadecimal 17 for
    // 23.
    EXPECT_EQ(TakeCommands(), (Commands{"CmdTradeAddCurrency", "CmdTradeChangeCC 17"}));
    EXPECT_EQ(Hold("less", 6).back(), "0");
    EXPECT_EQ(Hold("more", 20).back(), "1000");

    // The balance rises between two trades, so a limit kept from the first would stop the count at
    // 1000.
    m_Server->TargetCancelTrade();
    m_Server->Currencies().Set(0, 1200);
    SendTrade();
    EXPECT_EQ(Hold("more", 20).back(), "1200");
}

TEST_F(TradeWindow, KeepsATypedAmountWithinTheMeans) {
    m_Trade.m_SecondTraderCrystalCoins = 20;
    SendTrade();
    // A negative number and a word both count as zero. The last two are cut to one and the same
    // limit, even the one that does not fit 32 bits.
    for (const char* typed : {"-5", "lots", "1020", "9999999999"}) m_Window->OnChangedCCAmount(typed);
    const Commands sent = TakeCommands();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], "CmdTradeChangeCC 00");
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_EQ(sent[3], sent[2]);

    m_Window->OnFinishedChangedCCAmount("5000");
    EXPECT_EQ(Part("amount")->GetComponent<InputField>()->GetText(), "1000");
    EXPECT_EQ(TakeCommands(), Commands{"CmdTradeChangeCC 14"});
}

TEST_F(TradeWindow, TakesItemListsOfAnyLength) {
    const auto finishWith = [&](int items) {
        m_Trade.m_FirstTraderItems = std::vector(items, MakeItem(1, 30));
        m_Server->TargetFinishTrade(m_Trade);
        Sync();
        const auto slots = Part("finish")->GetComponentsInChildren<UIBagSlot>();
        return std::ranges::count_if(slots, [](const auto& slot) { return slot->item().m_Amount > 0; });
    };

    m_Trade.m_SecondTraderItems = std::vector(9, MakeItem(1, 30));
    SendTrade();
    // Nine items fill the offer, which gives -1. With two items, slots 0 and 1 are taken and 2 is
    // next.
    EXPECT_EQ(m_Window->NextAvalaibleSlot(), -1);
    m_Trade.m_SecondTraderItems.resize(2);
    SendTrade();
    EXPECT_EQ(m_Window->NextAvalaibleSlot(), 2);

    // The finish view shows six of the nine items and drops the rest. The single item sent next
    // must also clear the slots that the six had filled.
    EXPECT_EQ(finishWith(9), 6);
    EXPECT_EQ(finishWith(1), 1);
}

TEST_F(TradeWindow, OffersConfirmOnceBothHaveLocked) {
    using enum eTradeState;
    const std::tuple<eTradeState, eTradeState, bool> cases[] = {
        {Locked, Editing, false}, {Locked, Locked, true}, {Editing, Locked, false}, {Locked, Confirm, true}};
    // The hero's state comes first in a case but belongs to the second trader. A partner who has
    // already confirmed still counts as locked.
    for (const auto& [own, partners, offered] : cases) {
        m_Trade.m_SecondTraderState = own;
        m_Trade.m_FirstTraderState = partners;
        SendTrade();
        EXPECT_EQ(Part("confirm")->IsActive(), offered);
    }
}

TEST_F(TradeWindow, ClosesWithoutBothTraders) {
    for (std::uint32_t* trader : {&m_Trade.m_FirstTraderNetID, &m_Trade.m_SecondTraderNetID}) {
        SendTrade();
        ASSERT_TRUE(m_Window->IsShown());
        // The real id is kept and put back afterwards, so that the next round can open the window
        // again before it replaces the other trader.
        const std::uint32_t netId = std::exchange(*trader, 999);
        SendTrade();
        EXPECT_FALSE(m_Window->IsShown());
        *trader = netId;
    }

    SendTrade();
    Unspawn(m_Server);
    Sync();
    EXPECT_FALSE(m_Window->IsShown());
}

}  // namespace
}  // namespace ebrin
