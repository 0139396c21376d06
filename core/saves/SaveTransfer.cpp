/*
 * Reads codes and backups into candidates and puts a candidate in place of the save. replaceSave
 * and undoImport share putInPlace, which writes the save only after the current record, if given,
 * has been kept. Both change the undo target and prune only once the save has worked, so a refusal
 * leaves an earlier undo available.
 */
#include "core/saves/SaveTransfer.h"

#include <utility>

#include "core/RunData.h"
#include "core/Services.h"
#include "core/data/GameFiles.h"
#include "core/saves/SaveBackups.h"

namespace lingka {

namespace {

// The reading is taken by value so that its record can be moved out; a refused one passes on its
// reason without summary or record.
SaveCandidate candidateOf(CodeReading reading) {
    if (!reading.done) {
        logWarning("存档码未被接受: " + *reading.refusal());
        return refused<SaveCandidate>(*reading.refusal());
    }
    SaveCandidate c;
    c.summary = std::move(reading.summary);
    c.record = std::move(reading.record);
    return c;
}

// The candidate saved, `current` kept first; the kept backup's file, or the refusal.
Outcome putInPlace(const PlayerRecord& candidate, const std::optional<PlayerRecord>& current,
                   std::optional<std::filesystem::path>& kept) {
    if (current) {
        kept = backups::keepBeforeImport(*current);
        if (!kept) return refused("无法备份当前存档，没有导入");
    }
    if (!GameFiles::instance().saveGame(candidate)) return refused("存档失败，没有导入，请检查存储空间和权限");
    return {};
}

}  // namespace

SaveCandidate candidateFromCode(std::string_view text) { return candidateOf(readTransferCode(text)); }

SaveCandidate candidateFromBackup(const std::filesystem::path& file) {
    const auto text = backups::readBackup(file);
    if (!text) return refused<SaveCandidate>("备份无法读取");
    return candidateOf(readTransferCode(*text));
}

Outcome replaceSave(const PlayerRecord& candidate, const std::optional<PlayerRecord>& current) {
    std::optional<std::filesystem::path> kept;
    Outcome outcome = putInPlace(candidate, current, kept);
    if (!outcome.done) return outcome;
    logInfo("存档已替换" + (kept ? "，原存档备份为 " + kept->filename().string() : std::string()));
    // Set before pruning, so that prune spares the new backup. Without a current record kept is
    // empty, and the older target is forgotten.
    backups::setUndoTarget(kept);
    backups::prune();
    return outcome;
}

Outcome undoImport(const std::optional<PlayerRecord>& current) {
    const auto target = backups::undoTarget();
    if (!target) return refused("没有可以撤销的导入");
    const SaveCandidate before = candidateFromBackup(*target);
    if (!before.done) return refused("导入前的备份无法读取，无法撤销：" + *before.refusal());
    std::optional<std::filesystem::path> kept;
    Outcome outcome = putInPlace(before.record, current, kept);
    if (!outcome.done) return outcome;
    logInfo("已撤销导入" + (kept ? "，撤销前的存档备份为 " + kept->filename().string() : std::string()));
    // The restored backup loses its protection here and counts as an ordinary one in the prune
    // that follows.
    backups::setUndoTarget(std::nullopt);
    backups::prune();
    return outcome;
}

std::optional<SaveSummary> importToUndo() {
    const auto target = backups::undoTarget();
    if (!target) return std::nullopt;
    const auto text = backups::readBackup(*target);
    if (!text) return std::nullopt;
    return readTransferCodeSummary(*text);
}

PlayerRecord liveRecordAsSaved() {
    RunData& run = RunData::instance();
    // The stamps of a save at exit, on a copy: the running game goes on with its own.
    PlayerRecord live = run.playerData;
    // storeRunState works on run.playerData itself, so the untouched copy is taken before it and
    // swapped back after it, while the stamped record is returned.
    run.storeRunState();
    PlayerRecord saved = std::exchange(run.playerData, std::move(live));
    return saved;
}

}  // namespace lingka
