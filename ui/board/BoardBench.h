// What --bench-frames measures on the main screen: a board with every slot
// taken by cards of many kinds and goods flying to their stacks all the
// time. It plays in a scratch data folder, so the player's saves are never
// read or written by a bench.
#pragma once

#include <filesystem>
#include <optional>

#include "core/Services.h"
#include "engine/Routines.h"

namespace lingka::engine {
class App;
}

namespace lingka::ui {

class BoardView;

// A fresh folder in force as the data folder while it lives; removed after.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::filesystem::path folder_;
    std::optional<ScopedServices> services_;
};

class BoardBench {
public:
    // Fills every empty slot of the board and starts the fly cards.
    BoardBench(engine::App& app, BoardView& board);

    static constexpr double flyInterval = 0.2;  // seconds of game time between two finds

private:
    engine::Routine keepFinding();

    engine::App& app_;
    BoardView& board_;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
