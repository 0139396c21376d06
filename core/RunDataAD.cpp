// Rewarded-video counters, the doubled-cultivation bonus, the video shop's
// offers and the count rewards.
#include <algorithm>

#include "core/EventManager.h"
#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
// Indexed by the ADOffer value, as adRecords is, so the order here must match the enum. If
// adOfferCount grew without a new entry, std::array would fill the gap with 0 and that offer would
// read as used up from the start.
constexpr std::array<int, RunData::adOfferCount> offerLimits{
    RunData::adExpDailyTimes, RunData::adEnergyDailyTimes, RunData::adOtherDailyTimes, RunData::adOtherDailyTimes,
    RunData::adOtherDailyTimes};

bool validOffer(int idx) { return idx >= 0 && idx < RunData::adOfferCount; }

// The material type (card type 6 or 7) of a material offer; 0 for the others.
int offerMaterialType(int idx) {
    if (idx == static_cast<int>(RunData::ADOffer::mMaterial)) return 6;
    if (idx == static_cast<int>(RunData::ADOffer::eMaterial)) return 7;
    return 0;
}
}  // namespace

int RunData::getADOfferLimit(int idx) { return validOffer(idx) ? offerLimits[static_cast<std::size_t>(idx)] : 0; }

// True means the offer can't be taken. An index out of range, or one adRecords has no entry for,
// also counts as used up.
bool RunData::checkADOthersTimes(int idx) const {
    const auto& records = playerData.adRecords;
    if (!validOffer(idx) || static_cast<std::size_t>(idx) >= records.size()) return true;
    return records[static_cast<std::size_t>(idx)] >= getADOfferLimit(idx);
}

void RunData::updateADRecord(int idx) {
    if (!validOffer(idx)) return;
    auto& records = playerData.adRecords;
    // A short list grows before it is indexed; the new entries start at 0 and existing counts
    // stay.
    if (records.size() < static_cast<std::size_t>(adOfferCount)) records.resize(adOfferCount, 0);
    records[static_cast<std::size_t>(idx)] = addSaturating(records[static_cast<std::size_t>(idx)], 1);
}

void RunData::updateADCountTimes() { playerData.adCountTimes = addSaturating(playerData.adCountTimes, 1); }

void RunData::toggleADStat(bool isOn) {
    PlayerGameData& p = playerData;
    if (isOn) {
        const std::int64_t now = services().clock->now();
        p.adStat = 1;
        adExpBonus = 2;
        // A video watched while the bonus runs extends it; one that ended
        // (or a time from a clock gone wrong) starts it anew from now.
        if (p.adStartTime <= 0 || p.adExpiredTime <= now) p.adStartTime = now;
        // The later of now and the old expiry is the base, so unused time is kept. With now at
        // 1000, an expiry of 1500 becomes 1500 + adEffectTime, while an expiry of 900 becomes 1000
        // + adEffectTime.
        p.adExpiredTime = addSaturating(std::max(now, p.adExpiredTime), adEffectTime);
    } else {
        p.adStat = 0;
        adExpBonus = 1;
        p.adStartTime = 0;
        p.adExpiredTime = 0;
    }
}

// True only on the call that ends the bonus: toggleADStat(false) clears adStat, so the next call
// stops at the first test.
bool RunData::endExpiredVideoBonus() {
    if (playerData.adStat != 1 || !checkADExpIsExpired()) return false;
    toggleADStat(false);
    return true;
}

// Not clamped: the result is negative once the expiry has passed.
std::int64_t RunData::getADExpRemainingTime() const {
    return subSaturating(playerData.adExpiredTime, services().clock->now());
}

const ADShopItem* RunData::getADShopItemByType(int mType, int stage) {
    // Stages past the last one share its row, and negative stages use row 0.
    const int wanted = std::min(std::max(stage, 0), adShopMaxStage);
    for (const ADShopItem& row : ProgressData::instance().adShopItemList)
        if (row.type == mType && row.stage == wanted) return &row;
    return nullptr;
}

// Only asks and changes nothing. The daily limit is tested here and not in adShopReward, so this
// has to run first.
Outcome RunData::checkADOffer(int idx, int stage) const {
    if (checkADOthersTimes(idx)) return refused("今日已看满");
    if (const int mType = offerMaterialType(idx)) {
        const ADShopItem* row = getADShopItemByType(mType, stage);
        if (!row || !getCommonCardById(row->materialID)) return refused("暂无奖励");
        if (Outcome r = checkRewardGoods({{row->materialID, adMaterialNum}}); !r.done) return r;
    }
    return {};
}

bool RunData::adShopReward(int idx, int stage) {
    if (!validOffer(idx)) return false;
    const ADShopItem* row = nullptr;
    if (const int mType = offerMaterialType(idx)) {
        // Looked up before any counter moves, so a missing row returns false with the day's record
        // and the total untouched.
        row = getADShopItemByType(mType, stage);
        if (!row) {
            logError("天道商店缺少材料: 类型 " + std::to_string(mType) + " 阶段 " + std::to_string(stage));
            return false;
        }
    }
    auto& events = EventManager::instance();
    updateADRecord(idx);
    switch (static_cast<ADOffer>(idx)) {
        case ADOffer::exp: toggleADStat(true); break;
        case ADOffer::energy:
            updateEnergy(getADEnergyGain(stage), true);
            events.callUpdateHUDEnergy();
            break;
        case ADOffer::currency:
            updateCurrency(getADCurrencyGain(stage), true);
            events.callUpdateHUDCurrency();
            break;
        case ADOffer::mMaterial:
        // row can't be null here: offerMaterialType is nonzero for exactly these two offers, and a
        // failed lookup has already returned.
        case ADOffer::eMaterial: announce(board().receiveBought(row->materialID, adMaterialNum)); break;
    }
    // This total, over all offers, is what claimADCountReward compares with each row's count.
    updateADCountTimes();
    return true;
}

void RunData::initADCountRewards() {
    auto& records = playerData.adCountRecords;
    const std::size_t rows = ProgressData::instance().adCountRewards.size();
    if (records.size() < rows) records.resize(rows, 0);
}

const std::vector<ADCountReward>& RunData::getADCountReward() { return ProgressData::instance().adCountRewards; }

// Ids start at 1, so id 3 marks records[2]. The list grows if needed, so a claim doesn't depend on
// initADCountRewards having run.
void RunData::changeADCountStat(int adcId) {
    auto& records = playerData.adCountRecords;
    if (adcId < 1) return;
    if (records.size() < static_cast<std::size_t>(adcId)) records.resize(static_cast<std::size_t>(adcId), 0);
    records[static_cast<std::size_t>(adcId - 1)] = 1;
}

// Every refusal comes before the mark, so a full board leaves the reward claimable. The total
// isn't spent: 12 videos satisfy both a row of 5 and a row of 10.
Outcome RunData::claimADCountReward(int idx) {
    const auto& rows = getADCountReward();
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return refused("没有该奖励");
    const ADCountReward& row = rows[static_cast<std::size_t>(idx)];
    const auto& records = playerData.adCountRecords;
    if (static_cast<std::size_t>(idx) < records.size() && records[static_cast<std::size_t>(idx)] != 0) return refused("已领取");
    if (playerData.adCountTimes < row.count) return refused("未到达该次数");
    if (Outcome r = checkRewardGoods({{row.ccId, row.number}}); !r.done) return r;
    // Row ids are 1, 2, 3... in table order; the record is the row's position.
    changeADCountStat(idx + 1);
    announce(board().receiveGranted({{row.ccId, row.number}}));
    return {};
}

Outcome RunData::checkRewardGoods(const std::vector<Goods>& goods) const {
    const int needed = board().slotsNeeded(goods);
    // A negative need means a card is unknown; each such id is logged, and the whole list is
    // refused.
    if (needed < 0) {
        for (const Goods& g : goods)
            if (!getCommonCardById(g.ccId)) logError("奖励找不到卡牌: " + std::to_string(g.ccId));
        return refused("没有该奖励");
    }
    // An exact fit passes, and a need of 0 passes even on a full board.
    if (needed > getCPEmptyNum()) return refused(std::string(cardPoolFullText));
    return {};
}

}  // namespace lingka
