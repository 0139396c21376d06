// The load sequence end to end: new player, returning player, refused and
// unfinished saves, the clock check, and restarts.
#include <algorithm>

#include "RunDataFixture.h"
#include "core/GameStartup.h"

namespace lingka::test {
namespace {

using StartupTest = RunDataTest;

// One start without a save has to build the whole state: the board, the attributes from the level
// row, the records of map, manufactories and shop, the lists sized from the tables, and then the
// save file. The counts follow the fixture's tables, so adding a row there can change them.
TEST_F(StartupTest, NewPlayerGetsTheFirstBoardAndIsSavedAtOnce) {
    const StartupOutcome outcome = runLoadSequence();
    ASSERT_TRUE(outcome.ready());
    EXPECT_FALSE(outcome.returningPlayer);

    const auto& cards = run().boardEntries();
    ASSERT_EQ(cards.size(), 72u);
    EXPECT_EQ(cards[0], "m-70002");
    EXPECT_EQ(cards[1], "m-70003");
    EXPECT_EQ(cards[2], "c-50000-1-1");
    // The three cards above and these 69 empty places make up the 72.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "n"), 69);
    EXPECT_EQ(run().extraBoardColumns, 8);

    // The level-1 row allows 180, yet the new player holds 200.
    EXPECT_EQ(player().maxEnergy, 180);
    // The surplus is kept, not cut to the maximum, which is why the offline test further down
    // finds no energy to restore.
    EXPECT_EQ(player().currentEnergy, 200);
    EXPECT_EQ(player().levelTitle, "炼气一层");
    EXPECT_EQ(player().currentHealth, player().finalHealth);
    EXPECT_EQ(player().finalHealth, 150);
    EXPECT_EQ(player().registerTime, kStart);
    EXPECT_EQ(player().lastDailyRefresh, kStart);
    // Still 0 until enterMainGame runs; a save in this state is treated as an unfinished intro at
    // the next start.
    EXPECT_EQ(player().enteredMainGame, 0);

    ASSERT_EQ(run().mapRecords().size(), 1u);
    EXPECT_EQ(run().mapRecords()[0].ecId, 1);
    EXPECT_EQ(run().mapRecords()[0].location, RunData::onBoardLocation);
    ASSERT_EQ(run().manufactoryRecords().size(), 3u);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(run().manufactoryRecords()[t].type, t + 1);
        EXPECT_EQ(run().manufactoryRecords()[t].level, 1);
    }
    ASSERT_EQ(run().shopRecords().size(), 1u);  // shop 2 opens at level 3
    EXPECT_EQ(run().shopRecords()[0].showItems, (std::vector<int>{11, 12}));
    // latestShop points at the entry in the list itself, so a change made through it is saved with
    // the player.
    EXPECT_EQ(run().latestShop(), &run().shopRecords()[0]);
    EXPECT_EQ(player().signRecords, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(player().videoCountRewardsClaimed, (std::vector<int>{0, 0}));
    EXPECT_EQ(player().giftCodeRewards, (std::vector<int>{0}));
    EXPECT_EQ(player().jindanData.attrValues.size(), 5u);
    EXPECT_EQ(player().lianxuData.values.size(), 5u);
    EXPECT_EQ(player().hetiData.values.size(), 8u);
    // The LianXu and HeTi counters start at 1, unlike LianQi's, whose first price belongs to
    // counter 0.
    EXPECT_EQ(player().lianxuData.normalRecord, 1);
    EXPECT_EQ(player().hetiData.normalRecord, 1);
    EXPECT_EQ(run().lianqiNormalWeights, (std::vector<int>{500, 300, 120, 50, 20, 10}));
    EXPECT_EQ(run().lianqiVideoWeights, (std::vector<int>{120, 50, 20, 10}));

    ASSERT_TRUE(GameFiles::instance().saveExists());
    // Reading the file back and comparing the whole record catches a field that is written but not
    // read, or changed after the save.
    EXPECT_EQ(savedRecord(), player());
    const auto json = toJson(player());
    // The keys are checked by name in the JSON because saves already on disk depend on them.
    for (const char* key : {"adRecords", "advMaterials", "bookLearnList"})
        EXPECT_EQ(json[key], nlohmann::ordered_json::parse("[0,0,0,0,0]")) << key;
    EXPECT_EQ(json["bookUnlockList"], nlohmann::ordered_json::parse("[1,1,0,0,0]"));
}

// The release second itself is accepted. The clock is checked first, so a refused start loads no
// tables and writes no save, and only logs the reason.
TEST_F(StartupTest, ClockCheckRefusesOneSecondBeforeTheRelease) {
    struct Case {
        std::int64_t now;
        bool valid;
    };
    for (const Case c : {Case{RunData::releaseTime - 1, false}, Case{RunData::releaseTime, true}}) {
        SCOPED_TRACE(c.now);
        clock.set(c.now);
        restartProcess();
        // Removes the save of the pass before, so that saveExists speaks only for this one.
        std::filesystem::remove(GameFiles::instance().savePath());
        log.clear();

        const StartupOutcome outcome = runLoadSequence();
        EXPECT_EQ(outcome.clockValid, c.valid);
        EXPECT_EQ(outcome.ready(), c.valid);
        EXPECT_EQ(GameFiles::instance().playerLevelDataList.empty(), !c.valid);
        EXPECT_EQ(GameFiles::instance().saveExists(), c.valid);
        EXPECT_EQ(log.contains("作弊玩家"), !c.valid);
    }
}

TEST_F(StartupTest, PackagingErrorStopsBeforeTheSave) {
    // The fourth column holds a letter where a number belongs, so this row cannot be read.
    texts.set("Texts/player_level_data", tableText(18, {"1,0,炼气一层,x,7,10,5,150,20,30,40,50,10,5,50,180,50,"}));
    const StartupOutcome outcome = runLoadSequence();
    EXPECT_TRUE(outcome.clockValid);
    EXPECT_FALSE(outcome.tablesLoaded);
    // The tables are loaded before the save is read or written, so a broken table can neither
    // overwrite a player's progress nor leave a half-built new player.
    EXPECT_FALSE(GameFiles::instance().saveExists());
    EXPECT_TRUE(run().boardEntries().empty());
}

// The first run stops before enterMainGame, so its save does not count as a returning player. It
// is simply replaced, without a copy being kept, because no play can be lost.
TEST_F(StartupTest, SaveOfAnUnfinishedIntroIsReplacedByANewPlayer) {
    random.push({0, 0});  // 风忘忧
    runLoadSequence();
    ASSERT_EQ(savedRecord().playerName, "风忘忧");

    // Moves the time on, so the registration time shows which of the two players was saved.
    clock.advance(100);
    restartProcess();
    random.push({1, 1});  // 云问道
    const StartupOutcome outcome = runLoadSequence();
    EXPECT_FALSE(outcome.returningPlayer);
    EXPECT_FALSE(outcome.keptAside);
    const PlayerRecord saved = savedRecord();
    EXPECT_EQ(saved.playerName, "云问道");
    EXPECT_EQ(saved.registerTime, kStart + 100);
    // One map record, not two: nothing of the first player is carried into the second.
    EXPECT_EQ(saved.mapRecords.size(), 1u);
}

// An unreadable file may still hold someone's progress, so it is kept under another path with its
// content unchanged before the new save takes its place.
TEST_F(StartupTest, RefusedSaveIsKeptAsideBeforeTheNewPlayerIsSaved) {
    const auto savePath = GameFiles::instance().savePath();
    writeFile(savePath, "not a save file");

    const StartupOutcome outcome = runLoadSequence();
    ASSERT_TRUE(outcome.ready());
    EXPECT_FALSE(outcome.returningPlayer);
    ASSERT_TRUE(outcome.keptAside);
    EXPECT_EQ(readFile(*outcome.keptAside), "not a save file");
    EXPECT_TRUE(log.contains(LogLevel::Error, "读档失败: "));
    EXPECT_EQ(savedRecord(), player());
}

// A player who entered the main game once, saved at pause.
class ReturningPlayerTest : public RunDataTest {
protected:
    // Ends with a save on disk and a freshly restarted process, so nothing is loaded yet and each
    // test must call runLoadSequence itself. If an assertion fails here, GoogleTest does not run
    // the test body.
    void SetUp() override {
        RunDataTest::SetUp();
        ASSERT_TRUE(runLoadSequence().ready());
        ASSERT_FALSE(enterMainGame().offline);  // a first entry shows no offline report
        ASSERT_TRUE(saveAtPauseOrExit());
        restartProcess();
    }
};

// Changes the state through the calls the game uses, autosaves and reads the file back. If loading
// had left the rules working on a copy, the changes would be missing from the file.
TEST_F(ReturningPlayerTest, LoadedRecordIsTheOneTheRulesChangeAndSave) {
    const StartupOutcome outcome = runLoadSequence();
    ASSERT_TRUE(outcome.ready());
    EXPECT_TRUE(outcome.returningPlayer);
    // This mark, set by the first entry, is what makes the save count as a returning player's.
    EXPECT_EQ(player().enteredMainGame, 1);
    EXPECT_EQ(run().extraBoardColumns, 8);
    // The first map's record that every start builds is not added again.
    EXPECT_EQ(run().mapRecords().size(), 1u);
    EXPECT_EQ(run().shopRecords().size(), 1u);
    EXPECT_EQ(run().lianqiNormalWeights.size(), 6u);

    // The entry names the material by its type value and its id, so 50002 and 11 have to match the
    // record pushed below.
    run().boardEntries()[10] = "c-50002-11-11";
    MaterialRecord stone;
    stone.location = RunData::onBoardLocation;
    stone.ccId = 11;
    stone.typeValue = 50002;
    stone.quantity = 3;
    run().materialRecords().push_back(stone);
    run().updateCurrency(500, true);
    ASSERT_TRUE(autosaveGame());
    EXPECT_TRUE(log.contains("已自动保存"));

    const PlayerRecord saved = savedRecord();
    EXPECT_EQ(saved.boardEntries[10], "c-50002-11-11");
    ASSERT_EQ(saved.materialRecords.size(), 1u);
    EXPECT_EQ(saved.materialRecords[0].quantity, 3);
    EXPECT_EQ(saved.mainCurrency, 500);
}

// Time away is paid at the tick's rate of 7 experience every 3 seconds: 3600 seconds are 1200
// ticks, or 8400. The entry saves at once with a new offline time, so the same hour cannot be paid
// twice.
TEST_F(ReturningPlayerTest, EnteringTheMainGameSettlesTheTimeAway) {
    clock.advance(3600);
    restartProcess();
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    bool hudEnergy = false;
    auto sub = EventManager::instance().updateHUDEnergy.subscribe([&] { hudEnergy = true; });

    const MainGameEntry entry = enterMainGame();
    ASSERT_TRUE(entry.offline);
    EXPECT_EQ(entry.offline->seconds, 3600);
    EXPECT_EQ(entry.offline->exp, 3600.0 * 7 / 3);
    EXPECT_EQ(entry.offline->energy, 12);
    // The report still names the 12 energy earned, but the player already holds more than the
    // maximum, so none is added.
    EXPECT_EQ(entry.offline->energyRestored, 0) << "a new player's energy is full";
    // The display is told about energy only when some was really restored.
    EXPECT_FALSE(hudEnergy);
    EXPECT_TRUE(entry.saved);
    EXPECT_EQ(savedRecord().currentExp, 8400);
    EXPECT_EQ(savedRecord().offlineTime, kStart + 3600);

    // Killed right after: the next start does not pay the same hour again.
    clock.advance(60);
    restartProcess();
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    const MainGameEntry again = enterMainGame();
    ASSERT_TRUE(again.offline);
    EXPECT_EQ(again.offline->seconds, 60);
    // Another 60 seconds are 20 ticks of 7, so 140 are added to the 8400.
    EXPECT_EQ(savedRecord().currentExp, 8400 + 60 * 7 / 3);
}

TEST_F(ReturningPlayerTest, PauseSaveStampsTheTimeAndTheIdPools) {
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    clock.advance(77);
    run().manufactoryRecords()[1].isActive = 1;
    // Released in the order 4, 2, and the save must keep that order instead of sorting it.
    IdPools::instance().releaseEquipmentId(4);
    IdPools::instance().releaseEquipmentId(2);
    ASSERT_TRUE(saveAtPauseOrExit());

    const PlayerRecord saved = savedRecord();
    EXPECT_EQ(saved.offlineTime, kStart + 77);
    EXPECT_EQ(saved.releasedEquipmentIds, (std::vector<int>{4, 2}));
    // Only an active manufactory gets the time stamp, and the others keep 0.
    EXPECT_EQ(saved.manufactoryRecords[0].offlineTime, 0);  // not active
    EXPECT_EQ(saved.manufactoryRecords[1].offlineTime, kStart + 77);
    EXPECT_TRUE(log.contains("offlineTime:" + std::to_string(kStart + 77) + "|time:"));
}

// Compares the saved files as text, so loading and saving again must neither add records nor
// reorder or reformat anything. The clock is not moved in this test, so no time away is paid
// between the restarts.
TEST_F(StartupTest, RestartingTwiceGivesTheSameSaveAsStartingOnce) {
    // Start, enter the main game, pause; then as many restarts as asked.
    auto play = [this](int restarts) {
        for (int i = 0; i <= restarts; ++i) {
            if (i > 0) restartProcess();
            EXPECT_TRUE(runLoadSequence().ready());
            enterMainGame();
            EXPECT_TRUE(saveAtPauseOrExit());
        }
        return readFile(GameFiles::instance().savePath());
    };
    const std::string once = play(0);

    std::filesystem::remove(GameFiles::instance().savePath());
    restartProcess();
    // The first play has already used up numbers from the generator, so the second needs one that
    // starts anew; otherwise the drawn name and other random results could differ.
    ScriptedRandom sameDraws{42};
    ScopedServices again{Services{nullptr, &sameDraws, nullptr, nullptr, {}}};
    const std::string thrice = play(2);
    EXPECT_EQ(thrice, once);
}

// The shipped tables, all 22 of them.
TEST(StartupWithShippedTables, NewPlayerThenRestart) {
    FolderTextResources shipped{LINGKA_DATA_DIR};
    for (const auto& info : kTables)
        ASSERT_TRUE(shipped.load("Texts/" + std::string(info.name))) << "no shipped table " << info.name;

    ManualClock clock{RunData::releaseTime + 86400, 8 * 3600};
    ScriptedRandom random{7};
    MemoryLog log;
    TempFolder folder;
    ScopedServices scope{Services{&clock, &random, &log, &shipped, folder.path()}};
    // Drops what earlier tests left in the singletons, once the services for this test are in
    // place.
    resetRunSingletons();

    const StartupOutcome first = runLoadSequence();
    // On failure the last log line is shown, as it usually names the table or row that was
    // refused.
    ASSERT_TRUE(first.ready()) << (log.lines().empty() ? "" : log.lines().back().text);
    RunData& run = RunData::instance();
    EXPECT_EQ(run.boardEntries().size(), 72u);
    EXPECT_EQ(run.playerData.currentEnergy, 200);
    // Compared with the table's own row rather than a fixed number, so changing the shipped
    // balance does not break the test.
    EXPECT_EQ(run.playerData.maxEnergy, RunData::levelRow(1)->energyLimit);
    EXPECT_GT(run.playerData.finalHealth, 0);
    enterMainGame();
    ASSERT_TRUE(saveAtPauseOrExit());
    // A copy, because the reset below discards the state it is compared with; instance() is asked
    // again afterwards instead of using the old reference.
    const PlayerRecord before = RunData::instance().playerData;

    resetRunSingletons();
    ASSERT_TRUE(runLoadSequence().returningPlayer);
    EXPECT_EQ(RunData::instance().playerData, before);
    // Leaves no loaded state behind for the tests that follow, while this test's services still
    // exist.
    resetRunSingletons();
}

}  // namespace
}  // namespace lingka::test
