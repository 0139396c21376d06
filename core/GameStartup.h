// Starting and stopping the game, the rules' side of it: the load sequence
// the start-up screen runs, entering the main game, and the saves at the
// autosave tick and at pause or exit. The screens call these and show what
// they return; the headless driver and the tests call them the same way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/RunData.h"

namespace lingka {

struct StartupOutcome {
    bool clockValid = false;    // the device clock is not before the release moment
    bool tablesLoaded = false;  // false on a packaging error: the start-up stops there
    // A sound save of a player who finished the intro story was bound; false
    // for a new player (created and saved at once).
    bool returningPlayer = false;
    // Where a save file that could not be read was kept, before the new player replaced it.
    std::optional<std::filesystem::path> keptAside;
    // The save could not be read and its backup was loaded instead.
    bool restoredFromBackup = false;
    // What the player is told about a save that could not be read (shown
    // when the main game starts: MainGameEntry::loadNotice).
    std::optional<std::string> loadNotice;

    bool ready() const { return clockValid && tablesLoaded; }
};

// Once per start: the clock check, the tables and id pools, then the save
// bound to the run state, or a new player saved at once. Nothing is read or
// written when the clock check fails ("作弊玩家").
StartupOutcome runLoadSequence();

// After the save file was replaced (an import, a restored backup, an undo):
// the run state made afresh and bound to the save as at a start, read from
// disk the same way. The screens that used the old run state must be gone.
StartupOutcome reloadSavedGame();

// What entering the main game (or coming back to it) did.
struct MainGameEntry {
    std::optional<OfflineReport> offline;  // only for a returning player
    bool saved = false;
    // The load sequence's word about an unreadable save, told once.
    std::optional<std::string> loadNotice;
};

// The main game starts: a returning player gets the offline progress (and the
// book routines back), the player is marked as started and the game is saved.
MainGameEntry enterMainGame();

// Back from the background: the time away settled exactly as at a start (the
// report only when it earned something), the book routines back, the save.
MainGameEntry resumeMainGame();

// The autosave tick: the record as it is ("已自动保存").
bool autosaveGame();

// Going to the background or quitting: the run state into the record, the
// offline time stamped, then the save.
bool saveAtPauseOrExit();

// Each save above that works is followed by the day's backup, once a day
// (core/saves/SaveBackups.h). Every save above that fails is logged; the player hears of it (a red
// notice through the hub) at the first failure of the run and whenever a save
// fails after one that worked.

}  // namespace lingka
