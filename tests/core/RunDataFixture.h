// A small world for the run-state tests: a still clock at UTC+8, scripted
// draws, a captured log, a temporary data folder and 22 inline tables (three
// levels, two shops, one row or so in the tables the new game reads, the
// rest headers only). Every test starts with freshly constructed singletons
// and ends with the record's invariants checked.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordCheck.h"
#include "TestSupport.h"
#include "core/EventManager.h"
#include "core/data/IdPools.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka::test {

// A table text: the header lines, then one line per row.
inline std::string tableText(int cells, const std::vector<std::string>& rows) {
    std::string text = headerLines(cells);
    for (const auto& row : rows) text += row + "\n";
    return text;
}

// The inline tables; level 1 allows less energy (180) than a new player holds (200).
inline void fillRulesTables(MemoryTextResources& texts) {
    for (const auto& info : kTables) texts.set("Texts/" + std::string(info.name), headerLines(info.cells));
    // level,stage,title,upgradeExp,expEfficiency,attack,defense,health,dodge,accurate,crit,critDamage,
    // doubleHit,reflect,energyDailyReward,energyLimit,energyUpgradeReward,extraLevelCardId
    texts.set("Texts/player_level_data", tableText(18, {
                                                           "1,0,炼气一层,100,7,10,5,150,20,30,40,50,10,5,50,180,50,",
                                                           "2,0,炼气二层,300,9,14,7,200,25,30,45,50,10,5,50,220,60,",
                                                           "3,1,炼气三层,900,12,20,10,300,30,35,45,60,12,5,60,260,70,",
                                                       }));
    texts.set("Texts/shop_data", tableText(5, {"1,坊市一层,1,1000,12", "2,坊市二层,3,2000,12"}));
    texts.set("Texts/shop_item", tableText(8, {"1,1,0,11,1,100,1,0", "2,1,1,12,5,300,0,0", "3,2,0,13,1,900,1,10"}));
    texts.set("Texts/extralevel_lianqi", tableText(15, {
                                                           "1,1,500,1,10,,,,,,,,,,小",
                                                           "2,2,300,2,0,5,,,,,,,,,中",
                                                           "3,3,120,3,0,,5,,,,,,,,大",
                                                           "4,3,999,4,0,,,50,,,,,,,大",
                                                           "5,4,50,5,0,,,,5,,,,,,极",
                                                           "6,5,20,6,0,,,,,5,,,,,天",
                                                           "7,6,10,7,0,,,,,,5,,,,圣",
                                                       }));
    texts.set("Texts/extralevel_daoji", tableText(9, {"1,道基一层,100,2,5,5,50,3,3"}));
    texts.set("Texts/reward_sign", tableText(4, {"1,1,灵石,1000", "2,1,灵石,2000", "3,1,灵石,3000"}));
    texts.set("Texts/reward_adcount", tableText(5, {"1,5,1,灵石,1000", "2,10,1,灵石,2000"}));
    texts.set("Texts/reward_giftcode", tableText(9, {"1,LINGKA,1,100,,,,,always"}));
}

inline void resetRunSingletons() {
    RunData::resetInstance();
    GameFiles::resetInstance();
    IdPools::resetInstance();
    EventManager::resetInstance();
}

class RunDataTest : public ::testing::Test, public RecordCheckAfterTest {
protected:
    // Ten days after the release: 08:00 at UTC+8.
    static constexpr std::int64_t kStart = RunData::releaseTime + 10 * 86400;

    ManualClock clock{kStart, 8 * 3600};
    ScriptedRandom random{42};
    MemoryLog log;
    MemoryTextResources texts;
    TempFolder folder;
    std::optional<ScopedServices> scope;

    void SetUp() override {
        fillRulesTables(texts);
        scope.emplace(Services{&clock, &random, &log, &texts, folder.path()});
        resetRunSingletons();
    }
    // Every rule a test ran left a sound record behind.
    void TearDown() override {
        expectRecordSoundAfterTest(player());
        resetRunSingletons();
    }

    RunData& run() { return RunData::instance(); }
    PlayerRecord& player() { return RunData::instance().playerData; }

    void loadTables() { ASSERT_TRUE(GameFiles::instance().initGameData(player())); }
    // A new player as the load sequence makes one, without the save.
    void startNewPlayer() {
        loadTables();
        run().startNewGame();
    }
    // What the start-up would find: the save file's record.
    PlayerRecord savedRecord() {
        return GameFiles::instance().decodeSave(readFile(GameFiles::instance().savePath()));
    }
    // A new process: the singletons go, the services and the folder stay.
    void restartProcess() { resetRunSingletons(); }
};

}  // namespace lingka::test
