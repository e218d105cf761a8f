/*
 * Builds widgets from markup, works them with simulated keys, clicks, wheel and drags, and checks
 * both their state and what their signals report. Reported values are gathered in vectors local to
 * each test, through subscriptions that the fixture holds until the test is over. Several
 * expectations rest on the geometry given in the markup, so a change of size there changes the
 * numbers below.
 */
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/EditableText.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

class WidgetsTest : public UiTest {
protected:
    // The held key goes down in one batch of input and up in a later one, so it is down during the
    // whole tap.
    void Chord(KeyCode held, KeyCode key) {
        Send({InputEvent::KeyDown(held)});
        Tap(key);
        Send({InputEvent::KeyUp(held)});
    }

    // The callback keeps a reference to the vector, so the vector must exist for as long as the
    // signal may still be sent.
    template <class T>
    void Record(Signal<T>& signal, std::vector<T>& values) {
        m_Recordings.push_back(signal.Subscribe([&values](const T& value) { values.push_back(value); }));
    }

    std::vector<Subscription> m_Recordings;
};

TEST_F(WidgetsTest, AFieldEditsByCharactersWithinItsLimit) {
    Show(R"(<field id="name" anchor="center" size="300 44" limit="6"/>)");
    const Ref<InputField> field = Named<InputField>("name");
    // The field has no focus yet, so this text must go nowhere.
    Type("unheard");
    Click(field->Object());
    // The tab is dropped, and the limit counts characters, not bytes: a, é, €, b, c and d make six
    // characters in nine bytes, and e and f no longer fit.
    Type("aé\t€bcdef");
    EXPECT_EQ(field->GetText(), "aé€bcd");

    // Home and Right put the caret behind the a, and Delete takes the é. Shift with Right selects
    // the €, which is cut, leaving "abcd". End and Backspace take the d, and the paste adds the €
    // behind "abc".
    Tap(KeyCode::Home);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Delete);
    Chord(KeyCode::LeftShift, KeyCode::RightArrow);
    Chord(KeyCode::LeftControl, KeyCode::X);
    Tap(KeyCode::End);
    Tap(KeyCode::Backspace);
    Chord(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "abc€");

    // The inner text is the value, and the caret is now in the middle of a character of it.
    field->InnerText()->SetText("a€€");
    // The caret stood at byte 6, the end of "abc€". In "a€€" the characters start at bytes 0, 1
    // and 4, so x goes in at 4, before the character the caret had fallen into.
    Type("x");
    EXPECT_EQ(field->GetText(), "a€x€");

    const Rect text = field->InnerText()->GetRect().WorldRect();
    // Dragging from the middle of the rect to its left edge selects the whole of this short text,
    // so z replaces all of it.
    Drag(text.Center(), {text.m_Min.x, text.Center().y});
    Type("z");
    EXPECT_EQ(field->GetText(), "z");
}

TEST_F(WidgetsTest, AFieldReportsChangesAndTheEndOfEditingOnce) {
    Show(R"(<field id="chat" anchor="center" size="300 44"/>)");
    const Ref<InputField> field = Named<InputField>("chat");
    std::vector<std::string> changes;
    Record(field->m_OnChange, changes);
    std::vector<bool> endedByReturn;
    // The handler asks for the key while it runs, which tells an end by Return from the other
    // ways. Its own SetText is a change too and adds the last entry of the changes.
    field->m_OnEndEdit.Connect(field.Get(), [&](const std::string&) {
        endedByReturn.push_back(Input::GetKeyDown(KeyCode::Return));
        field->SetText("");
    });

    field->SetText("h");
    // Setting the text it already has is not reported, so "h" appears once.
    field->SetText("h");
    field->Focus();
    Type("i");
    Tap(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", ""}));

    field->Focus();
    // A press elsewhere ends the editing, and so does hiding the field further down. The frames
    // run afterwards give a second report of the same end the time to show itself.
    PressAt({5, 5});
    field->Focus();
    field->Object().SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    RunFrames(2);
    EXPECT_EQ(endedByReturn, (std::vector{true, false, false}));
}

TEST_F(WidgetsTest, APasswordCannotBeCopiedAndBrokenTextDoesNoHarm) {
    Show(R"(<field id="secret" anchor="center" size="90 44" password="true"/>)");
    const Ref<InputField> field = Named<InputField>("secret");
    Clipboard::SetText("before");
    // These bytes are not valid UTF-8: continuation bytes with no start, a byte that UTF-8 does
    // not use, and a three-byte character cut short. The text is also too long for a field 90
    // wide, so drawing it has to scroll.
    field->SetText("\x80\x80p\xffss \xe2\x82 a long one that has to slide");
    field->Focus();
    Chord(KeyCode::LeftControl, KeyCode::A);
    Chord(KeyCode::LeftControl, KeyCode::C);
    // Copying from a password field leaves the clipboard as it was.
    EXPECT_EQ(Clipboard::Text(), "before");
    Screenshot("password");
    Tap(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(WidgetsTest, AListScrollsByWheelBarAndDragWithoutClickingItsRows) {
    Show(R"(<scroll id="list" anchor="center" size="200 100" spacing="0">
              <repeat count="10"><button id="row$i" size="0 50"/></repeat>
            </scroll>)");
    const Ref<ScrollView> view = Named<ScrollView>("list");
    const Rect area = Named<UiRect>("list")->WorldRect();
    std::vector<Ref<Button>> clicks;
    Record(Button::m_OnAnyClick, clicks);
    EXPECT_EQ(view->VerticalPosition(), 1);
    // Row 3 starts 150 below the top of the content, outside the view of 100, and what is cut off
    // there must not take the pointer.
    EXPECT_FALSE(Canvas::ObjectAt(CenterOf(*Named("row3"))));

    PressAt(CenterOf(*Named("row1")));
    // Ten rows of 50 make 500, of which 100 are in view and 400 can be scrolled. A drag of 40
    // moves the position by 40 / 400, from 1 to 0.9.
    Send({InputEvent::MouseMove(CenterOf(*Named("row1")) + Vec2(0, 40))});
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 0.9f);
    Release();
    // The press and the release may both be over row 1, but the drag between them means that it
    // was not clicked.
    EXPECT_TRUE(clicks.empty());

    Send({InputEvent::Wheel({0, 50})});
    EXPECT_EQ(view->VerticalPosition(), 1);
    // The drag starts 5 units inside the upper right corner, on the bar, and goes far below the
    // view, so the position stops at 0.
    Drag(area.m_Max - Vec2(5), {area.m_Max.x, 0});
    EXPECT_EQ(view->VerticalPosition(), 0);

    // As the chat does: refill, and go to the end in the same breath.
    Named("row0")->Destroy();
    for (int i = 0; i < 3; ++i) Instantiate(Named("row9"), view->Content());
    view->SetVerticalPosition(0);
    RunFrames();
    // Nine rows and three copies make 600. The content's lower edge meets the view's only if the
    // position set before the frames ran still holds for the new height.
    EXPECT_FLOAT_EQ(UiRect::Of(*view->Content()).WorldRect().m_Min.y, area.m_Min.y);
}

TEST_F(WidgetsTest, ADropdownAtTheBottomOpensUpwardsAndClosesOnAnyClick) {
    Show(R"(<dropdown id="rank" anchor="bottom" size="200 44" options="Master Officer Member"/>)");
    const Ref<Dropdown> dropdown = Named<Dropdown>("rank");
    std::vector<int> changes;
    Record(dropdown->m_OnChange, changes);

    Click(dropdown->Object());
    // The options sit one place further on among the children than in the list of options: child 3
    // is option 2, Member.
    Click(*Named("item")->Parent()->Child(3));
    EXPECT_EQ(Named<Text>("caption")->GetText(), "Member");

    Click(dropdown->Object());
    // A drag that ends where it began is a press and release on an empty spot. It closes the popup
    // without choosing anything.
    Drag({5, 700}, {5, 700});
    EXPECT_FALSE(Named("popup")->IsActive());

    // 99 lies beyond the last option, and then the options go as well. The value has no option
    // left to name, and neither call may be reported as a change.
    dropdown->SetValueSilently(99);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->OptionText(dropdown->Value()), "");
    EXPECT_EQ(changes, std::vector{2});
}

TEST_F(WidgetsTest, TogglesAndSlidersReportWhatThePlayerDoes) {
    Show(R"(<toggle id="cloak" anchor="top"/><slider id="volume" anchor="center" size="228 32" max="10"/>)");
    std::vector<bool> switches;
    Record(Named<Toggle>("cloak")->m_OnChange, switches);
    Click(*Named("cloak"));
    EXPECT_TRUE(Named("mark")->IsActive());
    Click(*Named("cloak"));
    EXPECT_EQ(switches, (std::vector{true, false}));

    const Ref<Slider> slider = Named<Slider>("volume");
    std::vector<float> values;
    Record(slider->m_OnChange, values);
    // The slider is 228 wide around x 640, but the knob's centre travels only from 540 to 740. So
    // x 590 gives 50 / 200 of 10, which is 2.5, and the far end of the drag is held to 10.
    Drag({590, 360}, {1200, 10});
    EXPECT_EQ(CenterOf(*Named("knob")), Vec2(740, 360));
    // A value that is not a number becomes 0, is reported as such and empties the fill.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(values, (std::vector{2.5f, 10.0f, 0.0f}));
    EXPECT_EQ(Named<Image>("fill")->Fill(), 0);
}

}  // namespace
}  // namespace ebrin
