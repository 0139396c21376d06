// The rules behind the video shop, the count rewards, the sign-in calendar,
// gift codes and the gift card, on the board fixture's catalogue. No board
// view listens: what a rule grants is read off the record.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

class RewardsTest : public BoardTest {
protected:
    std::map<int, int> marked;
    // Holdings are counted from here on.
    void mark() { marked = holdings(); }
    // What arrived since the mark, "ccId*num" in ccId order.
    std::vector<std::string> arrivals() { return gainedSince(marked); }

    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        // Furnace materials for the video shop's stage 8 and for the gift card.
        std::string cards = *texts.load("Texts/common_card");
        cards += "30,紫灵草,6,0,2,herb2,999,2,0,炼丹材料,20,,\n31,寒铁,7,0,2,ore2,999,2,0,炼器材料,20,,\n"
                 "119,寒铁矿,7,0,2,ore3,999,2,0,炼器材料,20,,\n128,火云莲,6,0,2,herb3,999,2,0,炼丹材料,20,,\n";
        texts.set("Texts/common_card", cards);
        std::vector<std::string> shop;
        for (int stage = 0; stage <= 8; ++stage) {
            const bool top = stage == 8;
            shop.push_back(std::to_string(2 * stage + 1) + ",6," + std::to_string(stage) + (top ? ",30,紫灵草" : ",7,灵草"));
            shop.push_back(std::to_string(2 * stage + 2) + ",7," + std::to_string(stage) + (top ? ",31,寒铁" : ",8,玄铁"));
        }
        texts.set("Texts/ad_shop_item", tableText(5, shop));
        // Day 1 a gift card, 2 a material, 3 a pill, 4 a book.
        texts.set("Texts/reward_sign", tableText(4, {"1,17,礼包,1", "2,4,铁矿,20", "3,11,回春丹,5", "4,5,引气诀,1"}));
        texts.set("Texts/reward_adcount", tableText(5, {"1,1,3,灵石,2000", "2,10,7,灵草,30", "3,20,12,青锋剑,1"}));
        // The clock reads 2025-12-11 in the device's zone.
        texts.set("Texts/reward_giftcode", tableText(9, {
                                                            "1,LINGKA,3,100,,,,,always",
                                                            "2,TODAY,4,5,0,0,7,3,2025-12-11",
                                                            "3,OLD,3,1,,,,,2025-12-10",
                                                            "4,SPACED,3,1,,,,, always ",
                                                            "5,SOON,3,1,,,,,soon",
                                                            "6,BLANK,3,1,,,,,",
                                                            "7,PILLS,11,2,,,,,always",
                                                            "8,GHOST,999,1,,,,,always",
                                                        }));
        startNewPlayer();
        mark();
    }

    // Leaves exactly n empty slots; workshop cards (never a reward) fill the rest.
    void leaveEmpty(int n) {
        for (auto& entry : cards())
            if (entry == "n") entry = "c-50011-13-13";
        for (auto& entry : cards())
            if (n > 0 && entry == "c-50011-13-13") entry = "n", --n;
    }
};

// ---- Video shop ----

TEST_F(RewardsTest, TheDoubledCultivationBonusStacksFromItsEndOrFromNow) {
    const std::int64_t now = clock.now();
    run().setVideoBonus(true);
    EXPECT_EQ(run().expMultiplier, 2);
    EXPECT_EQ(run().videoBonusSecondsLeft(), 3 * 3600);
    // One hour left, one more video: four hours.
    clock.advance(2 * 3600);
    run().setVideoBonus(true);
    EXPECT_EQ(run().videoBonusSecondsLeft(), 4 * 3600);
    EXPECT_EQ(player().videoBonusStart, now);
    // A bonus that ran out but was not yet switched off starts again from now.
    clock.advance(5 * 3600);
    run().setVideoBonus(true);
    EXPECT_EQ(run().videoBonusSecondsLeft(), 3 * 3600);
    EXPECT_EQ(player().videoBonusStart, clock.now());
    run().setVideoBonus(false);
    EXPECT_EQ(run().expMultiplier, 1);
    EXPECT_EQ(player().videoBonusEnd, 0);
}

TEST_F(RewardsTest, EightBonusVideosADayStackToADayAndTheNinthIsRefused) {
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(run().videoOfferRefusal(0, 0).refusal(), std::nullopt) << i;
        ASSERT_TRUE(run().grantOfferVideo(0, 0));
    }
    EXPECT_EQ(run().videoBonusSecondsLeft(), 24 * 3600);
    EXPECT_EQ(run().videoOfferRefusal(0, 0).refusal(), "今日已看满");
    EXPECT_EQ(player().videosToday[0], 8);
    EXPECT_EQ(player().videosWatched, 8);
    run().refreshDailyRecords();
    EXPECT_EQ(run().videoOfferRefusal(0, 0).refusal(), std::nullopt);
}

TEST_F(RewardsTest, EachOfferGrantsItsGoodsByStageAndCountsOnce) {
    struct Case {
        int offer, stage;
        int energy, currency;
        const char* arrival;  // nullptr: none
    };
    player().maxEnergy = 1000;
    for (const Case& c : {Case{1, 0, 30, 0, nullptr}, Case{1, 3, 36, 0, nullptr}, Case{2, 0, 0, 10000, nullptr},
                          Case{2, 2, 0, 14000, nullptr}, Case{3, 0, 0, 0, "7*30"}, Case{4, 5, 0, 0, "8*30"},
                          Case{3, 12, 0, 0, "30*30"}, Case{4, 8, 0, 0, "31*30"}}) {
        run().refreshDailyRecords();
        player().currentEnergy = 0;
        player().mainCurrency = 0;
        mark();
        const int watched = player().videosWatched;
        ASSERT_EQ(run().videoOfferRefusal(c.offer, c.stage).refusal(), std::nullopt) << c.offer;
        ASSERT_TRUE(run().grantOfferVideo(c.offer, c.stage));
        EXPECT_EQ(player().currentEnergy, c.energy) << c.offer << "@" << c.stage;
        EXPECT_EQ(player().mainCurrency, c.currency) << c.offer << "@" << c.stage;
        EXPECT_EQ(arrivals(), c.arrival ? std::vector<std::string>{c.arrival} : std::vector<std::string>{});
        EXPECT_EQ(player().videosToday[static_cast<std::size_t>(c.offer)], 1);
        EXPECT_EQ(player().videosWatched, watched + 1);
    }
    // Energy never passes the maximum.
    player().currentEnergy = 990;
    run().grantOfferVideo(1, 0);
    EXPECT_EQ(player().currentEnergy, 1000);
}

TEST_F(RewardsTest, AnOfferThatCouldNotBePaidIsRefusedBeforeTheVideo) {
    // Limits: energy 5, the three others 3 each.
    for (int i = 0; i < 5; ++i) run().countOfferVideo(1);
    for (int i = 0; i < 3; ++i) run().countOfferVideo(2);
    EXPECT_EQ(run().videoOfferRefusal(1, 0).refusal(), "今日已看满");
    EXPECT_EQ(run().videoOfferRefusal(2, 0).refusal(), "今日已看满");
    EXPECT_EQ(run().videoOfferRefusal(7, 0).refusal(), "今日已看满");
    EXPECT_FALSE(run().grantOfferVideo(-1, 0));
    // A material that would find no slot, or no row at all.
    fillBoard();
    EXPECT_EQ(run().videoOfferRefusal(3, 0).refusal(), "卡池已满");
    EXPECT_EQ(run().videoOfferRefusal(0, 0).refusal(), std::nullopt);  // the bonus needs no slot
    auto& rows = GameFiles::instance().videoShopItemList;
    std::erase_if(rows, [](const VideoShopItem& r) { return r.type == 7; });
    EXPECT_EQ(run().videoOfferRefusal(4, 0).refusal(), "暂无奖励");
    EXPECT_FALSE(run().grantOfferVideo(4, 0));
    EXPECT_EQ(player().videosToday[4], 0);
}

// ---- Count rewards ----

TEST_F(RewardsTest, ACountRewardIsGrantedOnceItsCountIsReached) {
    player().videosWatched = 9;
    EXPECT_EQ(run().claimVideoCountReward(1).refusal(), "未到达该次数");
    EXPECT_EQ(player().videoCountRewardsClaimed[1], 0);
    player().videosWatched = 10;
    EXPECT_EQ(run().claimVideoCountReward(1).refusal(), std::nullopt);
    EXPECT_EQ(arrivals(), std::vector<std::string>{"7*30"});
    EXPECT_EQ(player().videoCountRewardsClaimed[1], 1);
    EXPECT_EQ(run().claimVideoCountReward(1).refusal(), "已领取");
    EXPECT_EQ(arrivals().size(), 1u);
    // Equipment takes its own path and needs a slot of its own.
    player().videosWatched = 20;
    leaveEmpty(0);
    EXPECT_EQ(run().claimVideoCountReward(2).refusal(), "卡池已满");
    EXPECT_EQ(player().videoCountRewardsClaimed[2], 0);
    leaveEmpty(1);
    EXPECT_EQ(run().claimVideoCountReward(2).refusal(), std::nullopt);
    EXPECT_EQ(arrivals().back(), "12*1");
    EXPECT_EQ(run().claimVideoCountReward(3).refusal(), "没有该奖励");
    EXPECT_EQ(run().claimVideoCountReward(-1).refusal(), "没有该奖励");
}

// ---- Sign-in ----

// Registered at 10:00 China time (02:00 UTC) on 2025-12-11.
class SignTest : public RewardsTest {
protected:
    static constexpr std::int64_t kRegistered = kStart + 2 * 3600;
    void SetUp() override {
        RewardsTest::SetUp();
        player().registerTime = kRegistered;
        clock.set(kRegistered);
    }
};

TEST_F(SignTest, DaysOpenAt0800ChinaTimeWhateverTheDeviceZone) {
    struct Case {
        std::int64_t at;  // seconds after registering
        int day;
        std::optional<std::string> answer;
    };
    const std::int64_t nextDay0800 = 22 * 3600;  // 08:00 China time the next day
    const std::vector<Case> cases{
        {0, 1, std::nullopt},
        {0, 2, "没到时间"},
        {nextDay0800 - 60, 2, "没到时间"},
        {nextDay0800, 2, std::nullopt},
        // Day 4 opened long ago, but before 08:00 nothing can be claimed.
        {nextDay0800 + 3 * 86400 - 30 * 60, 4, "没到刷新时间"},
        {nextDay0800 + 3 * 86400, 4, std::nullopt},
        // Out of order is fine once open.
        {nextDay0800 + 3 * 86400, 3, std::nullopt},
        {nextDay0800 + 3 * 86400, 3, "已领取"},
        {nextDay0800 + 3 * 86400, 5, "没有该奖励"},
        {nextDay0800 + 3 * 86400, 0, "没有该奖励"},
    };
    for (int offset : {8 * 3600, -5 * 3600}) {
        clock.setUtcOffset(offset);
        player().signRecords.assign(4, 0);
        for (const Case& c : cases) {
            clock.set(kRegistered + c.at);
            EXPECT_EQ(run().claimSignInReward(c.day).refusal(), c.answer) << "day " << c.day << " at +" << c.at << " zone " << offset;
        }
        EXPECT_EQ(player().signRecords, (std::vector<int>{1, 1, 1, 1}));
    }
}

TEST(SignTimeZones, TheCalendarDoesNotReadTheDeviceZone) {
    // The same moments under the zone the test runs in (ctest runs it in two).
    ManualClock clock{0};
    MemoryLog log;
    ScopedServices scope(Services{&clock, nullptr, &log, nullptr});
    RunData run;
    run.playerData.registerTime = 1765418400;  // 2025-12-11 10:00 China time
    clock.set(1765418400 + 22 * 3600 - 1);
    EXPECT_FALSE(run.isSignInDayOpen(2));
    EXPECT_FALSE(run.isPastSignInHour(2));
    clock.set(1765418400 + 22 * 3600);
    EXPECT_TRUE(run.isSignInDayOpen(2));
    EXPECT_TRUE(run.isPastSignInHour(2));
}

TEST_F(SignTest, RegisteredBefore0800DayOneWaitsUntil0800) {
    player().registerTime = kStart - 3600;  // 07:00 China time
    clock.set(kStart - 60);
    EXPECT_EQ(run().claimSignInReward(1).refusal(), "没到时间");
    clock.set(kStart);
    EXPECT_EQ(run().claimSignInReward(1).refusal(), std::nullopt);
}

TEST_F(SignTest, EachDayTakesItsOwnPathAndNeedsItsSlotFirst) {
    clock.set(kRegistered + 22 * 3600 + 2 * 86400);
    leaveEmpty(0);
    EXPECT_EQ(run().claimSignInReward(3).refusal(), "卡池已满");
    EXPECT_EQ(player().signRecords[2], 0);
    leaveEmpty(3);
    for (int day : {1, 2, 3}) EXPECT_EQ(run().claimSignInReward(day).refusal(), std::nullopt) << day;
    // The gift card and the pill as cards of their own, the ore as a material.
    EXPECT_EQ(arrivals(), (std::vector<std::string>{"4*20", "11*5", "17*1"}));
    EXPECT_EQ(run().medicineCount(11), 5);
    EXPECT_EQ(run().materialCount(11), 0);
}

TEST_F(SignTest, AShortRecordIsPaddedAtLoad) {
    player().signRecords = {1};
    player().giftCodeRewards = {};
    player().videoCountRewardsClaimed = {1};
    player().enteredMainGame = 1;  // a returning player's record, as the load reads it
    run().initBoard();
    run().initVideoCountRewards();
    EXPECT_EQ(player().signRecords, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(player().giftCodeRewards, std::vector<int>(8, 0));
    EXPECT_EQ(player().videoCountRewardsClaimed, (std::vector<int>{1, 0, 0}));
}

// ---- Gift codes and the gift card ----

TEST_F(RewardsTest, GiftCodesAreCheckedInTheSettingsPopupsOrder) {
    struct Case {
        const char* input;
        std::optional<std::string> refusal;
        std::vector<std::string> arrivals;
    };
    const std::vector<Case> cases{
        {"", "请输入兑换码", {}},
        {"nosuch", "无效兑换码", {}},
        {"lingka", std::nullopt, {"3*100"}},
        {"LINGKA", "已领取", {}},
        {"LINGKA ", "无效兑换码", {}},
        // Good on its last day; the second reward's id is 0, the third is given.
        {"today", std::nullopt, {"4*5", "7*3"}},
        {"OLD", "兑换已失效", {}},
        {"spaced", std::nullopt, {"3*1"}},
        {"soon", "兑换已失效", {}},
        {"blank", "兑换已失效", {}},
        {"Pills", std::nullopt, {"11*2"}},
        // A card the catalogue lacks is no reward, whatever the board holds.
        {"GHOST", "没有该奖励", {}},
    };
    for (const Case& c : cases) {
        mark();
        const RunData::GiftCodeResult r = run().redeemGiftCode(c.input);
        EXPECT_EQ(r.refusal(), c.refusal) << c.input;
        EXPECT_EQ(arrivals(), c.arrivals) << c.input;
    }
    EXPECT_EQ(player().giftCodeRewards, (std::vector<int>{1, 1, 0, 1, 0, 0, 1, 0}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "奖励找不到卡牌: 999"));
    EXPECT_EQ(run().medicineCount(11), 2);
    // A used code says so even once it expired.
    clock.advance(86400);
    EXPECT_EQ(run().redeemGiftCode("TODAY").refusal(), "已领取");
}

TEST_F(RewardsTest, ExpiryDatesThatDoNotReadAsDatesCountAsExpired) {
    struct Case {
        const char* date;
        bool expired;
    };
    for (const Case& c : {Case{"2025-12-11", false}, Case{"2025/12/11", false}, Case{"2026-1-1", false},
                          Case{" 2025-12-12 ", false}, Case{"2025-12-10", true}, Case{"2025-02-29", true},
                          Case{"2028-02-29", false}, Case{"2025-13-01", true}, Case{"2025-12-32", true},
                          Case{"2025-12", true}, Case{"2025-12-11x", true}, Case{"2025/12-11", true},
                          Case{"-2025-12-11", true}, Case{"", true}, Case{"always", true}}) {
        GiftCodeReward row;
        row.expirationDate = c.date;
        EXPECT_EQ(RunData::isGiftCodeExpired(row), c.expired) << "'" << c.date << "'";
    }
}

TEST_F(RewardsTest, AGiftCodeThatWouldNotFitMarksNothing) {
    leaveEmpty(1);
    EXPECT_EQ(run().redeemGiftCode("TODAY").refusal(), "卡池已满");
    EXPECT_EQ(player().giftCodeRewards[1], 0);
    EXPECT_TRUE(arrivals().empty());
    EXPECT_EQ(run().unredeemedGiftCode(0), nullptr);
    EXPECT_EQ(run().unredeemedGiftCode(99), nullptr);
}

TEST_F(RewardsTest, TheGiftCardGivesItsRewardOncePerPlayer) {
    leaveEmpty(2);
    EXPECT_EQ(run().claimGiftCard().refusal(), "卡池已满");
    EXPECT_TRUE(run().isGiftCardUnclaimed());
    leaveEmpty(3);
    EXPECT_EQ(run().claimGiftCard().refusal(), std::nullopt);
    EXPECT_EQ(arrivals(), (std::vector<std::string>{"3*10000", "119*30", "128*30"}));
    EXPECT_FALSE(run().isGiftCardUnclaimed());
    EXPECT_EQ(run().claimGiftCard().refusal(), "已领取");
}

}  // namespace
}  // namespace lingka::test
