/*
 * Checks how the shared links in UIUtils are filled and validated, and tries the helpers that
 * balance rows, notice typing and keep windows on the screen. Only the first test loads the packed
 * interface; the others spawn small scenes from text.
 */
#include "engine/render/Screen.h"
#include "engine/scene/format/DataNode.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/InputField.h"
#include "hud/layout/UIGUICamera.h"
#include "hud/popups/UIPopup.h"
#include "hud/registry/UIUtils.h"
#include "hud/registry/UIUtilsLinks.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

using RegistryTest = UiTest;

TEST_F(RegistryTest, IsFilledOnceAndOnlyFromAnInterfaceScene) {
    // No interface is loaded yet. The failed call must leave the registry unfilled, so that the
    // load below can still fill it.
    EXPECT_THROW(UIUtils::Init(), std::runtime_error);
    EXPECT_FALSE(UIUtils::m_Init);

    m_Packed.LoadInterface();
    EXPECT_TRUE(UIUtils::m_GlobalCanvas);
    UIUtils::m_UIPopup->Object().SetActive(false);
    // A second call must not lose the link to an object that was switched off after the first.
    UIUtils::Init();
    EXPECT_TRUE(UIUtils::m_UIPopup);
}

TEST_F(RegistryTest, ALinkMustBeSetAndLeadToItsClass) {
    EXPECT_THROW(Spawn("<object><UIUtilsLinks/></object>"), ContentError);
    // The link is set here, but it leads to a plain object without a canvas.
    EXPECT_THROW(Spawn(R"(<object><UIUtilsLinks m_GlobalCanvas="."/></object>)"), ContentError);
}

TEST_F(RegistryTest, AListThatShrinksAndGrowsInOneFrameKeepsTheRowsItGaveOut) {
    const Ref<SceneObject> row = Spawn(R"(<object name="new"/>)");
    const Ref<SceneObject> list = Spawn(R"(<object><repeat count="4"><object name="old$i"/></repeat></object>)");
    UIUtils::BalancePrefabs(row, 1, list);
    // The last argument leaves the first row out of the count, so 1 + 2 = 3 rows are expected.
    UIUtils::BalancePrefabs(row, 2, list, 1);
    // Fetched before the next frame, as a caller filling the rows would do; the same object must
    // still be in this place afterwards.
    const Ref<SceneObject> last = list->Child(2);
    RunFrames(1);

    ASSERT_EQ(list->ChildCount(), 3);
    EXPECT_EQ(list->Child(0)->Name(), "old0");
    EXPECT_EQ(list->Child(2), last);
}

TEST_F(RegistryTest, OnlyAPlainFieldCountsAsTyping) {
    Show(R"(<column><field id="plain"/>
              <object id="rich"><RichInputField text="#text"/><object id="text"><EditableText/></object></object>
            </column>)");
    Named<InputField>("plain")->Focus();
    EXPECT_TRUE(UIUtils::AnyInputActive());
    // The rich field is found as an InputField too, so having the focus is not enough to count.
    Named<InputField>("rich")->Focus();
    EXPECT_FALSE(UIUtils::AnyInputActive());
}

TEST_F(RegistryTest, WindowsKeepOnTheScreenAndClearOfNotches) {
    Show(R"(<object id="hud" anchor="fill"><UIGUICamera/></object>
            <object id="stray" anchor="right" offset="500 0" size="200 100"><UIKeepInScreen/></object>)");
    Screen::SetUnsafeMargins({80, 0}, {0, 0});
    // The margins changed after the scene was shown, so the safe zone is refreshed by hand.
    Named<UIGUICamera>("hud")->RefreshSafeZone();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Named<UiRect>("hud")->WorldRect().m_Min.x, 80);
    EXPECT_FLOAT_EQ(Named<UiRect>("stray")->WorldRect().m_Max.x, Screen::Bounds().m_Max.x);
}

}  // namespace

}  // namespace ebrin
