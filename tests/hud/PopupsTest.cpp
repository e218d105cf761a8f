/*
 * Drives the message popup, the popup that asks for a name and a chain of popup windows through
 * their own calls, clicks, typing and simulated time. Most tests load the packed interface first,
 * because that is what fills the popup links in UIUtils. The chain test builds its own small scene
 * instead. PopupCaller takes the place of the objects that the popups report to or ask.
 */
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "hud/popups/UIActionByNamePopup.h"
#include "hud/popups/UIPopup.h"
#include "hud/popups/UIPopupWindow.h"
#include "hud/registry/UIUtils.h"
#include "net/lobby/LobbyNetworkManager.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

// Writes down the name popup's answers in the order they come, and tells the popup chain whether
// the recap is premium.
class PopupCaller : public Component, public IUIActionByName, public IDungeonRecap {
public:
    COMPONENT(PopupCaller, Component, m_IsPremium)

    void FunctionOnAccept(const std::string& name) override { m_Answers += name + ';'; }
    void FunctionOnCancel() override { m_Answers += "cancelled;"; }
    bool IsPremium() const override { return m_IsPremium; }

    std::string m_Answers;
    bool m_IsPremium = false;
};

REGISTER_COMPONENT(PopupCaller);

using PopupsTest = UiTest;

TEST_F(PopupsTest, ATimedMessageRestartsTheTimerAndAnUntimedOneInheritsIt) {
    m_Packed.LoadInterface();
    UIPopup& popup = *UIUtils::m_UIPopup;
    popup.ShowPanelWithoutButton("first", 3);
    RunFor(1);
    popup.ShowPanelWithoutButton("second", 3);
    // Now at 3.5 seconds: the first message's time would have ended at 3, but the second restarted
    // it at 1 and so runs until 4.
    RunFor(2.5);
    // A negative duration sets no time of its own, so the half second that is left still counts:
    // the panel is up at 3.7 seconds and gone by 4.2.
    popup.ShowPanelWithoutButton("third", -1);
    RunFor(0.2);
    EXPECT_TRUE(popup.m_PanelWithOutButton->IsActive());
    RunFor(0.5);
    EXPECT_FALSE(popup.m_PanelWithOutButton->IsActive());
}

TEST_F(PopupsTest, ShowsAnErrorOfTheLobbyLinkThatComesBeforeTheRestOfTheInterfaceIsBuilt) {
    // The link starts with the front screens, and may fail at once.
    const Subscription early = World::Current().Scenes().m_SceneLoaded.Subscribe(
        [](const Scene&, LoadMode) { LobbyNetworkManager::ShowPopUp("The lobby is closed", false); });
    // The subscription has to exist before this call, since the message is sent from within the
    // loading.
    m_Packed.LoadInterface();
    const UIPopup& popup = *UIUtils::m_UIPopup;
    EXPECT_TRUE(popup.m_PanelWithButton->IsActive());
    EXPECT_EQ(Named<Text>("message_text")->GetText(), "The lobby is closed");
}

TEST_F(PopupsTest, AMessageLongerThanTheWindowLeavesItsButtonOnTheScreen) {
    m_Packed.LoadInterface();
    UIPopup& popup = *UIUtils::m_UIPopup;
    popup.ShowPanelWithButton(std::string(6000, 'W'), InterfaceSfxType::ServerAnnounce);
    // The layout needs a frame with the new text before its rectangles mean anything.
    RunFrames(1);
    const Rect screen = UiRect::Of(*popup.m_PanelWithButton).WorldRect();
    SceneObject& ok = *popup.m_PanelWithButton->FindDescendant("ok");
    const Rect button = UiRect::Of(ok).WorldRect();
    // Both corners inside the panel mean that the whole button is inside.
    EXPECT_TRUE(screen.Contains(button.m_Min) && screen.Contains(button.m_Max));
    Click(ok);
    EXPECT_FALSE(popup.m_PanelWithButton->IsActive());
}

// A message read to its end and then replaced, or closed and followed by another, starts the next at its top.
TEST_F(PopupsTest, AMessageIsShownFromItsBeginningAfterAnotherWasScrolled) {
    m_Packed.LoadInterface();
    UIPopup& popup = *UIUtils::m_UIPopup;
    const std::string longer(6000, 'W');
    popup.ShowPanelWithButton(longer, InterfaceSfxType::ServerAnnounce);
    RunFrames(1);
    const Ref<ScrollView> view = Named<ScrollView>("message_scroll");
    // The wheel acts on what lies under the pointer, so the pointer is moved here before each
    // turn.
    const Vec2 centre = CenterOf(view->Object());
    for (const bool closed : {false, true}) {
        Send({InputEvent::MouseMove(centre), InputEvent::Wheel({0, -400})});
        // Position 0 is the end of the text and 1 its top. Without this check the test would also
        // pass for a view that never scrolled.
        ASSERT_EQ(view->VerticalPosition(), 0);
        if (closed) Click(*popup.m_PanelWithButton->FindDescendant("ok"));
        popup.ShowPanelWithButton(longer, InterfaceSfxType::Error);
        RunFrames(1);
        EXPECT_EQ(view->VerticalPosition(), 1) << (closed ? "after closing" : "replaced");
    }
}

TEST_F(PopupsTest, TheNamePopupAnswersItsCallerAndForgetsTheName) {
    m_Packed.LoadInterface();
    const Ref<PopupCaller> caller = SceneObject::Create("caller")->AddComponent<PopupCaller>();
    UIActionByNamePopup& popup = *UIUtils::m_UIActionByNamePopup;
    // Each round opens the popup anew and types without clearing the field, so a name left over
    // from the round before would show up in the next answer.
    const auto answer = [&](const std::string& typed, const char* button) {
        popup.Show(caller.Get(), "Who?", "Invite", "Cancel");
        Click(*popup.Object().FindDescendant("name"));
        Type(typed);
        Click(*popup.Object().FindDescendant(button));
        EXPECT_FALSE(popup.m_Panel->IsActive());
    };
    answer("Ash", "cancel");
    answer("Birch", "validate");
    // The cancelled name must leave no trace: a popup that kept it would answer with both names
    // run together.
    EXPECT_EQ(caller->m_Answers, "cancelled;Birch;");
}

TEST_F(PopupsTest, AChainSkipsWhatIsOnlyForAPremiumRecap) {
    for (const bool premium : {false, true}) {
        // Three windows in a row, each its own panel: the first leads to the bonus, the bonus to
        // the last. Only the first starts active, and the bonus is reserved for a premium recap.
        const Ref<SceneObject> chain = Spawn(R"(<object id="end"><PopupCaller/>
            <object><UIPopupWindow m_Panel="." m_TriggerNextPopup="#bonus" m_UIDungeonEnd="#end"/></object>
            <object id="bonus" active="false"><UIPopupWindow m_Panel="." m_TriggerNextPopup="#last" m_OnlyIfPrenium="true"/></object>
            <object id="last" active="false"><UIPopupWindow m_Panel="."/></object>
        </object>)");
        chain->GetComponent<PopupCaller>()->m_IsPremium = premium;
        // Ending the first window opens the bonus for a premium recap. Otherwise the chain passes
        // over the bonus and opens the last window, so just one of the two is active.
        chain->GetComponentInChildren<UIPopupWindow>()->EndPanel();
        EXPECT_FALSE(chain->Child(0)->IsActive());
        EXPECT_EQ(chain->Child(1)->IsActive(), premium);
        EXPECT_EQ(chain->Child(2)->IsActive(), !premium);
    }
}

}  // namespace

}  // namespace ebrin
