// The instance records (blueprints, equipment pieces, both furnace kinds):
// each carries a unique id from its IdPools pool, is found by a key field
// together with that id, and gives the id back to its pool when removed.
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/data/IdPools.h"
#include "core/RunData.h"

namespace lingka {

// The record joins the list as a card on the board; returns its unique id.
template <class Record>
int addInstance(std::vector<Record>& list, Record record, int ccId, int uniqueId) {
    record.location = RunData::onBoardLocation;
    record.ccId = ccId;
    record.uniqueId = uniqueId;
    list.push_back(std::move(record));
    return uniqueId;
}

template <class Record>
Record* findInstance(std::vector<Record>& list, std::type_identity_t<int Record::*> key, int keyValue, int uniqueId) {
    for (auto& record : list)
        if (record.*key == keyValue && record.uniqueId == uniqueId) return &record;
    return nullptr;
}

// Nothing when there is no such record.
template <class Record>
void removeInstance(std::vector<Record>& list, std::type_identity_t<int Record::*> key, int keyValue, int uniqueId,
                    void (IdPools::*recycleId)(int)) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const Record& r) { return r.*key == keyValue && r.uniqueId == uniqueId; });
    if (it == list.end()) return;
    (IdPools::instance().*recycleId)(it->uniqueId);
    list.erase(it);
}

}  // namespace lingka
