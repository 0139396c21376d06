// What the game tells the engine's driver and loop about itself. The engine
// knows screens and nodes, not the game: the first screen, the player
// record, the board and the developer panel come through here. The game layer
// implements it; every default says "not in this build" in its own way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"

namespace lingka::engine {

class App;

class GameHooks {
public:
    virtual ~GameHooks() = default;
    // Shows the first screen.
    virtual void start(App& app) = 0;
    // Starts straight in the main game, for a script that tests something
    // else than the start ("# start: main") and for tests of the main game.
    virtual void startAtMain(App& app) { start(app); }
    // Shows the richest screen there is, for --bench-frames.
    virtual void startBench(App& app) { startAtMain(app); }
    // The live player record as JSON. By default the topmost screen's record().
    virtual std::optional<nlohmann::ordered_json> playerRecord(App& app);
    // Every break of the live player record's invariants, each named; none
    // without a record. The driver asks after each line of a script.
    virtual std::vector<std::string> recordBreaks(App& app) { return {}; }
    // Scrolls the board so slot N is in view and gives its centre in logical
    // coordinates; an error text when there is no such slot or no board.
    struct SlotResult {
        std::optional<Vec2> centre;
        std::string error;
    };
    virtual SlotResult revealSlot(App& app, int slot) { return {std::nullopt, "no board on this screen"}; }
    // Where slot N's card is on the screen now (no scrolling), and the part of
    // the screen the board shows; nothing without a board or such a slot.
    struct SlotView {
        Rect slot;
        Rect viewport;
    };
    virtual std::optional<SlotView> slotView(App& app, int slot) { return std::nullopt; }
    // A developer-panel action ("exp", "currency", "currency clear", "energy fill",
    // "energy clear", "daily", "adcount") with its amount; an error text when refused.
    virtual std::optional<std::string> gm(App& app, const std::string& action, std::optional<long long> amount) {
        return "no developer panel in this build";
    }
    // What the exit button does: save, then quit. Also the window's close box.
    virtual void exitGame(App& app);
};

}  // namespace lingka::engine
