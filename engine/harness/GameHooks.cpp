/*
 * Default hooks: the record is looked up through the open screens, and leaving the game is a plain
 * quit request.
 */
#include "engine/harness/GameHooks.h"

#include "engine/App.h"

namespace lingka::engine {

std::optional<nlohmann::ordered_json> GameHooks::playerRecord(App& app) {
    auto screens = app.ui().screens();
    // A screen without a record passes the question to the one beneath it.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (auto r = (*it)->record()) return r;
    return std::nullopt;
}

void GameHooks::exitGame(App& app) { app.requestQuit(); }

}  // namespace lingka::engine
