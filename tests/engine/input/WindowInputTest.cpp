/*
 * Pushes SDL events through a window and checks the keys, mouse position and closing signal that
 * come out of it.
 */
#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace ebrin {
namespace {

class WindowInput : public testing::Test {
protected:
    bool Receive(SDL_Event event) {
        SDL_PushEvent(&event);
        // The pump has to run before BeginFrame, which makes the received input visible to the
        // queries.
        const bool staysOpen = m_Window.PumpEvents();
        Input::BeginFrame(0.02f);
        return staysOpen;
    }

    Window m_Window{{.m_Size{100, 50}}};
};

TEST_F(WindowInput, NamesKeysOnAnyLayout) {
    constexpr SDL_Keycode kCyrillicTse = 0x446;
    // A Latin letter from the layout wins, so the Q position typing a is A. Where the layout gives
    // a Cyrillic letter or an ampersand, the key's position decides, giving W and Alpha1.
    const std::pair<SDL_Keysym, KeyCode> keys[] = {{{SDL_SCANCODE_Q, SDLK_a}, KeyCode::A},
                                                   {{SDL_SCANCODE_W, kCyrillicTse}, KeyCode::W},
                                                   {{SDL_SCANCODE_1, SDLK_AMPERSAND}, KeyCode::Alpha1},
                                                   {{SDL_SCANCODE_0, SDLK_0}, KeyCode::Alpha0},
                                                   {{SDL_SCANCODE_KP_0, SDLK_KP_0}, KeyCode::Keypad0},
                                                   {{SDL_SCANCODE_KP_9, SDLK_KP_9}, KeyCode::Keypad9},
                                                   {{SDL_SCANCODE_F12, SDLK_F12}, KeyCode::F12},
                                                   {{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER}, KeyCode{271}}};
    for (const auto& [pressed, key] : keys) {
        // Keys are not released between rows, so each row needs its own key to show a fresh press.
        Receive({.key{.type = SDL_KEYDOWN, .keysym = pressed}});
        EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(key);
    }
}

TEST_F(WindowInput, TurnsTheMouseUprightAndReportsClosing) {
    EXPECT_TRUE(Receive({.motion{.type = SDL_MOUSEMOTION, .x = 10, .y = 0}}));
    // SDL counts y down from the top; in a window 50 high, row 0 becomes 50 - 1 - 0 = 49.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 49));
    Receive({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode{324}));
    EXPECT_FALSE(Receive({.type = SDL_QUIT}));
}

}  // namespace
}  // namespace ebrin
