/*
 * Shows small gossip pages in the dialogue window and checks which options can be chosen, what
 * they send and when the window closes. Offer builds a page with a single option, Option finds its
 * row, and a test emits the button's click itself, without a pointer. The hero starts with 5000 of
 * currency 0 and targets a second player as the speaker. That target matters beyond the setup,
 * because the dialogue closes when it is lost.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "hud/dialogue/UIGossip.h"
#include "hud/dialogue/UINpcButtonSlotGeneral.h"
#include "hud/registry/UIUtils.h"
#include "tests/support/HudTest.h"

namespace ebrin {
namespace {

using enum NPCMenuButtons;

class DialogueTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The interface has to be loaded before Window is used, since that reads the gossip window
        // from UIUtils without a null check.
        m_Packed.LoadInterface();
        const auto hero = SpawnHero([](Player& player) { player.Currencies().Set(0, 5000); });
        m_Speaker = SpawnOtherPlayer(2).m_Client;
        hero.m_Client->target = m_Speaker;
        m_Hero = hero.m_Client;
    }

    static UIGossip& Window() { return *UIUtils::m_UIGossip; }
    // Looks the row up again on each call, so it follows whatever the latest Show has built. It
    // needs at least one option on the page.
    static UINpcButtonSlotGeneral& Option() {
        return *Window().m_ContentOptions->Child(0)->GetComponent<UINpcButtonSlotGeneral>();
    }
    // The page values and the option's own value are separate: prices and destinations go into the
    // first, a skin number into the second.
    static void Offer(NPCMenuButtons kind, std::vector<std::int32_t> pageValues = {}, std::int32_t value = 0) {
        Window().Show(
            {{.m_Datas = std::move(pageValues), .m_GossipButtonOptions = {{.m_Type = kind, .m_Datas = {value}}}}}, 0);
    }

    Ref<Player> m_Hero;
    Ref<Player> m_Speaker;
};

TEST_F(DialogueTest, ServicesAreOfferedToThoseWhoCanPay) {
    // Each case gives a kind, a price and whether the hero can choose it. A price of 0 blocks
    // Repairer and CreateGuild but not Teleport or Hairdresser. 5000 is just affordable and 5001
    // is not.
    const std::tuple<NPCMenuButtons, int, bool> cases[] = {
        {Repairer, 0, false},   {CreateGuild, 0, false},  {Teleport, 0, true},        {Hairdresser, 0, true},
        {Repairer, 5000, true}, {Teleport, 70000, false}, {CreateGuild, 5001, false}, {Repairer, -1, true}};
    for (const auto& [kind, price, isOffered] : cases) {
        Offer(kind, {price});
        EXPECT_EQ(Option().m_Button->IsEnabled(), isOffered) << EnumName(kind) << " " << price;
        EXPECT_NE(Option().m_Disable->IsActive(), isOffered);
    }
    // 70000 does not fit in 16 bits. Cut down it would be 4464, which the hero could pay, so both
    // the case above and this text need the full number.
    Offer(Teleport, {70000});
    const auto texts = Window().m_Panel->GetComponentsInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->GetText() == "70000CC"; }));
}

TEST_F(DialogueTest, OptionsSendTheirCommandsAndReadMissingValuesAsZero) {
    const auto choose = [&](NPCMenuButtons kind, std::vector<std::int32_t> pageValues, std::int32_t value = 0) {
        Offer(kind, std::move(pageValues), value);
        Option().m_Button->m_OnClick.Emit();
        return TakeCommands();
    };
    // The first page value is not sent. 2 travels as 0200, 3 as 06 and -1 as 01; with an empty
    // page all of them become zero.
    EXPECT_EQ(choose(Teleport, {0, 2, 3, -1}), Commands{"CmdGossipTeleport 02000601"});
    EXPECT_EQ(choose(Teleport, {}), Commands{"CmdGossipTeleport 00000000"});
    EXPECT_EQ(choose(SwapSkin, {}, 7), Commands{"CmdGossipSwapSkin 0700"});
    EXPECT_EQ(choose(OutOfInstance, {}), Commands{"CmdGossipOutOfInstance"});
    EXPECT_TRUE(Window().IsShown());
    // The at call throws when nothing was sent, which fails the test instead of reading past the
    // end.
    EXPECT_TRUE(choose(TradeInvitePlayer, {}).at(0).starts_with("CmdTradeRequestSend"));
    EXPECT_TRUE(choose(AddFriendPlayer, {}).at(0).starts_with("CmdAddFriend"));
    EXPECT_FALSE(Window().IsShown());
}

TEST_F(DialogueTest, APageThatIsNotThereHidesTheWindow) {
    // The option names no page to link to, so choosing it has nowhere to go and closes the window.
    // An empty page list does the same.
    Offer(SubGossip);
    ASSERT_TRUE(Window().IsShown());
    Option().m_Button->m_OnClick.Emit();
    EXPECT_FALSE(Window().IsShown());

    Offer(Shop);
    Window().Show({}, 0);
    EXPECT_FALSE(Window().IsShown());
}

TEST_F(DialogueTest, ASubDialogueWearsTheIconOfWhereItLeads) {
    const auto isShown = [](std::string_view icon) { return Option().Object().FindDescendant(icon)->IsActive(); };
    // The icon comes from the page behind the link. Page 1 begins with a closing option, which
    // must be passed over to reach QuestGiver; without a link the icon falls back to talk.
    Window().Show({{.m_GossipButtonOptions = {{.m_Type = SubGossip, .m_LinkingGossipIndex = 1}}},
                   {.m_GossipButtonOptions = {{.m_Type = CloseActualGossip}, {.m_Type = QuestGiver}}}},
                  0);
    EXPECT_TRUE(isShown("quest"));
    EXPECT_FALSE(isShown("talk"));

    Window().Show({{.m_GossipButtonOptions = {{.m_Type = SubGossip}}}}, 0);
    EXPECT_TRUE(isShown("talk"));
    EXPECT_FALSE(isShown("quest"));
}

TEST_F(DialogueTest, ARefusedGuildInvitationLeavesItsButtonUsable) {
    Offer(AddGuildPlayer);
    EXPECT_FALSE(Option().m_Button->IsInteractable());
    // The block from the previous offer must not carry over to the next option shown.
    Offer(Shop);
    EXPECT_TRUE(Option().m_Button->IsInteractable());
}

TEST_F(DialogueTest, LosingTheSpeakerEndsADialogueButNotTheOptions) {
    Offer(Shop);
    m_Hero->target = nullptr;
    RunFrames(1);
    EXPECT_FALSE(Window().IsShown());

    // ShowOptions runs without a speaker, so the check that closed the dialogue a frame ago must
    // not touch it.
    Window().ShowOptions();
    RunFrames(1);
    EXPECT_TRUE(Window().IsShown());
}

}  // namespace
}  // namespace ebrin
