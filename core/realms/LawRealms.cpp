// The two law realms, LianXu (five element laws) and HeTi (the five and the
// laws of time, space and reincarnation), as one rule with two sets of
// parameters. A draw picks a law at random and adds points of insight; points
// turn into levels, and each level adds one to the law's percentage bonus.
// Ordinary draws cost price × the day's counter (no limit); video draws, five
// a day, are free and give more points.
#include <algorithm>
#include <limits>

#include "core/RandomDraws.h"
#include "core/RunData.h"

namespace lingka {

namespace {

struct LawRealm {
    int laws;
    int price;  // spirit stones × the day's counter
    std::array<int, 2> drawPoints;
    std::array<int, 2> videoPoints;
    int videoLimit;
    const std::string_view* names;
    std::string_view lawSuffix;  // between a law's name and "法则"
    std::string_view prefix;     // the outcome's opening
    // Points per level of law i, and the most levels one draw can raise.
    int (*threshold)(int i);
    int (*maxLevels)(int i);
};

const LawRealm lianxu{
    static_cast<int>(RunData::lianxuLawNames.size()),
    RunData::lianxuDrawPrice,
    RunData::lianxuDrawPoints,
    RunData::lianxuVideoPoints,
    RunData::lianxuVideosPerDay,
    RunData::lianxuLawNames.data(),
    "之",
    "你以练虚境界修为感悟天地，神识与天地交融，神魂进入太虚之中，感悟着天地法则的本质!无数玄妙之感融入心头，虽刹那间却蕴藏妙法无数，对天地法则的领悟又深刻一分，",
    [](int) { return RunData::lianxuPointsPerLevel; },
    [](int) { return 1; },
};

const LawRealm heti{
    static_cast<int>(RunData::hetiLawNames.size()),
    RunData::hetiDrawPrice,
    RunData::hetiDrawPoints,
    RunData::hetiVideoPoints,
    RunData::hetiVideosPerDay,
    RunData::hetiLawNames.data(),
    "",
    "你以合体境界修为感悟天地，神识与天地交融，神魂进入太虚之中，感悟着天地法则的本质!无数玄妙之感融入心态，虽刹那间却蕴藏妙法无数，对天地法则的领悟又深刻一分，",
    // The five element laws rise at 10 points, two levels at 20; the three advanced ones at 30.
    [](int i) { return i < 5 ? RunData::hetiPointsPerLevel : RunData::hetiAdvancedPointsPerLevel; },
    [](int i) { return i < 5 ? 2 : 1; },
};

// The record of a law realm; a list shorter than the realm's laws (an old or
// tampered save) is padded.
struct LawRecord {
    int& normalRecord;
    int& videoRecord;
    std::vector<int>& levels;
    std::vector<int>& exps;
    std::vector<int>& values;
};

template <class Data>
LawRecord lawRecord(Data& d, const LawRealm& realm) {
    for (auto* list : {&d.levels, &d.exps, &d.values})
        if (list->size() < static_cast<std::size_t>(realm.laws)) list->resize(static_cast<std::size_t>(realm.laws), 0);
    return {d.normalRecord, d.videoRecord, d.levels, d.exps, d.values};
}

int lawCost(const LawRealm& realm, int normalRecord) {
    // A counter below 1 (a tampered save) is never a free draw.
    const std::int64_t cost = static_cast<std::int64_t>(realm.price) * std::max(normalRecord, 1);
    return static_cast<int>(std::min<std::int64_t>(cost, std::numeric_limits<int>::max()));
}

// Adds points to law i; each level they pay for adds one to its bonus.
void addLawPoints(RunData& run, const LawRealm& realm, LawRecord rec, int i, int gain) {
    const auto k = static_cast<std::size_t>(i);
    rec.exps[k] = addSaturating(rec.exps[k], gain);
    const int step = realm.threshold(i);
    const int levels = std::min(realm.maxLevels(i), rec.exps[k] / step);
    if (levels <= 0) return;
    rec.exps[k] -= levels * step;
    rec.levels[k] = addSaturating(rec.levels[k], levels);
    rec.values[k] = addSaturating(rec.values[k], levels);
    run.updatePlayerAttrs();
}

// A random law and gain, added; the outcome's line.
std::string lawDraw(RunData& run, const LawRealm& realm, LawRecord rec, bool isAD) {
    const int i = RandomDraws::intBetween(0, realm.laws - 1);
    const std::array<int, 2>& range = isAD ? realm.videoPoints : realm.drawPoints;
    const int gain = RandomDraws::intBetween(range[0], range[1]);
    addLawPoints(run, realm, rec, i, gain);
    return "<color=red>" + std::string(realm.names[i]) + std::string(realm.lawSuffix) + "法则</color>的领悟提高了<color=yellow>" +
           std::to_string(gain) + "</color>点!";
}

RealmOutcome lawNormalDraw(RunData& run, const LawRealm& realm, LawRecord rec) {
    // The price of this moment: a daily refresh since the popup opened has already lowered it.
    const int cost = lawCost(realm, rec.normalRecord);
    if (!run.canAfford(cost)) return refused<RealmOutcome>("灵石不足");
    rec.normalRecord = addSaturating(std::max(rec.normalRecord, 1), 1);
    run.updateCurrency(cost, false);
    return {{}, std::string(realm.prefix) + lawDraw(run, realm, rec, false)};
}

Outcome lawVideoRefusal(const LawRealm& realm, int adRecord) { return adRecord >= realm.videoLimit ? refused("已广告采集5次") : Outcome{}; }

RealmOutcome lawVideoReward(RunData& run, const LawRealm& realm, LawRecord rec) {
    if (const Outcome why = lawVideoRefusal(realm, rec.videoRecord); !why.done) return {why, {}};
    run.countPaidVideo();
    ++rec.videoRecord;
    return {{}, std::string(realm.prefix) + lawDraw(run, realm, rec, true)};
}

}  // namespace

// ---- LianXu ----

void RunData::initLianXuData() {
    auto& lx = playerData.lianxuData;
    lx.levels.insert(lx.levels.end(), 5, 0);
    lx.exps.insert(lx.exps.end(), 5, 0);
    lx.values.insert(lx.values.end(), 5, 0);
}

int RunData::lianxuDrawCost() const { return lawCost(lianxu, playerData.lianxuData.normalRecord); }
RealmOutcome RunData::lianxuNormalDraw() { return lawNormalDraw(*this, lianxu, lawRecord(playerData.lianxuData, lianxu)); }
Outcome RunData::lianxuVideoRefusal() const { return lawVideoRefusal(lianxu, playerData.lianxuData.videoRecord); }
RealmOutcome RunData::lianxuVideoReward() { return lawVideoReward(*this, lianxu, lawRecord(playerData.lianxuData, lianxu)); }

// ---- HeTi ----

void RunData::initHeTiData() {
    auto& ht = playerData.hetiData;
    ht.levels.insert(ht.levels.end(), 8, 0);
    ht.exps.insert(ht.exps.end(), 8, 0);
    ht.values.insert(ht.values.end(), 8, 0);
}

int RunData::hetiDrawCost() const { return lawCost(heti, playerData.hetiData.normalRecord); }
RealmOutcome RunData::hetiNormalDraw() { return lawNormalDraw(*this, heti, lawRecord(playerData.hetiData, heti)); }
Outcome RunData::hetiVideoRefusal() const { return lawVideoRefusal(heti, playerData.hetiData.videoRecord); }
RealmOutcome RunData::hetiVideoReward() { return lawVideoReward(*this, heti, lawRecord(playerData.hetiData, heti)); }

}  // namespace lingka
