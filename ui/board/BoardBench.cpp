/*
 * Sets up and keeps running the load for a frame-time measurement. BenchFolder puts an empty
 * per-process folder in force first, so it has to exist before the run state is used. BoardBench
 * then fills the board straight through the model, has the view rebuilt once, and starts a routine
 * that announces one found item per interval for as long as the routine group lives.
 */
#include "ui/board/BoardBench.h"

#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/EventManager.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "engine/App.h"
#include "ui/board/BoardView.h"

namespace lingka::ui {

BenchFolder::BenchFolder() {
    std::error_code ec;
    folder_ = std::filesystem::temp_directory_path(ec) / ("lingka-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_, ec);
    Services scratch;
    scratch.dataFolder = folder_;
    services_.emplace(scratch);
}

BenchFolder::~BenchFolder() {
    // The services end before the folder is deleted, so the data folder in force is never one that
    // is gone.
    services_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

BoardBench::BoardBench(engine::App& app, BoardView& board) : app_(app), board_(board) {
    RunData& run = RunData::instance();
    // A few of every kind, round after round, until no slot is left.
    std::vector<int> kinds;
    for (const CommonCard& card : GameFiles::instance().commonCardList) kinds.push_back(card.id);
    // Two tries per kind at most, so the loop ends even if slots stay empty; with no kinds it
    // never runs, and the modulo below never divides by zero.
    for (std::size_t i = 0; run.emptySlotCount() > 0 && i < kinds.size() * 2; ++i) {
        const std::size_t stride = 7;  // spread over the catalogue, not its first rows only
        const int ccId = kinds[(i * stride) % kinds.size()];
        run.board().receiveBought(ccId, 3 + static_cast<int>(i % 40));
    }
    board_.rebuildAll();
    routines_.add(app_.scheduler().start(keepFinding()));
}

engine::Routine BoardBench::keepFinding() {
    RunData& run = RunData::instance();
    int turn = 0;
    while (true) {
        co_await engine::waitGame(flyInterval);
        // From a map card to a stack on the board, as a map's find would.
        std::optional<engine::Rect> from;
        std::vector<int> stacks;
        for (int slot = 0; slot < board_.slotCount(); ++slot) {
            const CardEntry entry = run.slotEntry(slot);
            if (entry.typeValue == static_cast<int>(RunData::commonCardType::explore) && !from)
                from = board_.slotScreenRect(slot);
            const int t = entry.cardType();
            if (t == 2 || t == 3 || t == 6 || t == 7) stacks.push_back(entry.ccId);
        }
        // A beat without a map card or a stack is skipped, and turn stays where it was.
        if (!from || stacks.empty()) continue;
        const int ccId = stacks[static_cast<std::size_t>(turn++) % stacks.size()];
        announce(run.board().receiveFound(ccId, 1, CardRect{from->x, from->y, from->w, from->h}));
    }
}

}  // namespace lingka::ui
