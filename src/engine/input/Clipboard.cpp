/*
 * Uses SDL's clipboard while its video subsystem is up, and otherwise a string that a process
 * reset empties.
 */
#include "engine/input/Clipboard.h"

#include "engine/core/ProcessState.h"
#include "engine/render/backend/SdlPointer.h"

namespace ebrin {
namespace {

std::string windowlessClipboard;

ON_PROCESS_RESET(windowlessClipboard.clear());

}  // namespace

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return windowlessClipboard;
    // Has to stay alive until the return has copied the characters; null becomes an empty text.
    const SdlPointer<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    } else {
        windowlessClipboard = text;
    }
}

}  // namespace ebrin
