// Workshops: the three records, activation when the card first reaches the
// board, the harvest reckoned from the clock, and the upgrades.
#include <algorithm>

#include "core/EventManager.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

// A new record starts inactive at level 1 and makes nothing until activateManufactory stamps its
// times. It is appended without a search, so call this once per type: findManufactory returns the
// first match and would not reach a second record.
void RunData::initManufactory(int mType) {
    ManufactoryRecord workshop;
    workshop.type = mType;
    workshop.isActive = 0;
    workshop.level = 1;
    manufactoryRecords().push_back(workshop);
}

void RunData::stampManufactoryOfflineTime() {
    // The clock is read once so that the active workshops share one time; inactive ones keep their
    // offlineTime.
    const std::int64_t now = services().clock->now();
    for (auto& workshop : manufactoryRecords())
        if (workshop.isActive == 1) workshop.offlineTime = now;
}

// The pointer leads into the record list itself, so writing through it changes the held record. Do
// not keep it across initManufactory, which appends to that list.
ManufactoryRecord* RunData::findManufactory(int mType) {
    auto& list = manufactoryRecords();
    auto it = std::find_if(list.begin(), list.end(), [mType](const ManufactoryRecord& w) { return w.type == mType; });
    return it == list.end() ? nullptr : &*it;
}

// Null when the table has no row for this type and level; upgradeManufactoryWithCost uses that to
// learn whether a next level exists.
const ManufactoryItem* RunData::manufactoryRow(int mType, int mLv) {
    const auto& rows = GameFiles::instance().manufactoryItemList;
    auto it = std::find_if(rows.begin(), rows.end(),
                           [mType, mLv](const ManufactoryItem& r) { return r.type == mType && r.level == mLv; });
    return it == rows.end() ? nullptr : &*it;
}

bool RunData::isManufactoryActive(int mType) {
    const ManufactoryRecord* workshop = findManufactory(mType);
    return workshop && workshop->isActive == 1;
}

void RunData::activateManufactory(int mType) {
    ManufactoryRecord* workshop = findManufactory(mType);
    // A second activation returns here: stamping again would move harvestTime forward and lose the
    // time already counted.
    if (!workshop || workshop->isActive == 1) return;
    const std::int64_t now = services().clock->now();
    workshop->isActive = 1;
    workshop->activeTime = now;
    workshop->harvestTime = now;
}

void RunData::upgradeManufactory(int mType) {
    if (ManufactoryRecord* workshop = findManufactory(mType)) workshop->level = addSaturating(workshop->level, 1);
}

// Whole cycles count, and time beyond manufactoryMaxPileSeconds adds nothing. With a cycle of 120
// seconds and a larger cap, 250 seconds since the last harvest give 250 / 120 = 2.
int RunData::manufactoryCyclesReady(std::int64_t nowTime, int mType) {
    const ManufactoryRecord* workshop = findManufactory(mType);
    if (!workshop || workshop->isActive != 1) return 0;
    // A clock set behind the last harvest has made nothing yet.
    const std::int64_t counted = std::clamp<std::int64_t>(nowTime - workshop->harvestTime, 0, manufactoryMaxPileSeconds);
    return static_cast<int>(counted / manufactoryCycleSeconds);
}

void RunData::stampManufactoryHarvest(int mType) {
    if (ManufactoryRecord* workshop = findManufactory(mType)) workshop->harvestTime = services().clock->now();
}

bool RunData::isManufactoryAtMaxLevel(int mType) {
    const ManufactoryRecord* workshop = findManufactory(mType);
    // An unknown workshop or a type outside the list of maxima also answers true, so
    // upgradeManufactoryWithCost stops before it dereferences the record.
    if (!workshop || mType < 1 || mType > static_cast<int>(manufactoryMaxLevels.size())) return true;
    return workshop->level >= manufactoryMaxLevels[static_cast<std::size_t>(mType - 1)];
}

int RunData::getManufactoryPending(int mType) {
    const ManufactoryRecord* workshop = findManufactory(mType);
    const ManufactoryItem* row = workshop ? manufactoryRow(mType, workshop->level) : nullptr;
    if (!row) return 0;
    const std::int64_t cycles = manufactoryCyclesReady(services().clock->now(), mType);
    // Multiplied in 64 bits and then capped, since cycles times amount can exceed int; a negative
    // amount counts as 0.
    return static_cast<int>(std::min<std::int64_t>(cycles * std::max(0, row->amount), std::numeric_limits<int>::max()));
}

Outcome RunData::harvestManufactory(int mType) {
    const ManufactoryRecord* workshop = findManufactory(mType);
    const ManufactoryItem* row = workshop ? manufactoryRow(mType, workshop->level) : nullptr;
    if (!row) {
        logError("找不到工坊: 类型" + std::to_string(mType));
        return refused("当前没有资源");
    }
    const int pending = getManufactoryPending(mType);
    if (pending <= 0) return refused("当前没有资源");
    // Nothing is given up: on a full board the harvest waits, its clock kept.
    if (!board().canPlace(row->productId, pending)) return refused(std::string(cardPoolFullText));
    // Stamped after pending was computed, because pending is reckoned from harvestTime and would
    // drop to 0 under the new stamp.
    stampManufactoryHarvest(mType);
    announce(board().receiveFound(row->productId, pending));
    return {};
}

// The checks come before the first charge, so a refusal leaves currency, materials and level as
// they were. A workshop at its top level gets the same empty Outcome as a finished upgrade.
Outcome RunData::upgradeManufactoryWithCost(int mType) {
    if (isManufactoryAtMaxLevel(mType)) return {};
    const ManufactoryRecord* workshop = findManufactory(mType);
    const ManufactoryItem* row = manufactoryRow(mType, workshop->level);
    if (!row || !manufactoryRow(mType, workshop->level + 1)) {
        logError("工坊升级失败，找不到类型" + std::to_string(mType) + "的等级" + std::to_string(workshop->level + 1));
        return refused("材料不足");
    }
    const bool needsMaterial = row->upgradeMaterial > 0 && row->materialNum > 0;
    const int held = needsMaterial ? materialCount(row->upgradeMaterial) : 0;
    if (!canAfford(row->upgradeCost) || (needsMaterial && held < row->materialNum))
        return refused("材料不足");
    auto& events = EventManager::instance();
    updateCurrency(row->upgradeCost, false);
    if (needsMaterial) {
        // held was read before the charge, so the exact remainder can be set; with nothing left,
        // the second argument below tells the board that the stack is used up.
        const int left = held - row->materialNum;
        addOrSetMaterial(row->upgradeMaterial, cardTypeValue(row->upgradeMaterial), left, true);
        announce(board().materialCountChanged(row->upgradeMaterial, left <= 0));
    }
    upgradeManufactory(mType);
    events.callUpdateHUDCurrency();
    return {};
}

}  // namespace lingka
