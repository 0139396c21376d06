// The headless driver: plays a script against the running game through the
// same input routing a player's fingers use. Exit codes: 0 when the script
// ends, 1 at the first failed expectation or command (the line and what was
// seen go to stderr).
#pragma once

#include <filesystem>
#include <string>

#include "engine/Geometry.h"
#include "engine/harness/Script.h"

namespace lingka::engine {

class App;
class GameHooks;

class Driver {
public:
    // Screenshots and dumps with a relative name go into outDir.
    Driver(App& app, GameHooks& hooks, std::filesystem::path outDir);
    int run(const Script& script);

private:
    // An empty text when the command went well; otherwise what went wrong.
    std::string exec(const ScriptCommand& c);
    void tapAt(Vec2 p);
    void dragBetween(Vec2 a, Vec2 b, double seconds);
    // Lifts the card at `from` and lets it go over board slot `target`, holding
    // it at the board's edge until the target has scrolled into view.
    std::string dragToSlot(Vec2 from, int target);
    std::filesystem::path outputPath(const std::string& name) const;
    std::string sawTexts() const;

    App& app_;
    GameHooks& hooks_;
    std::filesystem::path outDir_;
    std::vector<std::string> warnings_;
    std::size_t logSeen_ = 0;
    bool stop_ = false;
};

}  // namespace lingka::engine
