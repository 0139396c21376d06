// Each predicate says when it is true: for every one that once said the
// opposite, a record where the name holds and one where it does not.
#include <functional>

#include "RealmFixture.h"

namespace lingka::test {
namespace {

using PredicatesTest = RealmTest;

// Every row runs against the same player record, so a field keeps what one row's makeFalse wrote
// while the later rows run.
TEST_F(PredicatesTest, EachNameHoldsExactlyWhenItSays) {
    struct Case {
        const char* name;
        // Writes straight to the record, past the game's own rules, so each setter has to put in
        // place whatever its predicate reads.
        std::function<void(PlayerRecord&)> makeTrue;
        std::function<void(PlayerRecord&)> makeFalse;
        std::function<bool(const RunData&)> holds;
    };
    // Where a limit is involved, the two records sit on either side of it: level 99 is below the
    // maximum and 100 is not, and a ring at ringCapacity is full while one item fewer is not. A
    // comparison off by one fails one of the two checks.
    const std::vector<Case> cases{
        {"isBelowMaxLevel", [](PlayerRecord& p) { p.mainLevel = 99; }, [](PlayerRecord& p) { p.mainLevel = 100; },
         [](const RunData& r) { return r.isBelowMaxLevel(); }},
        {"isHealthBelowFull", [](PlayerRecord& p) { p.currentHealth = p.finalHealth - 1; },
         [](PlayerRecord& p) { p.currentHealth = p.finalHealth; }, [](const RunData& r) { return r.isHealthBelowFull(); }},
        {"isRingFull", [](PlayerRecord& p) { p.ringItemCount = RunData::ringCapacity; },
         [](PlayerRecord& p) { p.ringItemCount = RunData::ringCapacity - 1; },
         [](const RunData& r) { return r.isRingFull(); }},
        {"lianqiDrawsUsedUp", [](PlayerRecord& p) { p.lianqiData.normalRecord = RunData::lianqiDrawsPerDay; },
         [](PlayerRecord& p) { p.lianqiData.normalRecord = RunData::lianqiDrawsPerDay - 1; },
         [](const RunData& r) { return r.lianqiDrawsUsedUp(); }},
        {"hasNoYuanYingLevel", [](PlayerRecord& p) { p.yuanyingData.level = 0; },
         [](PlayerRecord& p) { p.yuanyingData.level = 1; }, [](const RunData& r) { return r.hasNoYuanYingLevel(); }},
        {"isGiftCardUnclaimed", [](PlayerRecord& p) { p.giftCardClaimed = 0; },
         [](PlayerRecord& p) { p.giftCardClaimed = 1; }, [](const RunData& r) { return r.isGiftCardUnclaimed(); }},
        {"isJinDanAttrBelowMax", [](PlayerRecord& p) { p.jindanData.levels[1] = RunData::jindanMaxLevel - 1; },
         [](PlayerRecord& p) { p.jindanData.levels[1] = RunData::jindanMaxLevel; },
         [](const RunData& r) { return r.isJinDanAttrBelowMax(1); }},
    };
    // Both directions are checked, since a predicate stuck on one answer would pass half of them.
    for (const Case& c : cases) {
        c.makeTrue(player());
        EXPECT_TRUE(c.holds(run())) << c.name;
        c.makeFalse(player());
        EXPECT_FALSE(c.holds(run())) << c.name;
    }
    // The isRingFull row leaves the count at ringCapacity - 1 although no item went into the ring,
    // and the record check counts such a mismatch as a break.
    player().ringItemCount = 0;  // the ring's count set by hand, back to its contents
}

}  // namespace
}  // namespace lingka::test
