// The balance run: a steady player plays the real rules for a number of
// virtual days and every day's figures are kept, so a designer sees the
// whole game's pace at a glance. The bot only does what a player can do
// through the screens, through the same rules the screens call, with their
// refusals; its clock, random source and save folder are its own.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lingka {

struct BalanceOptions {
    int days = 80;
    unsigned seed = 1;
    bool videos = false;                 // watch every video offered
    std::filesystem::path dataDir;       // the content tables (data/)
    std::filesystem::path saveFolder;    // where the bot's save lives
    int sessionsPerDay = 2;              // the steady player comes back twice a day
    std::int64_t sessionSeconds = 1800;  // time played per session
};

// One virtual day's figures, read at the end of its last session.
struct BalanceDay {
    int day = 0;  // 1-based
    int level = 0;
    double exp = 0;
    int stones = 0;
    int energy = 0;
    std::int64_t stonesGained = 0, stonesSpent = 0;
    std::int64_t energyGained = 0, energySpent = 0;
    int levelsGained = 0;
    int mapsFinished = 0;
    int realmSteps = 0;
    int taps = 0, battles = 0, battlesWon = 0;
    int purchases = 0;
    int sales = 0;           // material stacks sold
    std::string tapRefused;  // the last refusal that ended a day's map taps
    int pillsUsed = 0;
    int crafted = 0;        // pills and pieces taken out of the furnaces
    int booksLearned = 0;   // books put into a slot
    int materialsHeld = 0;
    int boardEmpty = 0;     // empty board slots at the end of the day  // count of every material stack, board and ring
    int videos = 0;
    bool stuck() const { return levelsGained == 0 && mapsFinished == 0 && realmSteps == 0; }
    std::string blocked;  // what held it back, for a stuck day
};

struct BossTally {
    int ecId = 0;
    std::string mapName;
    int fights = 0;
    int wins = 0;
};

struct BalanceResult {
    BalanceOptions options;
    std::vector<BalanceDay> days;
    std::map<int, double> levelDay;  // main level -> the virtual day it was reached (fractional)
    std::map<int, BossTally> bosses;
    std::vector<std::string> invariantBreaks;  // "day 3, battle on map 4: ..." (the first few)
    std::int64_t steps = 0;                    // actions checked against the invariants
    std::string failure;                       // the run could not start (tables, clock)
};

// The levels each band opens at and the day the design gives it (data/README.md, "Pace").
struct PaceMark {
    int level;
    const char* name;
    double designDay;
};
extern const std::array<PaceMark, 9> kDesignPace;

BalanceResult runBalance(const BalanceOptions& options);

// The Markdown report; charts (file names relative to the report) are linked when given.
std::string balanceReportMarkdown(const BalanceResult& result, const std::vector<std::string>& charts = {});

}  // namespace lingka
