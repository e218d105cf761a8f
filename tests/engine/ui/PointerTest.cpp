/*
 * Sends simulated mouse and finger input to small UI scenes and checks which handlers and buttons
 * it reaches, and in what order. Probes append "name:event " to one journal shared by the whole
 * test program, and a test takes and empties it in one step, so an expectation covers only what
 * came since the last reading. Button clicks are counted apart from it, through a subscription
 * held by the fixture. Because the journal outlives a test, it is cleared on tear-down.
 */
#include <fmt/core.h>

#include "engine/scene/Register.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/EventSystem.h"
#include "engine/ui/pointer/PointerTrigger.h"
#include "engine/ui/widgets/Button.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

std::string pointerJournal;

/// Writes down what reaches it.
class PointerProbe : public Component, public PressHandler, public DragHandler, public DropHandler {
public:
    COMPONENT(PointerProbe, Component)
    HANDLERS(Note)

    void Note(const std::string& what) { pointerJournal += fmt::format("{}:{} ", Object().Name(), what); }

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnInitializePotentialDrag(const PointerEvent&) override { Note("potential"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    // The receiver's name is written first and the dragged object's after the dash, so "b:drop-a"
    // means that a was dropped on b.
    void OnDrop(const PointerEvent& event) override { Note("drop-" + event.m_Dragged->Name()); }
};

REGISTER_COMPONENT(PointerProbe);

class PointerTest : public UiTest {
protected:
    static std::string Journal() { return std::exchange(pointerJournal, {}); }

    // The callback captures the fixture, so the subscription is kept in a member. A second call
    // replaces the subscription but leaves the count as it stands.
    void CountClicks(std::string_view name) {
        m_Counting = Named<Button>(name)->m_OnClick.Subscribe([this] { ++m_Clicks; });
    }

    void TearDown() override { pointerJournal.clear(); }

    int m_Clicks = 0;
    Subscription m_Counting;
};

TEST_F(PointerTest, ADragGoesFromItsSourceToItsTargetInOrder) {
    Show(R"(<slot id="a" anchor="left"><PointerProbe/></slot><slot id="b" anchor="right"><PointerProbe/></slot>)");
    // The source hears that the pointer is up before the target hears of the drop, and the end of
    // the drag comes last.
    Drag(CenterOf(*Named("a")), CenterOf(*Named("b")));
    EXPECT_EQ(Journal(), "a:down a:potential a:begin a:drag a:up b:drop-a a:end ");

    // A move of 3 units is too short to start a drag, so after the potential drag there is neither
    // a begin nor a drop.
    Drag(CenterOf(*Named("a")), CenterOf(*Named("a")) + Vec2(3, 0));
    EXPECT_EQ(Journal(), "a:down a:potential a:up ");

    // Here the source is destroyed in the middle of its drag. The release must cope with that:
    // nothing is noted after the drag, not even a drop on b.
    PressAt(CenterOf(*Named("a")));
    Send({InputEvent::MouseMove(CenterOf(*Named("b")))});
    Named("a")->DestroyNow();
    Release();
    EXPECT_EQ(Journal(), "a:down a:potential a:begin a:drag ");
}

TEST_F(PointerTest, AClickSurvivesItsButtonBeingRebuiltAndKeepsTheScenesCalls) {
    Show(R"xml(<object id="p" size="1 1"><PointerProbe/></object>
               <button id="ok" anchor="center" click="PointerProbe.Note(scene)"/>)xml");
    const Ref<Button> button = Named<Button>("ok");
    const Ref<PointerProbe> probe = Named<PointerProbe>("p");
    const Subscription sound = Button::m_OnAnyClick.Subscribe([&](Ref<Button>) { probe->Note("sound"); });
    // Listeners are set under an owner. The one set below for the same probe takes this one's
    // place, which is why "old" is missing from the journal.
    button->m_OnClick.SetListener(probe.Get(), [&] { probe->Note("old"); });

    PressAt(CenterOf(button->Object()));
    // Between the press and the release the button is disabled, hidden for some frames and brought
    // back. The press must still belong to it when the release comes.
    button->SetEnabled(false);
    button->Object().SetActive(false);
    RunFrames();
    button->Object().SetActive(true);
    button->SetEnabled(true);
    // This listener replaces itself while it runs. It must still finish and note "new", while
    // "next" would need another click.
    button->m_OnClick.SetListener(probe.Get(), [&] {
        button->m_OnClick.SetListener(probe.Get(), [&] { probe->Note("next"); });
        probe->Note("new");
    });
    Release();
    // The signal of the class comes first, then the call wired in the markup, then the listener
    // set in code. Replacing listeners leaves the wired call alone.
    EXPECT_EQ(Journal(), "p:sound p:scene p:new ");
}

TEST_F(PointerTest, AClickNeedsAUsableButtonUnderBothThePressAndTheRelease) {
    Show(R"(<button id="ok" anchor="center"/><dimmer id="dimmer"/>)");
    CountClicks("ok");
    const Vec2 center = CenterOf(*Named("ok"));

    // The dimmer takes this press, and is gone by the release. Only the release is over the
    // button, so it is no click; the drag after it is the reverse case, pressed on the button and
    // released away from it.
    PressAt(center);
    Named("dimmer")->SetActive(false);
    Release();
    Drag(center, {5, 5});
    // The press and the release are both over the button, but with another mouse button, which
    // does not click.
    Send({InputEvent::MouseMove(center), InputEvent::KeyDown(KeyCode::Mouse1), InputEvent::KeyUp(KeyCode::Mouse1)});
    Named<Button>("ok")->SetInteractable(false);
    Click(*Named("ok"));
    EXPECT_EQ(m_Clicks, 0);
    // A button that cannot be used still counts as UI under the pointer.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi());

    Named<Button>("ok")->SetInteractable(true);
    Click(*Named("ok"));
    EXPECT_EQ(m_Clicks, 1);
    PressAt({5, 5});
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi());
}

TEST_F(PointerTest, ALiftedObjectTakesThePointerOnlyWhenItSaysSo) {
    Show(R"(<button id="ok" anchor="center"/><dimmer id="dimmer"/>)");
    SceneObject& button = *Named("ok");
    const auto reached = [&] { return Canvas::ObjectAt(CenterOf(button))->Name(); };

    // Lowering an object that was not lifted must do no harm.
    Canvas::Lower(button);
    Canvas::Lift(button, 3, false);
    EXPECT_EQ(reached(), "dimmer");
    Canvas::Lower(button);
    // Lifting twice in the same way counts as one lift: the single Lower below puts the button
    // back under the dimmer.
    Canvas::Lift(button, 2, true);
    Canvas::Lift(button, 2, true);
    RunFrames();
    EXPECT_EQ(reached(), "ok");
    Canvas::Lower(button);
    EXPECT_EQ(reached(), "dimmer");
}

TEST_F(PointerTest, OneFingerClicksWhileAnotherDrags) {
    Show(R"(<slot id="stick" anchor="left"><PointerProbe/></slot><button id="ok" anchor="right"/>)");
    CountClicks("ok");
    const Vec2 button = CenterOf(*Named("ok"));
    Send({InputEvent::FingerDown(4, CenterOf(*Named("stick")))});
    // Finger 4 is now dragging away from the UI while finger 7 presses the button. Each finger has
    // its own answer to whether it is over the UI.
    Send({InputEvent::FingerMove(4, {300, 300}), InputEvent::FingerDown(7, button)});
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(7));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(4));
    Send({InputEvent::FingerUp(7, button)});
    EXPECT_EQ(m_Clicks, 1);

    // Finger 4 is lifted over the button but was pressed on the stick, so the count stays at 1.
    // Afterwards no hover may be left on the button.
    Send({InputEvent::FingerUp(4, button)});
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(Journal(), "stick:down stick:potential stick:begin stick:drag stick:drag stick:up stick:end ");
    EXPECT_FALSE(EventSystem::Current().IsHovered(*Named("ok")));
}

// The trigger's object fills the button and lies above it, yet has only enter and exit wired. The
// click must therefore pass it by and reach the button, while the probe, set apart at the top,
// receives the two wired calls.
TEST_F(PointerTest, ATriggerTakesOnlyTheEventsThatAreWired) {
    Show(R"xml(<object id="p" anchor="top" size="1 1"><PointerProbe/></object>
               <button id="ok" anchor="center">
                 <object anchor="fill"><PointerTrigger onEnter="PointerProbe.Note(in)" onExit="PointerProbe.Note(out)"/></object>
               </button>)xml");
    CountClicks("ok");
    Click(*Named("ok"));
    Send({InputEvent::MouseMove({5, 5})});
    EXPECT_EQ(Journal(), "p:in p:out ");
    EXPECT_EQ(m_Clicks, 1);
}

}  // namespace
}  // namespace ebrin
