/*
 * Carries text between the game and SDL's clipboard, as bool and optional results.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

namespace lingka::platform {

bool SdlClipboard::setText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlClipboard::text() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* held = SDL_GetClipboardText();
    if (!held) return std::nullopt;
    std::string text(held);
    // SDL allocated this buffer, so SDL's own free must release it.
    SDL_free(held);
    return text;
}

}  // namespace lingka::platform
