/*
 * Picks the override or SDL's per-application folder, creates it and reports failure through the
 * return value and error text.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <memory>
#include <system_error>

namespace lingka::platform {

std::optional<std::filesystem::path> prepareDataFolder(const std::optional<std::filesystem::path>& override,
                                                       std::string& error) {
    std::filesystem::path folder;
    if (override) {
        folder = *override;
    } else {
        // SDL allocates this string, so SDL_free must release it.
        std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("lingka", "LingKa"), &SDL_free);
        if (!pref) {
            error = std::string("no per-application folder: ") + SDL_GetError();
            return std::nullopt;
        }
        folder = pref.get();
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The result of creating is not consulted; this test decides. An existing folder passes, a
    // plain file at that path fails.
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "cannot create the data folder " + folder.string();
        return std::nullopt;
    }
    return folder;
}

}  // namespace lingka::platform
