#pragma once

#include "engine/input/InputEvent.h"
#include "engine/render/Bitmap.h"
#include "tests/support/PackedContent.h"
#include "tests/support/WorldTest.h"

namespace ebrin {

/// A test of windows: the packed content, the real theme, and a player's hands. Each gesture runs the frames it needs.
class UiTest : public virtual WorldTest {
protected:
    UiTest();

    /// Puts layout source on a canvas of its own, and gives the canvas.
    Ref<SceneObject> Show(const std::string& xml);

    /// By name, on any canvas, shown or not. Throws when there is none.
    static Ref<SceneObject> Named(std::string_view name);
    template <class T>
    static Ref<T> Named(std::string_view name) {
        return Named(name)->GetComponentInChildren<T>(Inactive::Include);
    }

    static Vec2 CenterOf(SceneObject& object);

    void Send(std::initializer_list<InputEvent> events);
    void PressAt(Vec2 point);
    void Release();
    void Click(SceneObject& object);
    void Drag(Vec2 from, Vec2 to);
    void Tap(KeyCode key);
    void Type(std::string text);

    /// Draws the screen. With EBRIN_SHOTS naming a folder, the picture is also saved there.
    Bitmap Screenshot(const std::string& name);

    PackedContent m_Packed;
};

}  // namespace ebrin
