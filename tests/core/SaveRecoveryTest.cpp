// Saves that go wrong: the backup beside the save, an unreadable save told to
// the player, failed saves told to the player, and signed saves that hold
// missing fields or extreme values (anyone can sign one).
#include <algorithm>
#include <cmath>
#include <limits>

#include "RunDataFixture.h"
#include "core/GameStartup.h"
#include "core/TextFormat.h"

namespace lingka::test {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// A player who entered the main game once and left; the process has ended.
class SaveRecoveryTest : public RunDataTest {
protected:
    // Each test starts with a valid save on disk and no load done yet; it has to call
    // runLoadSequence() itself, after any damage it wants to do to the files. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        RunDataTest::SetUp();
        ASSERT_TRUE(runLoadSequence().ready());
        ASSERT_TRUE(enterMainGame().saved);
        ASSERT_TRUE(saveAtPauseOrExit());
        restartProcess();
    }
    // Asks for the instance at each use, so no reference is held across restartProcess().
    GameFiles& progress() { return GameFiles::instance(); }
    fs::path savePath() { return progress().savePath(); }
    fs::path backupPath() { return progress().backupPath(); }
    // The save file holding `record`, signed as the game signs it.
    void writeSave(const PlayerRecord& record) { writeFile(savePath(), progress().encodeSave(record)); }
    // The match is on the start of the name, so "qmvs.json.rejected-" does not pick up
    // "qmvs.json.bak.rejected-"; the two kinds of refused file can be counted apart.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path().filename());
        return found;
    }
};

TEST_F(SaveRecoveryTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    const std::string first = readFile(savePath());
    run().updateCurrency(123, true);
    ASSERT_TRUE(autosaveGame());
    // The backup is compared as raw bytes: it must be the earlier save file itself, not a fresh
    // encoding of the earlier record.
    EXPECT_EQ(readFile(backupPath()), first);
    EXPECT_EQ(progress().decodeSave(readFile(savePath())).mainCurrency, 123);
    EXPECT_FALSE(fs::exists(folder.path() / "qmvs.json.tmp"));

    // A save that fails leaves both files as they were.
    const std::string current = readFile(savePath());
    // A directory under the temporary name blocks the write. The failure must come before the old
    // save is moved to the backup, or the backup would already hold the newer file.
    fs::create_directory(folder.path() / "qmvs.json.tmp");
    EXPECT_FALSE(autosaveGame());
    EXPECT_EQ(readFile(savePath()), current);
    EXPECT_EQ(readFile(backupPath()), first);
}

TEST_F(SaveRecoveryTest, AnUnreadableSaveIsKeptAsideAndTheBackupLoaded) {
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    run().updateCurrency(500, true);
    ASSERT_TRUE(autosaveGame());  // the backup: 0 stones, the save: 500
    restartProcess();
    // Only the save is damaged, so the load has to refuse it, rename it and go on to the backup in
    // one sequence.
    writeFile(savePath(), "damaged");

    const StartupOutcome outcome = runLoadSequence();
    EXPECT_TRUE(outcome.returningPlayer);
    EXPECT_TRUE(outcome.restoredFromBackup);
    ASSERT_TRUE(outcome.keptAside);
    EXPECT_EQ(readFile(*outcome.keptAside), "damaged");
    EXPECT_EQ(player().enteredMainGame, 1);
    // The backup is one save behind: the player gets back the state from before the 500 stones,
    // which is the price of the recovery.
    EXPECT_EQ(player().mainCurrency, 0);
    ASSERT_TRUE(outcome.loadNotice);
    EXPECT_NE(outcome.loadNotice->find("已从备份恢复"), std::string::npos) << *outcome.loadNotice;
    // The notice names the file that was kept, so the player can find it.
    EXPECT_NE(outcome.loadNotice->find(outcome.keptAside->filename().string()), std::string::npos);

    // Told once, when the main game starts, whatever screens came before.
    const MainGameEntry entry = enterMainGame();
    EXPECT_EQ(entry.loadNotice, outcome.loadNotice);
    EXPECT_EQ(savedRecord().playerName, player().playerName);
    // Entering the main game uses the notice up; coming back to it later must not show it again.
    EXPECT_FALSE(resumeMainGame().loadNotice);
}

// With both files unreadable the sequence still ends ready, now with a new player. Each bad file
// is renamed under its own prefix, so neither is lost when the new journey is saved.
TEST_F(SaveRecoveryTest, WhenSaveAndBackupFailANewJourneyBeginsAndBothAreKept) {
    writeFile(savePath(), "damaged");
    writeFile(backupPath(), "damaged too");

    const StartupOutcome outcome = runLoadSequence();
    ASSERT_TRUE(outcome.ready());
    EXPECT_FALSE(outcome.returningPlayer);
    EXPECT_FALSE(outcome.restoredFromBackup);
    ASSERT_TRUE(outcome.loadNotice);
    EXPECT_NE(outcome.loadNotice->find("新的修仙之旅"), std::string::npos) << *outcome.loadNotice;
    EXPECT_NE(outcome.loadNotice->find(outcome.keptAside->filename().string()), std::string::npos);
    EXPECT_EQ(filesStartingWith("qmvs.json.rejected-").size(), 1u);
    ASSERT_EQ(filesStartingWith("qmvs.json.bak.rejected-").size(), 1u);
    EXPECT_EQ(readFile(folder.path() / filesStartingWith("qmvs.json.bak.rejected-")[0]), "damaged too");
    // Zero here tells the fresh record from the one in setup, which had entered the main game
    // once.
    EXPECT_EQ(player().enteredMainGame, 0);
    EXPECT_EQ(enterMainGame().loadNotice, outcome.loadNotice);
}

TEST_F(SaveRecoveryTest, ASaveGoneBetweenTheTwoRenamesLoadsTheBackupQuietly) {
    // Reproduces the moment when a save has moved the old file to the backup name and the new one
    // has not yet taken its place. No file was refused and none was renamed aside, so there is
    // nothing to tell the player.
    fs::rename(savePath(), backupPath());
    const StartupOutcome outcome = runLoadSequence();
    EXPECT_TRUE(outcome.returningPlayer);
    EXPECT_TRUE(outcome.restoredFromBackup);
    EXPECT_FALSE(outcome.loadNotice);
}

// The first failure of the run is told, later ones only after a save that worked.
TEST_F(SaveRecoveryTest, FailedSavesAreToldAtTheFirstFailureAndAfterEachRecovery) {
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    std::vector<std::pair<std::string, bool>> warnings;
    auto sub = EventManager::instance().showWarningPopup.subscribe(
        [&](const std::string& text, const bool& isWarning) { warnings.emplace_back(text, isWarning); });
    const fs::path blocker = folder.path() / "qmvs.json.tmp";
    auto failing = [&](bool fail) {
        if (fail) fs::create_directory(blocker);
        else fs::remove(blocker);
    };

    struct Step {
        bool fail;
        bool told;
    };
    // Traced: the first failure is told, the next two are silent, the success at index 3 arms the
    // notice again, and so the failure at index 4 is told. The final success shows no popup.
    const Step steps[] = {{true, true}, {true, false}, {true, false}, {false, false}, {true, true}, {false, false}};
    int failures = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        failing(steps[i].fail);
        warnings.clear();
        // Even steps save as at a pause or exit, odd ones as an autosave. The silence at step 1
        // after the notice at step 0 shows that both ways share one "already told" state.
        const bool saved = i % 2 ? autosaveGame() : saveAtPauseOrExit();
        EXPECT_EQ(saved, !steps[i].fail) << i;
        // This has to stop the test on a mismatch, because the popup is read by index just below.
        ASSERT_EQ(warnings.size(), steps[i].told ? 1u : 0u) << i;
        if (steps[i].told) {
            EXPECT_EQ(warnings[0].first, GameFiles::saveFailureText);
            EXPECT_TRUE(warnings[0].second) << "red";
        }
        failures += steps[i].fail;
    }
    // The log is not held back as the popup is: the steps 0, 1, 2 and 4 give four error lines but
    // only two popups.
    const auto logged = std::count_if(log.lines().begin(), log.lines().end(), [](const MemoryLog::Line& l) {
        return l.level == LogLevel::Error && l.text.starts_with("存档失败: ");
    });
    EXPECT_EQ(logged, failures) << "every failure is logged";
}

// The load sequence saves a new player before anyone listens; the notice waits for the main game.
TEST(SaveFailureNotice, AFailureBeforeTheMainScreenIsToldWhenItStarts) {
    GameFiles data;
    MemoryLog log;
    TempFolder folder;
    ScopedServices scope{{.log = &log, .dataFolder = folder.path()}};
    fs::create_directory(folder.path() / "qmvs.json.tmp");
    EXPECT_FALSE(data.saveGame(PlayerRecord{}));
    EXPECT_FALSE(data.saveGame(PlayerRecord{}));
    // Two failures leave one notice, and taking it empties the store, so the second call returns
    // nothing.
    EXPECT_EQ(data.takeSaveFailureNotice(), std::string(GameFiles::saveFailureText));
    EXPECT_FALSE(data.takeSaveFailureNotice());
}

// A record that lacks fields (an older or hand-made save) loads into a game that can go on.
TEST_F(SaveRecoveryTest, ARecordWithoutBoardTitleOrLevelNumbersIsRebuilt) {
    // Starts from a sound record and removes keys, so what is missing is exactly this list and the
    // rest is still valid.
    auto json = toJson(savedRecord());
    for (const char* key : {"cardPoolList", "cardPoolColumns", "cardPoolTotalNum", "levelTitle", "levelStage",
                            "upgradeExp", "expValue", "levelAttack", "levelHealth", "maxEnergy", "finalHealth",
                            "finalExpValue", "expCD"})
        json.erase(key);
    // The level number is the one that stays. The title, the experience needed and the base values
    // checked below have to be worked out again from level 2.
    json["mainLevel"] = 2;
    // Going through fromJson() and the normal encoding gives the file a correct digest, so the
    // load accepts it and the repair of the values is what gets tested.
    writeSave(fromJson(json));
    texts.set("Texts/common_card", tableText(13, {"1,云梦泽,1,1,1,map1,1,0,0,地图,,,"}));  // the first map's card

    ASSERT_TRUE(runLoadSequence().returningPlayer);
    const PlayerRecord& p = player();
    EXPECT_EQ(p.levelTitle, "炼气二层");
    EXPECT_EQ(p.upgradeExp, 300);
    EXPECT_EQ(p.expValue, 9);
    EXPECT_EQ(p.maxEnergy, 220);
    EXPECT_EQ(p.finalExpValue, 9);
    EXPECT_EQ(p.finalAttack, 14);
    EXPECT_EQ(p.finalHealth, 200);
    EXPECT_EQ(p.expInterval, 3);
    EXPECT_EQ(p.boardColumns, 12);
    // The missing board is built again with 12 columns of 6 slots, 72 in all.
    ASSERT_EQ(run().boardEntries().size(), 72u);
    EXPECT_EQ(run().boardEntries()[0], "m-70002");
    EXPECT_EQ(run().boardEntries()[1], "m-70003");
    // The first map's record is still on the board: its card comes back.
    EXPECT_EQ(run().boardEntries()[2], "c-50000-1-1");
    // The two menu cards and the map card take three of the 72 slots, which leaves 69.
    EXPECT_EQ(run().emptySlotCount(), 69);
}

// The board lacks the player's card and is full: the card waits for the first free slot.
TEST_F(SaveRecoveryTest, AMissingPlayerCardWaitsForAFreeSlot) {
    PlayerRecord saved = savedRecord();
    // All slots are taken and only the menu card 70002 is put back, so 70003 is missing and has no
    // free place at load.
    std::fill(saved.boardEntries.begin(), saved.boardEntries.end(), "c-50014-17-17");
    saved.boardEntries[0] = "m-70002";
    writeSave(saved);
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    // A negative slot number means that the card is not on the board.
    EXPECT_LT(run().slotOfMenuCard(70003), 0);

    // Freeing one slot is enough: the waiting card moves in as part of the clearing, with no
    // reload and no further call.
    run().board().clear(30);
    EXPECT_EQ(run().boardEntries()[30], "m-70003");
}

// Signed saves with numbers no game reaches.
TEST_F(SaveRecoveryTest, ExtremeValuesAreBroughtIntoRange) {
    // Each case spoils a sound record in one way, signs it properly and plays it through load,
    // entry, bonus and save. The digest is right in each of them, so the values themselves have to
    // be brought into range after loading.
    struct Case {
        const char* what;
        void (*edit)(PlayerRecord&);
    };
    const Case cases[] = {
        {"board of 2147483647 slots", [](PlayerRecord& p) { p.boardSlotCount = kMaxInt; }},
        {"board of a billion columns", [](PlayerRecord& p) { p.boardColumns = 1000000000; }},
        {"board of INT_MIN columns", [](PlayerRecord& p) { p.boardColumns = kMinInt; p.boardSlotCount = kMinInt; }},
        {"board of 200 000 empty slots",
         [](PlayerRecord& p) {
             // Here the entries really exist, while the cases above change only the numbers and
             // leave the list as it was. The load has to cut the list down as well as the counts.
             p.boardEntries.resize(200000, "n");
             p.boardColumns = p.boardSlotCount = 200000;
         }},
        {"main level 0", [](PlayerRecord& p) { p.mainLevel = 0; }},
        {"main level 500", [](PlayerRecord& p) { p.mainLevel = 500; }},
        {"main level INT_MIN", [](PlayerRecord& p) { p.mainLevel = kMinInt; }},
        {"left at the start of time", [](PlayerRecord& p) { p.offlineTime = kMin64; }},
        {"left at the end of time", [](PlayerRecord& p) { p.offlineTime = kMax64; }},
        {"registered at the start of time", [](PlayerRecord& p) { p.registerTime = kMin64; }},
        {"registered at the end of time", [](PlayerRecord& p) { p.registerTime = kMax64; }},
        {"bonus that never ends",
         [](PlayerRecord& p) {
             // The absence begins at the smallest time and the bonus ends at the largest, so a
             // plain subtraction between them would overflow 64 bits.
             p.videoBonusOn = 1;
             p.videoBonusStart = 1;
             p.videoBonusEnd = kMax64;
             p.offlineTime = kMin64;
         }},
        {"bonus that ended at the start of time",
         [](PlayerRecord& p) {
             // The bonus is marked as running although its end lies before its start, so a length
             // computed from the two would be negative.
             p.videoBonusOn = 1;
             p.videoBonusStart = 1;
             p.videoBonusEnd = kMin64;
         }},
        {"refreshed at the end of time", [](PlayerRecord& p) { p.lastDailyRefresh = kMax64; }},
        {"health far above its maximum", [](PlayerRecord& p) { p.currentHealth = kMaxInt; }},
    };
    // Read once before the loop; each case edits its own copy, so the changes do not add up from
    // one case to the next.
    const PlayerRecord sound = savedRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProcess();
        PlayerRecord saved = sound;
        c.edit(saved);
        writeSave(saved);
        ASSERT_TRUE(runLoadSequence().returningPlayer);
        const PlayerRecord& p = player();
        EXPECT_GE(p.boardColumns, RunData::baseBoardColumns);
        EXPECT_LE(p.boardColumns, RunData::maxBoardColumns);
        // The slot count must follow from the columns, whatever the file claimed, and the list
        // must have that same length, or an index below the count could miss the list.
        EXPECT_EQ(p.boardSlotCount, RunData::boardRows * p.boardColumns);
        EXPECT_EQ(run().boardEntries().size(), static_cast<std::size_t>(p.boardSlotCount));
        EXPECT_GE(run().slotOfMenuCard(70003), 0);
        EXPECT_GE(p.mainLevel, 1);
        // The upper end matters for level 500 and the lower one for 0 and INT_MIN; a level inside
        // these limits has a row to take its title from.
        EXPECT_LE(p.mainLevel, 3);
        EXPECT_FALSE(p.levelTitle.empty());
        EXPECT_LE(p.currentHealth, p.finalHealth);
        EXPECT_LE(p.lastDailyRefresh, clock.now());

        const MainGameEntry entry = enterMainGame();
        ASSERT_TRUE(entry.offline);
        EXPECT_GE(entry.offline->seconds, 0);
        EXPECT_GE(entry.offline->exp, 0);
        // The most an absence can earn: the experience value once per 3 seconds up to the time
        // limit, doubled by the bonus, plus 1 for rounding. With a value of 9 that is 6 a second.
        // The 2.0 comes first so that the product is computed in floating point and cannot
        // overflow an int.
        EXPECT_LE(entry.offline->exp, 2.0 * RunData::offlineTimeLimit * p.finalExpValue / 3 + 1);
        EXPECT_TRUE(std::isfinite(p.currentExp));
        EXPECT_FALSE(TextFormat::gameCalendarText(run().playerGameSeconds()).empty());
        // Extending must also work from the spoiled bonus ends: the largest time cannot grow
        // further, and one far in the past must still lead to an end that is not before now.
        run().setVideoBonus(true);  // a video extends whatever bonus is running
        EXPECT_GE(p.videoBonusEnd, clock.now());
        EXPECT_TRUE(saveAtPauseOrExit());
        // Reading the file back shows that the repair reaches the disk and is not made only in
        // memory.
        EXPECT_EQ(savedRecord().boardSlotCount, p.boardSlotCount) << "written back in range";
    }
}

// Checks sums as well as differences: a result that does not fit in 64 bits becomes the nearest
// limit, and one that fits stays exact.
TEST(SaturatingTime, DifferencesStopAtTheLimits) {
    struct Case {
        std::int64_t a, b, difference, sum;
    };
    // 0 minus the smallest value would be one more than the largest, so it stops there. -5 minus
    // the largest lies four below the smallest and stops at that end, while the sum of the same
    // pair is exact.
    const Case cases[] = {
        {10, 3, 7, 13},
        {kMax64, -1, kMax64, kMax64 - 1},
        {kMin64, 1, kMin64, kMin64 + 1},
        {0, kMin64, kMax64, kMin64},
        {-5, kMax64, kMin64, kMax64 - 5},
        {kMax64, kMax64, 0, kMax64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(subSaturating(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(addSaturating(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

}  // namespace
}  // namespace lingka::test
