// A steady player through 30 virtual days of the real rules and the shipped
// tables: the balance run's bot. Twice a day the game starts (a new process),
// settles the time away, cultivates, breaks through, and plays whatever the
// bot plays (realms, pills, gear, workshops, maps and their fights, the shop,
// sales), autosaves and goes to the background; once watching no video, once
// every one. The record's invariants are checked after every step.
#include <gtest/gtest.h>

#include "RunDataFixture.h"
#include "balance/BalanceBot.h"

namespace lingka::test {
namespace {

void soak(bool videos) {
    TempFolder folder;
    BalanceOptions o;
    o.days = 30;
    o.seed = 2024;
    o.videos = videos;
    o.dataDir = LINGKA_DATA_DIR;
    o.saveFolder = folder.path();
    const BalanceResult r = runBalance(o);
    ASSERT_TRUE(r.failure.empty()) << r.failure;
    ASSERT_EQ(r.days.size(), 30u);
    for (const auto& b : r.invariantBreaks) ADD_FAILURE() << b;
    EXPECT_GT(r.days.back().level, 30);
    EXPECT_GT(r.steps, 1000);
}

TEST(SoakTest, ThirtyDaysWithoutVideosKeepEveryInvariant) { soak(false); }
TEST(SoakTest, ThirtyDaysWatchingEveryVideoKeepEveryInvariant) { soak(true); }

}  // namespace
}  // namespace lingka::test
