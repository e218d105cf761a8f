/*
 * Owns the window, the renderer and the graphics device, and keeps Screen's size in step with
 * them. The constructor tries the desktop first unless told otherwise and falls back to a surface
 * in memory; from then on a null m_Window means off screen. Show compares a list with the one it
 * showed last, redraws what differs and records the result. Draw and Present do those steps
 * singly, and Draw voids that record.
 */
#include "engine/platform/Window.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/backend/SdlInput.h"
#include "engine/render/PictureChanges.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GraphicsDevice.h"

namespace ebrin {
namespace {

constexpr Vec2i kSmallestWindow{640, 360};

// Pairs the start of SDL's video with its end. SDL counts the starts that succeed, so a failed one
// must not be ended, and a copy would end one twice.
class SdlVideo {
public:
    SdlVideo() : m_IsUp(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() {
        if (m_IsUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool IsUp() const { return m_IsUp; }

private:
    bool m_IsUp;
};

/// Events after which the screen may no longer show what was presented last.
bool SpoilsPicture(const SDL_Event& event) {
    // Every window event counts, even one that leaves the picture whole: that costs one redraw,
    // while a missed one would leave a spoilt screen.
    return event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
           event.type == SDL_RENDER_DEVICE_RESET;
}

/// Each batch's texture revision, 0 for plain colour. The textures are alive while their list is being shown.
void TakeRevisions(const DrawList& list, std::vector<std::uint64_t>& revisions) {
    revisions.clear();
    for (const DrawList::Batch& batch : list.Batches())
        revisions.push_back(batch.m_Texture ? batch.m_Texture->Revision() : 0);
}

}  // namespace

// Members are destroyed from last to first, so the device goes before the renderer, the renderer
// before its window or surface, and the video last of these. Keep that order.
struct Window::Backend {
    std::optional<SdlVideo> m_Video;
    SdlPointer<SDL_Window> m_Window;
    SdlPointer<SDL_Surface> m_Memory;
    SdlPointer<SDL_Renderer> m_Renderer;
    std::optional<GraphicsDevice> m_Device;

    /// What the screen shows while m_ShowsList holds, and its textures' revisions when it was drawn.
    DrawList m_Shown;
    // A texture that changes keeps its place in the list, so only its revision tells that it must
    // be drawn again.
    std::vector<std::uint64_t> m_ShownRevisions;
    bool m_ShowsList = false;
    /// Kept for its memory, as the lists are.
    std::vector<std::uint64_t> m_Revisions;
    PictureChanges m_Changes;

    bool OpenOnDesktop(const WindowOptions& options) {
        // Input makes a mouse of a finger, and a finger of the mouse, by itself.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // By default SDL holds off the screen saver and asks an X11 compositor to step aside;
        // these two hints prevent both. They are set before the video and the window exist, since
        // SDL reads them while it makes those.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (!m_Video.emplace().IsUp()) return false;
        m_Window.reset(SDL_CreateWindow(options.m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.m_Size.x, options.m_Size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!m_Window) return false;
        // Each axis is limited by itself, so that the minimum never exceeds the size asked for:
        // 320 by 400 gives 320 by 360, and 1280 by 720 gives 640 by 360.
        const Vec2i smallest = glm::min(kSmallestWindow, options.m_Size);
        SDL_SetWindowMinimumSize(m_Window.get(), smallest.x, smallest.y);
        m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!m_Renderer) m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!m_Renderer) return false;
        StartDrawing();
        return true;
    }

    void OpenOffScreen(Vec2i size) {
        // Clears what a failed desktop attempt or an earlier size left, each user before what it
        // uses. The old surface goes when m_Memory is replaced, by which time its renderer is
        // gone.
        m_Device.reset();
        m_Renderer.reset();
        m_Window.reset();
        m_Memory.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, GraphicsDevice::kOffScreenFormat));
        if (m_Memory) m_Renderer.reset(SDL_CreateSoftwareRenderer(m_Memory.get()));
        if (!m_Renderer) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
        StartDrawing();
    }

    // Both ways of opening end here. A new renderer has shown nothing, so the next Show must draw
    // the whole screen.
    void StartDrawing() {
        m_Device.emplace(*m_Renderer);
        m_ShowsList = false;
        MeasureScreen();
    }

    void MeasureScreen() {
        Vec2i size;
        // This is the size in pixels, which on a dense display is larger than the window's size in
        // points.
        SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
        Screen::SetSize(size);
    }

    float PixelsPerPoint() const {
        int points = 0;
        SDL_GetWindowSize(m_Window.get(), &points, nullptr);
        // A window 1280 points wide with 2560 pixels gives 2. The lower bound of 1 avoids a
        // division by zero. It needs a window, so PumpEvents returns early without one.
        return static_cast<float>(Screen::Width()) / std::max(points, 1);
    }
};

Window::Window(const WindowOptions& options) : m_Backend(std::make_unique<Backend>()) {
    if (!options.m_OffScreen) {
        if (m_Backend->OpenOnDesktop(options)) return;
        // SDL's reason is read before OpenOffScreen makes calls that could replace it.
        Log::Warning("No window can be opened ({}): drawing off screen", SDL_GetError());
    }
    m_Backend->OpenOffScreen(options.m_Size);
}

Window::~Window() = default;

bool Window::PumpEvents() {
    if (!m_Backend->m_Window) return true;
    bool staysOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit, so the events behind it are still posted.
        if (event.type == SDL_QUIT) staysOpen = false;
        // Measured before the event is posted, so that PixelsPerPoint uses the new width.
        if (event.type == SDL_WINDOWEVENT) m_Backend->MeasureScreen();
        if (SpoilsPicture(event)) m_Backend->m_ShowsList = false;
        PostSdlInput(event, m_Backend->PixelsPerPoint());
    }
    return staysOpen;
}

void Window::Draw(const DrawList& list) {
    // A list drawn directly is unknown to Show, which must then repaint everything. When Show
    // itself calls this, it sets the flag again afterwards.
    m_Backend->m_ShowsList = false;
    m_Backend->m_Device->Draw(list);
}

Bitmap Window::ReadPixels() const {
    return m_Backend->m_Device->ReadPixels();
}

void Window::Present() {
    SDL_RenderPresent(m_Backend->m_Renderer.get());
}

bool Window::Show(const DrawList& list) {
    Backend& backend = *m_Backend;
    // The screen keeps what it shows until the pictures that are being decoded are in, rather than wait for them.
    if (!backend.m_Device->HasPixelsFor(list)) return false;
    TakeRevisions(list, backend.m_Revisions);
    const bool isShown = backend.m_ShowsList;
    // Without a known picture the whole screen counts as changed. An empty area means that the
    // screen is already right.
    const Rect changed =
        isShown ? backend.m_Changes.Find(backend.m_Shown, backend.m_ShownRevisions, list, backend.m_Revisions)
                : Screen::Bounds();
    if (!changed.HasArea()) return false;
    // DrawPart may decline, and then the whole list is drawn.
    if (!isShown || !backend.m_Device->DrawPart(list, changed)) Draw(list);
    Present();
    // The list is copied because it belongs to the caller. The revisions are swapped, which keeps
    // the memory of both vectors; TakeRevisions clears the stale ones at the next call.
    backend.m_Shown = list;
    std::swap(backend.m_Revisions, backend.m_ShownRevisions);
    backend.m_ShowsList = true;
    return true;
}

void Window::DecodeAhead(const Texture& texture) {
    m_Backend->m_Device->DecodeAhead(texture);
}

void Window::ForgetTexturesBut(const DrawList& list) {
    m_Backend->m_Device->ForgetAllBut(list);
}

void Window::Resize(Vec2i size) {
    // A surface cannot change its size, so a new one is made and its picture starts afresh. A real
    // window reports its new size as an event, and Screen follows in PumpEvents.
    if (!m_Backend->m_Window) return m_Backend->OpenOffScreen(size);
    SDL_SetWindowSize(m_Backend->m_Window.get(), size.x, size.y);
}

bool Window::IsMinimised() const {
    // Off screen there is no window to ask, so this and HasMouse say false, and the two methods
    // after them do nothing.
    return m_Backend->m_Window && (SDL_GetWindowFlags(m_Backend->m_Window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::HasMouse() const {
    return m_Backend->m_Window && SDL_GetMouseFocus() == m_Backend->m_Window.get();
}

void Window::ShowSystemCursor(bool shown) {
    if (m_Backend->m_Window) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::KeepDisplayAwake(bool awake) {
    // The calls run opposite to the flag: staying awake means disabling the screen saver.
    if (m_Backend->m_Window) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace ebrin
