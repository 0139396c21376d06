// Moving a save in and out, the rules the 存档管理 popups and the command
// line share: a code or a backup read into a candidate (checked as a save
// from disk is), the candidate put in place of the save with the current
// record kept first, and "撤销导入" putting that record back.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/Outcome.h"
#include "core/data/PlayerRecord.h"
#include "core/saves/TransferCode.h"

namespace lingka {

// What a replacement would put in place, shown to the player before anything changes.
struct SaveCandidate : Outcome {
    SaveSummary summary;
    PlayerRecord record;
};

SaveCandidate candidateFromCode(std::string_view text);
// A backup of the list, read as a code; refused as a damaged code when the file cannot be read.
SaveCandidate candidateFromBackup(const std::filesystem::path& file);

// The save file becomes the candidate. The current record (when there is
// one) is kept first as a backup, the one "撤销导入" restores; the candidate
// is then saved as every save is, the old file becoming qmvs.json.bak.
// Refused, with the save untouched, when either cannot be written.
Outcome replaceSave(const PlayerRecord& candidate, const std::optional<PlayerRecord>& current);

// "撤销导入": the backup kept before the last import becomes the save, the
// current record kept as a backup too; nothing to undo afterwards.
Outcome undoImport(const std::optional<PlayerRecord>& current);
// Whether there is an import to undo, and the summary of what it brings back.
std::optional<SaveSummary> importToUndo();

// The live record as a save at pause or exit would write it (offline time
// stamped, id pools stored), the live one left as it is: what an export or
// the backup before an import holds.
PlayerRecord liveRecordAsSaved();

}  // namespace lingka
