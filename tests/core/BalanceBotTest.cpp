// A few virtual days of the balance run over the shipped tables: the steady
// player keeps every record invariant, moves on every day, and a second run
// with the same seed plays the same game.
#include <gtest/gtest.h>

#include "RunDataFixture.h"
#include "balance/BalanceBot.h"

namespace lingka::test {
namespace {

BalanceResult shortRun(const TempFolder& folder, bool videos) {
    BalanceOptions o;
    o.days = 4;
    o.seed = 7;
    o.videos = videos;
    o.dataDir = LINGKA_DATA_DIR;
    o.saveFolder = folder.path();
    return runBalance(o);
}

TEST(BalanceBotTest, FourDaysKeepEveryInvariantAndNoDayIsStuck) {
    for (const bool videos : {false, true}) {
        SCOPED_TRACE(videos ? "with videos" : "without videos");
        TempFolder folder;
        const BalanceResult r = shortRun(folder, videos);
        ASSERT_TRUE(r.failure.empty()) << r.failure;
        ASSERT_EQ(r.days.size(), 4u);
        for (const auto& b : r.invariantBreaks) ADD_FAILURE() << b;
        for (const auto& d : r.days) EXPECT_FALSE(d.stuck()) << "day " << d.day << ": " << d.blocked;
        // The mortal stage is over by the end of day 1 at the design's pace.
        EXPECT_TRUE(r.levelDay.count(11)) << "炼气 not reached in four days";
        EXPECT_GT(r.days.back().level, r.days.front().level);
        // The steady player crafts, learns and keeps room on its board.
        int crafted = 0, books = 0;
        for (const auto& d : r.days) {
            crafted += d.crafted;
            books += d.booksLearned;
            EXPECT_GT(d.boardEmpty, 0) << "day " << d.day;
            EXPECT_NE(d.tapRefused.rfind("卡池已满", 0), 0u) << "day " << d.day << ": " << d.tapRefused;
        }
        EXPECT_GT(crafted, 0);
        EXPECT_GT(books, 0);
        const std::string report = balanceReportMarkdown(r);
        EXPECT_NE(report.find("| 炼气 | 11 | 0.50 |"), std::string::npos) << report;
    }
}

TEST(BalanceBotTest, TheSameSeedPlaysTheSameGame) {
    TempFolder a, b;
    const BalanceResult first = shortRun(a, false), second = shortRun(b, false);
    ASSERT_EQ(first.days.size(), second.days.size());
    for (std::size_t i = 0; i < first.days.size(); ++i) {
        EXPECT_EQ(first.days[i].level, second.days[i].level);
        EXPECT_EQ(first.days[i].stones, second.days[i].stones);
        EXPECT_EQ(first.days[i].battlesWon, second.days[i].battlesWon);
    }
}

}  // namespace
}  // namespace lingka::test
