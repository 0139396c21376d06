// The unique-id pools of the instance cards (blueprints, equipment and the
// two kinds of furnace). A pool hands out released ids first, oldest first,
// else the fresh-id counter kept in the player record, which is therefore
// passed in.
#pragma once

#include <deque>

#include "core/Singleton.h"
#include "core/data/PlayerRecord.h"

namespace lingka {

class IdPools : public Singleton<IdPools> {
public:
    IdPools() = default;

    // Released unique ids waiting for reuse, first released first.
    std::deque<int> blueprintPool;
    std::deque<int> equipmentPool;
    std::deque<int> medicineFurnacePool;
    std::deque<int> equipmentFurnacePool;

    // Each take gives the oldest released id, else the record's counter (which it advances).
    int takeBlueprintId(PlayerRecord& record);
    int takeEquipmentId(PlayerRecord& record);
    int takeMedicineFurnaceId(PlayerRecord& record);
    int takeEquipmentFurnaceId(PlayerRecord& record);
    // Called exactly when the stored record carrying the id is removed.
    void releaseBlueprintId(int id) { blueprintPool.push_back(id); }
    void releaseEquipmentId(int id) { equipmentPool.push_back(id); }
    void releaseMedicineFurnaceId(int id) { medicineFurnacePool.push_back(id); }
    void releaseEquipmentFurnaceId(int id) { equipmentFurnacePool.push_back(id); }

    // Each pool = the record's matching list (releasedBlueprintIds ...), in list order.
    void loadFrom(const PlayerRecord& record);
    // The record's four lists = the pools' contents, oldest first (before a save at pause or exit).
    void storeInto(PlayerRecord& record) const;
};

}  // namespace lingka
