/*
 * Each take draws on the pool of its own kind, falling back on the counter in the record passed
 * in. Once loadFrom has run, the pools change apart from the record's lists, so ids released or
 * reused since then reach those lists only when storeInto copies them back.
 */
#include "core/data/IdPools.h"

namespace lingka {

namespace {

// A reused id leaves the counter alone: with pool {4, 2} and counter 7, three takes give 4, 2 and
// 7, and the counter ends at 8.
int takeId(std::deque<int>& pool, int& counter) {
    if (!pool.empty()) {
        const int id = pool.front();
        pool.pop_front();
        return id;
    }
    return counter++;
}

}  // namespace

int IdPools::takeBlueprintId(PlayerRecord& record) { return takeId(blueprintPool, record.nextBlueprintId); }
int IdPools::takeEquipmentId(PlayerRecord& record) { return takeId(equipmentPool, record.nextEquipmentId); }
int IdPools::takeMedicineFurnaceId(PlayerRecord& record) { return takeId(medicineFurnacePool, record.nextMedicineFurnaceId); }
int IdPools::takeEquipmentFurnaceId(PlayerRecord& record) { return takeId(equipmentFurnacePool, record.nextEquipmentFurnaceId); }

// Assigning replaces old contents, so no id from an earlier record stays behind.
void IdPools::loadFrom(const PlayerRecord& record) {
    blueprintPool.assign(record.releasedBlueprintIds.begin(), record.releasedBlueprintIds.end());
    equipmentPool.assign(record.releasedEquipmentIds.begin(), record.releasedEquipmentIds.end());
    medicineFurnacePool.assign(record.releasedMedicineFurnaceIds.begin(), record.releasedMedicineFurnaceIds.end());
    equipmentFurnacePool.assign(record.releasedEquipmentFurnaceIds.begin(), record.releasedEquipmentFurnaceIds.end());
}

void IdPools::storeInto(PlayerRecord& record) const {
    record.releasedBlueprintIds.assign(blueprintPool.begin(), blueprintPool.end());
    record.releasedEquipmentIds.assign(equipmentPool.begin(), equipmentPool.end());
    record.releasedMedicineFurnaceIds.assign(medicineFurnacePool.begin(), medicineFurnacePool.end());
    record.releasedEquipmentFurnaceIds.assign(equipmentFurnacePool.begin(), equipmentFurnacePool.end());
}

}  // namespace lingka
