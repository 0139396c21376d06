// Where the game keeps what must last: saves and the log file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lingka::platform {

// The per-application folder from SDL_GetPrefPath, or `override` when given;
// created when missing. Nothing when it cannot be made, with the reason in `error`.
std::optional<std::filesystem::path> prepareDataFolder(const std::optional<std::filesystem::path>& override,
                                                       std::string& error);

}  // namespace lingka::platform
