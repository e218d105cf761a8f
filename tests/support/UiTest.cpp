/*
 * Plays the user of a window: gestures become input events, and Send() posts them and runs frames
 * until the input has none left. The other gestures are built on Send(), so a test can check the
 * result as soon as one returns. The constructor joins the real theme files into one theme.
 */
#include "tests/support/UiTest.h"

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/scene/Find.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {

UiTest::UiTest() {
    m_Content->m_Fallback = &Content::Assets();
    // The paths are relative, so the tests must run from the folder that holds "content".
    std::string theme = "<theme>";
    const auto use = [&](const std::string& file) {
        m_Content->m_Files[file] = Files::Read(file).value();
        theme += "<use src='" + file + "'/>";
    };
    // Stands first in the joined theme. The files of the folder follow in whatever order the
    // directory lists them.
    use("content/theme.xml");
    for (const auto& file : std::filesystem::directory_iterator("content/theme")) use(file.path());
    m_Content->m_Files["theme.xml"] = theme + "</theme>";
}

Ref<SceneObject> UiTest::Show(const std::string& xml) {
    const Ref<SceneObject> canvas = Spawn("<canvas>" + xml + "</canvas>");
    // Sends no event, yet still calls RunFrames() at least twice, so the canvas has been through
    // frames before the test sees it.
    Send({});
    return canvas;
}

Ref<SceneObject> UiTest::Named(std::string_view name) {
    // The first match wins when several canvases hold the same name.
    for (const Ref<Canvas>& canvas : FindAll<Canvas>(Inactive::Include)) {
        if (const Ref<SceneObject> found = canvas->Object().FindDescendant(name)) return found;
    }
    throw std::runtime_error("no interface object is named " + std::string(name));
}

Vec2 UiTest::CenterOf(SceneObject& object) {
    return UiRect::Of(object).WorldRect().Center();
}

void UiTest::Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Post(event);
    do {
        Input::BeginFrame(kFrame);
        RunFrames();
    } while (Input::HasPendingEvents());
    // Frames that the test runs by itself must not see these events again.
    Input::BeginFrame(kFrame);
    RunFrames();
}

void UiTest::PressAt(Vec2 point) {
    // The pointer moves first, so that the press lands on the point. The button stays down until
    // Release().
    Send({InputEvent::MouseMove(point), InputEvent::KeyDown(KeyCode::Mouse0)});
}

void UiTest::Release() {
    Send({InputEvent::KeyUp(KeyCode::Mouse0)});
}

void UiTest::Click(SceneObject& object) {
    PressAt(CenterOf(object));
    Release();
}

void UiTest::Drag(Vec2 from, Vec2 to) {
    PressAt(from);
    // A send of its own, so that frames have run with the button down at the start before the
    // pointer moves.
    Send({InputEvent::MouseMove(to)});
    Release();
}

void UiTest::Tap(KeyCode key) {
    // Down and up are sent apart, so that frames run while the key is held.
    Send({InputEvent::KeyDown(key)});
    Send({InputEvent::KeyUp(key)});
}

void UiTest::Type(std::string text) {
    Send({InputEvent::Text(std::move(text))});
}

Bitmap UiTest::Screenshot(const std::string& name) {
    Window window({.m_Size = Screen::Size(), .m_OffScreen = true});
    window.Draw(World::Get<RenderSystem>().Compose());
    Bitmap picture = window.ReadPixels();
    // The name becomes the file's: "shop" is saved as "shop.png". Without the variable the name is
    // not used.
    if (const char* folder = std::getenv("EBRIN_SHOTS")) {
        const std::vector<std::uint8_t> png = picture.ToPng();
        Files::Write(std::filesystem::path(folder) / (name + ".png"), std::string(png.begin(), png.end()));
    }
    return picture;
}

}  // namespace ebrin
