// HeTi realm. For now only the new player's eight paths.
#include "core/RunData.h"

namespace lingka {

void RunData::initHeTiData() {
    auto& ht = playerData.hetiData;
    ht.levels.insert(ht.levels.end(), 8, 0);
    ht.exps.insert(ht.exps.end(), 8, 0);
    ht.values.insert(ht.values.end(), 8, 0);
}

}  // namespace lingka
