// A steady player through 30 virtual days of the real rules and the shipped
// tables: twice a day the game starts (a new process), settles the time away,
// cultivates, breaks through, spends its energy on its maps and fights what
// it meets, shops, autosaves and goes to the background. The record's
// invariants are checked after every step.
#include <sstream>

#include "RunDataFixture.h"
#include "core/BattleEngine.h"
#include "core/GameStartup.h"
#include "core/RecordInvariants.h"

namespace lingka::test {
namespace {

class SoakTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = RunData::releaseTime + 3 * 86400;
    ManualClock clock{kStart, 8 * 3600};
    StdRandom random{2024};
    MemoryLog log;
    FolderTextResources texts{LINGKA_DATA_DIR};
    TempFolder folder;
    std::optional<ScopedServices> scope;
    std::string where;
    int steps = 0;

    void SetUp() override {
        scope.emplace(Services{&clock, &random, &log, &texts, folder.path()});
        resetRunSingletons();
    }
    void TearDown() override { resetRunSingletons(); }

    RunData& run() { return RunData::instance(); }

    // The invariants after one step; the first break stops the soak with where it happened.
    void checked(const std::string& step) {
        ++steps;
        const auto breaks = checkRecordInvariants(run().playerData);
        if (breaks.empty()) return;
        std::ostringstream text;
        text << where << ", " << step << ":";
        for (const auto& b : breaks) text << "\n  " << b;
        FAIL() << text.str();
    }

    void cultivate(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            run().playerGainExp();
            clock.advance(3);
            if (run().checkPlayerExp() && run().checkPlayerMaxLevel() && run().playerUpgrade()) {
                run().cpCheckPlayerExtraLevel();
                run().updateAccessShopList();
                checked("breakthrough to " + std::to_string(run().playerData.mainLevel));
            }
        }
        checked("cultivation");
    }

    void exploreMaps(int taps) {
        for (int i = 0; i < taps && run().checkEnergy(); ++i) {
            int ecId = 0;
            for (const auto& map : run().sExploreCardList())
                if (map.bpId == RunData::inCardPoolFlag) ecId = map.ecId;  // the newest map on the board
            if (ecId == 0) return;
            const ExploreTap tap = run().exploreCardTap(ecId);
            if (tap.outcome == ExploreTap::Outcome::refused) return;
            if (tap.outcome == ExploreTap::Outcome::drop) {
                if (tap.dropIsPill) run().cpShopCardDropItem(tap.drop.ccId, tap.drop.num);
                else run().cpExploreCardDropMaterials(tap.drop.ccId, tap.drop.num, true);
                checked("map " + std::to_string(ecId) + " drop");
                continue;
            }
            BattleEngine battle(Combatant::fromPlayer(run().playerData), Combatant::fromMonster(tap.monster));
            battle.skip(false);
            run().confirmBattle(ecId, tap.monster, tap.isBoss, battle.playerWin(), battle.player().cntHealth, {});
            checked("battle on map " + std::to_string(ecId));
        }
    }

    void shop() {
        const int sId = run().getShopIdToShow();
        StorageShop* shown = sId ? run().getSShopById(sId) : nullptr;
        if (!shown) return;
        const std::vector<int> items = shown->showItems;
        for (int ccId : items) {
            const ShopPurchase p = RunData::getShopPurchase(sId, ccId, false);
            if (p.valid && run().checkCurrencyEnough(p.cost) && p.cost <= run().getCurrency() / 4) {
                run().buyShopItem(sId, ccId, false);
                checked("purchase of " + std::to_string(ccId));
            }
        }
    }
};

TEST_F(SoakTest, ThirtyDaysOfASteadyPlayerKeepEveryInvariant) {
    for (int session = 0; session < 60; ++session) {
        where = "day " + std::to_string(session / 2 + 1) + " session " + std::to_string(session % 2 + 1);
        resetRunSingletons();  // a new process
        ASSERT_TRUE(runLoadSequence().ready()) << where;
        enterMainGame();
        checked("start");
        run().checkDailyRefresh();
        run().togglePlayerAutoExp(true);
        for (int round = 0; round < 6 && !HasFatalFailure(); ++round) {
            cultivate(100);
            exploreMaps(10);
            shop();
            autosaveGame();
            checked("autosave");
        }
        if (HasFatalFailure()) return;
        ASSERT_TRUE(saveAtPauseOrExit()) << where;
        checked("background");
        clock.advance(12 * 3600 - 6 * 300);
    }
    EXPECT_GT(run().playerData.mainLevel, 10);
    EXPECT_GT(steps, 1000);
}

}  // namespace
}  // namespace lingka::test
