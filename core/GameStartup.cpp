#include "core/GameStartup.h"
#include "core/data/RecordInvariants.h"

#include <utility>

#include "core/EventManager.h"
#include "core/data/GameFiles.h"
#include "core/data/IdPools.h"
#include "core/saves/SaveBackups.h"
#include "core/Services.h"

namespace lingka {

namespace {

// The word about an unreadable save waits here for the main game to start,
// whichever screens come before it.
std::optional<std::string>& pendingLoadNotice() {
    static std::optional<std::string> notice;
    return notice;
}

std::string keptAsideText(const std::optional<std::filesystem::path>& keptAside) {
    if (!keptAside) return "原存档无法移开，已原样保留，暂不存档。";
    return "原存档已另存为存档文件夹中的 " + keptAside->filename().string() + "。";
}

void tellSaveFailure() {
    if (auto text = GameFiles::instance().takeSaveFailureNotice())
        EventManager::instance().callShowWarningPopup(*text, true);
}

// A save of the running game; the day's backup follows one that worked (its failure never undoes the save).
bool saveRunningGame(const PlayerRecord& record) {
    const bool saved = GameFiles::instance().saveGame(record);
    if (saved) backups::keepDailyBackup(record);
    return saved;
}

// The save half of the load sequence: the save, or its backup, bound to the
// run state; a new player saved at once when neither can be read.
void bindSave(StartupOutcome& outcome) {
    RunData& run = RunData::instance();
    GameFiles& progress = GameFiles::instance();
    pendingLoadNotice().reset();
    const bool hasSave = progress.saveExists();
    bool unreadable = false;
    if (hasSave || progress.backupExists()) {
        std::optional<PlayerRecord> loaded;
        if (hasSave) {
            loaded = progress.loadGame();
            // A refused file is moved out of the way before anything can replace it.
            if (!loaded && progress.saveRejected()) {
                unreadable = true;
                outcome.keptAside = progress.keepRejectedSaveAside();
                if (!outcome.keptAside) logError("未通过读取的存档无法移开，暂不存档");
            }
        }
        // The save unreadable, or gone between the two renames of a save: the backup.
        if (!loaded && (unreadable || !hasSave)) {
            loaded = progress.loadBackup();
            if (loaded) {
                outcome.restoredFromBackup = true;
                logWarning("已从备份存档读档");
            }
        }
        if (loaded && loaded->enteredMainGame == 1) {
            // The resources are built while the constructed record is still in
            // place: the weights stay, and the first map's record that it adds
            // goes with that record instead of doubling the loaded one's.
            run.initPlayerResources();
            run.playerData = std::move(*loaded);
            run.initBoard();
            run.initVideoCountRewards();
            // What the binding could not repair is logged, for a report from the field.
            // The record was just read from its text, so the save round trip is skipped:
            // it would encode and parse the whole record again on every start.
            for (const auto& broken : checkRecordInvariants(run.playerData, SaveRoundTrip::skip))
                logWarning("存档记录异常: " + broken);
            outcome.returningPlayer = true;
            if (unreadable)
                outcome.loadNotice = "存档无法读取，已从备份恢复（最近几秒的进度可能没有保存）。\n" +
                                     keptAsideText(outcome.keptAside);
            pendingLoadNotice() = outcome.loadNotice;
            return;
        }
    }

    // A save of a player who quit during the intro story starts over too.
    run.playerData = PlayerRecord{};
    run.startNewGame();
    progress.saveGame(run.playerData);
    if (unreadable) outcome.loadNotice = "存档无法读取。" + keptAsideText(outcome.keptAside) + "\n新的修仙之旅就此开始。";
    pendingLoadNotice() = outcome.loadNotice;
}

}  // namespace

StartupOutcome runLoadSequence() {
    StartupOutcome outcome;
    RunData& run = RunData::instance();
    GameFiles& progress = GameFiles::instance();

    outcome.clockValid = run.isClockAfterRelease();
    if (!outcome.clockValid) {
        logInfo("作弊玩家");
        return outcome;
    }

    outcome.tablesLoaded = progress.initGameData(run.playerData);
    if (!outcome.tablesLoaded) return outcome;
    bindSave(outcome);
    return outcome;
}

StartupOutcome reloadSavedGame() {
    // A fresh run state, as a start has: the tables stay, the id pools start empty as initGameData leaves them.
    RunData::resetInstance();
    IdPools::instance().loadFrom(RunData::instance().playerData);
    StartupOutcome outcome;
    outcome.clockValid = true;
    outcome.tablesLoaded = true;
    bindSave(outcome);
    return outcome;
}

MainGameEntry enterMainGame() {
    MainGameEntry entry;
    RunData& run = RunData::instance();
    GameFiles& progress = GameFiles::instance();

    if (progress.saveExists() && run.playerData.enteredMainGame == 1) {
        entry.offline = run.settleOfflineRewards();
        run.catchUpBooks();
    }
    run.playerData.enteredMainGame = 1;
    entry.saved = saveRunningGame(run.playerData);
    entry.loadNotice = std::exchange(pendingLoadNotice(), std::nullopt);
    tellSaveFailure();
    // Realm cards that waited for a slot (or a board that lost them) are placed now, or named as waiting.
    announce(run.board().grantDueRealmCards());
    return entry;
}

MainGameEntry resumeMainGame() {
    MainGameEntry entry;
    RunData& run = RunData::instance();
    OfflineReport report = run.settleOfflineRewards();
    run.catchUpBooks();
    if (report.exp > 0 || report.energy > 0) entry.offline = std::move(report);
    entry.saved = saveRunningGame(run.playerData);
    tellSaveFailure();
    return entry;
}

bool autosaveGame() {
    const bool saved = saveRunningGame(RunData::instance().playerData);
    if (saved) logInfo("已自动保存");
    tellSaveFailure();
    return saved;
}

bool saveAtPauseOrExit() {
    RunData& run = RunData::instance();
    run.storeRunState();
    const bool saved = saveRunningGame(run.playerData);
    tellSaveFailure();
    return saved;
}

}  // namespace lingka
