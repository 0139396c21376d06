// YuanYing realm: a levelled source of goods. Levels are paid in pills; each
// level's drop list is rolled three times a day for 20 energy and three times
// by video, as a won battle's drops are (rollDropItems), everything rolled
// placed on the board in the same step.
#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

const ExtraLevelYuanYin* yuanyingRowOfLevel(int level) {
    for (const auto& row : ProgressData::instance().extraYuanYin)
        if (row.level == level) return &row;
    return nullptr;
}

// Everything the current level's list could drop, each at its most.
std::vector<Goods> mostARollGives(const ExtraLevelYuanYin& row) {
    std::vector<Goods> goods;
    for (const DropElement& d : RunData::parseDropItems(row.drops)) goods.push_back({d.ccId, 1});
    return goods;
}

}  // namespace

const ExtraLevelYuanYin* RunData::getYuanYingDataByLevel() const { return yuanyingRowOfLevel(playerData.yuanyinData.level); }

const ExtraLevelYuanYin* RunData::getYuanYingNextData() const {
    const int level = playerData.yuanyinData.level;
    if (level >= static_cast<int>(ProgressData::instance().extraYuanYin.size())) return nullptr;
    return yuanyingRowOfLevel(level + 1);
}

bool RunData::checkYYUpgrade() const {
    const ExtraLevelYuanYin* next = getYuanYingNextData();
    return next && getSMedicineNumByCCId(next->upgradeMaterial) >= next->materialNum;
}

RealmOutcome RunData::upgradeYuanYing() {
    const ExtraLevelYuanYin* next = getYuanYingNextData();
    if (!next) return refused<RealmOutcome>("已满级");
    if (!checkYYUpgrade()) return refused<RealmOutcome>("材料不足");
    ++playerData.yuanyinData.level;
    const int pill = next->upgradeMaterial;
    const int left = getSMedicineNumByCCId(pill) - next->materialNum;
    updateSMedicineById(pill, left, true);
    announce(board().pillCountChanged(pill, left <= 0));
    return {};
}

Outcome RunData::yuanyingRollRefusal(bool isAD) const {
    if (checkYYLevel()) return refused("先升级");
    if (isAD ? checkADYYTimes() : checkNormalYYTimes()) return refused("已达到当日次数上限");
    if (!isAD && !checkExtraLevelEnergy(yuanyingCost)) return refused("灵力不足");
    const ExtraLevelYuanYin* row = getYuanYingDataByLevel();
    if (!row) {
        logError("找不到元婴等级数据: " + std::to_string(playerData.yuanyinData.level));
        return refused("寻宝失败，请稍后再试");
    }
    // Nothing paid for may be lost to a full board.
    if (!board().canPlaceAll(mostARollGives(*row))) return refused(std::string(cardPoolFullText));
    return {};
}

YuanYingRoll RunData::yuanyingNormalRoll() {
    if (const Outcome why = yuanyingRollRefusal(false); !why.done) return {why, {}};
    updateEnergy(yuanyingCost, false);
    updateNormalYYTimes();
    std::vector<Goods> drops = rollDropItems(getYuanYingDataByLevel()->drops);
    announce(board().receiveGranted(drops));
    return {{}, std::move(drops)};
}

YuanYingRoll RunData::yuanyingADReward() {
    if (const Outcome why = yuanyingRollRefusal(true); !why.done) return {why, {}};
    updateADCountTimes();
    updateADYYTimes();
    std::vector<Goods> drops = rollDropItems(getYuanYingDataByLevel()->drops);
    announce(board().receiveGranted(drops));
    return {{}, std::move(drops)};
}

}  // namespace lingka
