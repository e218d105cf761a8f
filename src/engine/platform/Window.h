#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace ebrin {

class DrawList;
class Texture;

struct WindowOptions {
    std::string m_Title;
    Vec2i m_Size{1280, 720};
    /// Draws into memory, in software, and takes no input from the desktop.
    bool m_OffScreen = false;
};

/// Where the picture goes and the input comes from. It keeps Screen's size up to date. It draws on the GPU where
/// there is one, in software otherwise, and off screen when there is no display.
class Window {
public:
    /// Throws when there is no way to draw at all.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Posts what has happened to Input. False when the player wants to close the window.
    bool PumpEvents();

    void Draw(const DrawList& list);
    /// What was drawn and is not presented yet.
    Bitmap ReadPixels() const;
    void Present();

    /// Draws and presents the list, unless the screen shows its picture already: the same list over textures of
    /// the same revisions, with no resize or uncovering since. Where the device can, only the part that differs
    /// from the picture on the screen is drawn again. Nor while a texture that the device has no copy of yet is being
    /// decoded: that is done on a thread of its own. False when it did not draw.
    bool Show(const DrawList& list);

    /// As GraphicsDevice::DecodeAhead.
    void DecodeAhead(const Texture& texture);

    /// Lets the device go of every texture that `list` does not draw.
    void ForgetTexturesBut(const DrawList& list);

    void Resize(Vec2i size);
    bool IsMinimised() const;
    bool HasMouse() const;
    void ShowSystemCursor(bool shown);
    void KeepDisplayAwake(bool awake);

private:
    struct Backend;

    std::unique_ptr<Backend> m_Backend;
};

}  // namespace ebrin
