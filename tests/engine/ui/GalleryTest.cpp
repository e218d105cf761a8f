/*
 * Plays through the widget gallery at a desktop and a phone size, each in its own language, taking
 * screenshots on the way. It then captures a pressed button and an open dropdown.
 */
#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Selectable.h"
#include "foundation/text/Language.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

using GalleryTest = UiTest;

TEST_F(GalleryTest, EveryControlCanBeReachedOnADesktopAndOnAPhone) {
    m_Packed.Spawn("gallery/widgets");
    for (const auto& [size, language] : {std::pair(Vec2i(1280, 720), Local::EN), {Vec2i(2340, 1080), Local::FR}}) {
        Screen::SetSize(size);
        Utils::SetLanguage(language);
        Send({});
        Click(*Named("name"));
        Type("Zoé");
        Send({InputEvent::MouseMove(CenterOf(*Named("back")))});
        EXPECT_EQ(Screenshot(fmt::format("gallery-{}", size.x)).Size(), size);

        for (const Ref<Selectable>& control : FindAll<Selectable>()) {
            // A control that does not want a press at the moment need not be reachable.
            if (!control->Wants(PointerAction::Press)) continue;
            const Ref<SceneObject> reached = Canvas::ObjectAt(CenterOf(control->Object()));
            // The topmost object at the centre may be a child of the control, such as its label,
            // so lying under the control is enough.
            EXPECT_TRUE(reached && reached->IsUnder(control->Object())) << control->Describe();
        }
    }
    PressAt(CenterOf(*Named("validate")));
    Screenshot("gallery-pressed");
    Release();
    Click(*Named("choice"));
    Screenshot("gallery-dropdown");
}

}  // namespace
}  // namespace ebrin
