// The backups the player can see, beside qmvs.json.bak: one a day for the
// last seven days the game was played, and one kept before every import or
// restore, each a transfer code (core/saves/TransferCode.h) in the data
// folder's "backups" folder, written as the save is (whole or not at all).
// The list is capped and pruned oldest first, so it never fills the device,
// and a backup that fails is logged and never stands in a save's way.
//
// "撤销导入" restores the backup kept before the last import; which one that
// is lives in backups/undo, so it survives a restart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/data/PlayerRecord.h"
#include "core/saves/TransferCode.h"

namespace lingka {

namespace backups {

inline constexpr const char* kFolderName = "backups";
inline constexpr std::size_t kDailyKept = 7;
inline constexpr std::size_t kBeforeImportKept = 5;

enum class Kind { daily, beforeImport };

struct Backup {
    std::filesystem::path file;
    Kind kind = Kind::daily;
    // What its header says; nothing when the file cannot be read as a code.
    std::optional<SaveSummary> summary;
};

// services().dataFolder / "backups".
std::filesystem::path folder();

// After a save that worked: today's backup (by the device's local date),
// once a day; false when none was due or writing it failed (logged, once a day).
bool keepDailyBackup(const PlayerRecord& record);

// The record as it is, kept before it is replaced; its file, or nothing
// when it could not be written (logged).
std::optional<std::filesystem::path> keepBeforeImport(const PlayerRecord& record);

// Every backup, newest first (a daily one before the import kept the same moment).
std::vector<Backup> list();

// The backups over the caps go, oldest first; the one "撤销导入" restores stays.
void prune();

// The text of a backup file; nothing for a file that is not a regular file
// in the folder, or too large for any code.
std::optional<std::string> readBackup(const std::filesystem::path& file);

// The backup "撤销导入" restores, while it is there.
std::optional<std::filesystem::path> undoTarget();
// Remembers (or, with nothing, forgets) it; false when that could not be written.
bool setUndoTarget(const std::optional<std::filesystem::path>& file);

}  // namespace backups

}  // namespace lingka
