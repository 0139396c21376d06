#include "core/GameStartup.h"

#include "core/ProgressData.h"
#include "core/Services.h"

namespace lingka {

StartupOutcome runLoadSequence() {
    StartupOutcome outcome;
    RunData& run = RunData::instance();
    ProgressData& progress = ProgressData::instance();

    outcome.clockValid = run.isRegisterTimeValid();
    if (!outcome.clockValid) {
        logInfo("作弊玩家");
        return outcome;
    }

    outcome.tablesLoaded = progress.initGameData(run.playerData);
    if (!outcome.tablesLoaded) return outcome;

    if (progress.checkSavePath()) {
        std::optional<PlayerGameData> loaded = progress.loadGame();
        if (loaded && loaded->newPlayer == 1) {
            // The resources are built while the constructed record is still in
            // place: the weights stay, and the first map's record that it adds
            // goes with that record instead of doubling the loaded one's.
            run.initPlayerResources();
            run.playerData = std::move(*loaded);
            run.initCardPool();
            run.initADCountRewards();
            outcome.returningPlayer = true;
            return outcome;
        }
        // A refused file is moved out of the way before anything can replace it.
        if (progress.saveRejected()) {
            outcome.keptAside = progress.keepRejectedSaveAside();
            if (!outcome.keptAside) logError("未通过读取的存档无法移开，新角色暂不存档");
        }
    }

    // A save of a player who quit during the intro story starts over too.
    run.playerData = PlayerGameData{};
    run.initGameData();
    progress.saveGame(run.playerData);
    return outcome;
}

MainGameEntry enterMainGame() {
    MainGameEntry entry;
    RunData& run = RunData::instance();
    ProgressData& progress = ProgressData::instance();

    if (progress.checkSavePath() && run.playerData.newPlayer == 1) {
        entry.offline = run.settleOfflineRewards();
        run.offlineLearningBooks();
    }
    run.playerData.newPlayer = 1;
    entry.saved = progress.saveGame(run.playerData);
    return entry;
}

bool autosaveGame() {
    const bool saved = ProgressData::instance().saveGame(RunData::instance().playerData);
    if (saved) logInfo("已自动保存");
    return saved;
}

bool saveAtPauseOrExit() {
    RunData& run = RunData::instance();
    run.updatePlayerGameData();
    return ProgressData::instance().saveGame(run.playerData);
}

}  // namespace lingka
