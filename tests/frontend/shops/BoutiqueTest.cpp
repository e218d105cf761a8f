/*
 * Exercises the boutique from the catalogue's arrival to the thanks for a purchase. Answer plays
 * the server's catalogue, which has to arrive before items can be bought. A purchase has no
 * success message here: the tests lower the hero's balance and expect the window to take that as
 * the sign, while refusals come as calls of their own. The remaining tests cover the banners, the
 * confirmation and the way from the thanks to the bag.
 */
#include "frontend/boutique/UIBoutique.h"
#include "frontend/boutique/UIResumeBuy.h"
#include "frontend/boutique/UISlotBoutique.h"
#include "hud/bag/UIBag.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

class BoutiqueTest : public HudTest {
protected:
    BoutiqueTest() {
        m_Packed.LoadInterface();
        m_Server = SpawnHero().m_Server;
    }

    void Answer(bool boughtStarterPack) {
        // Item 1 is a pet and is thanked for on the "delivered" panel; item 2 keeps the default
        // type and gets "collected". The tests tell the purchases apart by these panels.
        m_Server->TargetSendBoutiqueItemsList(
            NullableArray<BoutiqueItem>{{.m_Id = 1, .m_TypeItem = eTypeItemBoutique::Pet, .m_IsAccueil = 1},
                                        {.m_Id = 2, .m_IsAccueil = 1}},
            boughtStarterPack);
        Sync();
    }

    static UIBoutique& Boutique() { return *UIUtils::m_UIBoutique; }
    // Gives the index of the first active banner, or the number of banners if none is active.
    static int Banner() {
        const std::vector<AnyRef> banners = Boutique().ReferencesIn("m_Slider");
        const auto shown = std::ranges::find_if(
            banners, [](const AnyRef& banner) { return static_cast<SceneObject*>(banner.Target())->IsActive(); });
        return static_cast<int>(shown - banners.begin());
    }

    Ref<Player> m_Server;
};

TEST_F(BoutiqueTest, BannersFollowTheStarterPackAndWaitAfterAClick) {
    // The flag changes both ways, so banner 0 must come back for a player without the pack as well
    // as vanish for one who has it.
    for (const bool bought : {true, false, true}) {
        Answer(bought);
        EXPECT_EQ(Banner(), bought ? 1 : 0);
    }
    // Two steps lead from banner 1 to 3, the last. It is still there after 5.5 seconds, which is
    // longer than the usual turn of about five. The slider then starts over at 1, since 0 is left
    // out once the pack is bought.
    Boutique().NextSlide(false);
    Boutique().NextSlide(false);
    RunFor(5.5);
    EXPECT_EQ(Banner(), 3);
    RunFor(1);
    EXPECT_EQ(Banner(), 1);
    RunFor(5);
    EXPECT_EQ(Banner(), 2);
}

TEST_F(BoutiqueTest, NothingCanBeChosenBehindTheQuestion) {
    Answer(false);
    Click(*Named("featured1"));
    Boutique().m_FinalScreen->OpenConfirmation();
    // The tab lies behind the open question, so this click must neither close it nor change what
    // FinalBuy orders.
    Click(*Named("pets_tab"));
    EXPECT_TRUE(Boutique().m_FinalScreen->Object().IsActive());
    Boutique().m_FinalScreen->FinalBuy();
    EXPECT_EQ(TakeCommands(), Commands{"CmdBuyBoutiqueItem 02"});
}

TEST_F(BoutiqueTest, ASlotThatTheCatalogueLacksOpensNoSummary) {
    Answer(false);
    // The pack's slot is on view, but the answer listed just items 1 and 2, so Buy finds no entry
    // to sum up.
    Boutique().ShowStarterPack();
    RunFrames(2);
    Named<UISlotBoutique>("pack")->Buy();
    EXPECT_FALSE(Boutique().m_FinalScreen->Object().IsActive());
}

TEST_F(BoutiqueTest, TheThanksLeadToTheDeliveries) {
    UIUtils::m_UIFullMenu->ShowMenu(eMenuType::Boutique);
    RunFrames(3);
    EXPECT_TRUE(UIUtils::m_UIFullMenu->m_Panel->IsActive()) << "while the catalogue is on its way";
    Answer(false);

    Boutique().ShowFinalScreenBuy(2, false);
    EXPECT_TRUE(Named("collected")->IsActive());
    Boutique().HideEndPanel();
    Boutique().ShowFinalScreenBuy(1, false);
    Click(*Named("collect"));
    EXPECT_FALSE(Boutique().IsShown());
    EXPECT_FALSE(Named("delivered")->IsActive());
    EXPECT_TRUE(UIUtils::m_BagPanel->IsShown());
}

TEST_F(BoutiqueTest, OnlyAFallOfTheBalanceAfterABuyIsThankedFor) {
    const auto balance = [this](std::uint32_t coins) {
        m_Server->Currencies().Set(ToUnderlying(eCurrency::TovraCoin), coins);
        Sync();
    };
    balance(300);
    Answer(false);
    Boutique().Buy(1, false);
    m_Server->TargetShowNotEnoughTovraCoins();
    Sync();
    // The refusal has used up the purchase, so this fall from 300 to 200 belongs to none.
    balance(200);
    EXPECT_FALSE(Named("delivered")->IsActive()) << "after a refusal";

    Boutique().Buy(1, false);
    // A rise from 200 to 250 leaves the purchase waiting, and the fall to 100 then completes it.
    balance(250);
    EXPECT_FALSE(Named("delivered")->IsActive()) << "after a rise";
    balance(100);
    EXPECT_TRUE(Named("delivered")->IsActive());
}

TEST_F(BoutiqueTest, ARefusalThatComesAfterTheMenuClosedIsNotShownWhenItOpensAgain) {
    UIUtils::m_UIFullMenu->ShowMenu(eMenuType::Boutique);
    Answer(false);
    // Two purchases are under way, so that both refusals below have one to answer.
    Boutique().Buy(1, false);
    Boutique().Buy(1, false);
    UIUtils::m_UIFullMenu->Hide();
    m_Server->TargetShowNotEnoughTovraCoins();
    m_Server->TargetShowServerError();
    Sync();
    UIUtils::m_UIFullMenu->ShowMenu(eMenuType::Boutique);
    Answer(false);
    EXPECT_FALSE(Named("too_poor")->IsActive());
    EXPECT_FALSE(Named("failure")->IsActive());
}

// The server answers the purchases in the order sent: the first fall is the first purchase's, the refusal the second's.
TEST_F(BoutiqueTest, TwoQuickPurchasesAreThankedForAndRefusedInTheirOrder) {
    m_Server->Currencies().Set(ToUnderlying(eCurrency::TovraCoin), 300);
    Sync();
    Answer(false);
    Boutique().Buy(2, false);
    Boutique().Buy(1, false);
    // The fall and the refusal arrive in one Sync. Were the refusal matched first, it would take
    // item 2 off the queue, and the fall would then give thanks for item 1.
    m_Server->Currencies().Set(ToUnderlying(eCurrency::TovraCoin), 20);
    m_Server->TargetShowNotEnoughTovraCoins();
    Sync();
    EXPECT_TRUE(Named("collected")->IsActive());
    EXPECT_FALSE(Named("delivered")->IsActive()) << "for what was refused";
    EXPECT_TRUE(Named("too_poor")->IsActive());
}

}  // namespace
}  // namespace ebrin
