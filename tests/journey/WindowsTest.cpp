/*
 * Checks that the list of windows follows the platform. Closed windows are listed, while those
 * below an object meant for the other platform are not. The helper sets the platform, builds the
 * layout, collects the names and takes the objects down again, so that one test can list both
 * platforms in turn.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "journey/Windows.h"
#include "tests/support/PackedContent.h"
#include "tests/support/WorldTest.h"

namespace ebrin::journey {
namespace {

using testing::ElementsAre;

// Closed windows count; those under an object that the platform running does not show do not.
constexpr char kWindowsLayout[] = R"x(
<canvas>
  <window name="Everywhere"/>
  <object name="Desktop"><OnPhone active="false"/><window name="Form" active="false"/></object>
  <object name="Phone"><OnPhone active="true"/><object><window name="Pad" active="false"/></object></object>
</canvas>)x";

class WindowList : public testing::Test {
protected:
    WindowList() {
        m_Source.m_Files = {{"theme.xml", Files::Read("content/theme.xml").value()}, {"windows.xml", kWindowsLayout}};
        m_Source.m_Fallback = &Content::Assets();
    }

    std::vector<std::string> NamesOn(DevicePlatform platform) {
        Device::SetPlatform(platform);
        const Ref<SceneObject> built =
            Instantiate(std::dynamic_pointer_cast<Template>(m_Source.FindAsset("windows"))->Root());
        std::vector<std::string> names;
        for (const Windows::Window& window : Windows::All()) names.push_back(window.m_Name);
        // Without this the windows of the first platform would still stand when the next call
        // builds its own, and the exact lists would not match.
        built->DestroyNow();
        return names;
    }

    Application m_Client{{.m_OffScreen = true}};
    PackedContent m_Packed;
    InlineContent m_Source;
};

TEST_F(WindowList, LeavesOutWhatThePlatformHasNot) {
    EXPECT_THAT(NamesOn(DevicePlatform::WindowsPlayer), ElementsAre("(Clone)/Everywhere", "(Clone)/Desktop/Form"));
    // An object without a name appears by its place among its siblings, here [0] for the one below
    // Phone.
    EXPECT_THAT(NamesOn(DevicePlatform::Android), ElementsAre("(Clone)/Everywhere", "(Clone)/Phone/[0]/Pad"));
}

}  // namespace
}  // namespace ebrin::journey
