// The command-line options every mode of the game understands, read with
// CLI11: a value of the wrong kind or a missing one is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace lingka::engine {

struct AppOptions {
    bool headless = false;
    // Headless, but frames paced by the real clock and the loop sleeping when idle.
    bool realtime = false;
    std::optional<std::filesystem::path> dataDir;     // --data-dir
    std::optional<std::filesystem::path> assetDir;    // --assets
    std::optional<std::filesystem::path> contentDir;  // --content
    std::optional<std::filesystem::path> fontFile;    // --font
    std::optional<std::filesystem::path> outDir;      // --out: screenshots and dumps
    std::optional<std::filesystem::path> script;      // --script
    std::optional<std::int64_t> clockStart;           // --clock, Unix seconds
    std::optional<std::uint64_t> seed;                // --seed
    std::optional<int> benchFrames;                   // --bench-frames
    // --bench-start: start as the game does, present the first frame, and end.
    bool benchStart = false;
};

// Declares the options of AppOptions on a parser, storing into `out`: the one
// definition the game's command line and a script's "# args:" line share.
void addAppOptions(CLI::App& cli, AppOptions& out);

// Reads a script's "# args:" options with the same declarations; an error
// text for an unknown option or a missing or malformed value.
std::optional<std::string> readScriptOptions(const std::vector<std::string>& args, AppOptions& out);

// The command line's options, with what it left unset taken from a script's:
// a script never overrides the command line.
AppOptions withScriptOptions(AppOptions given, const AppOptions& script);

}  // namespace lingka::engine
