// LianXu realm. For now only the new player's five elements.
#include "core/RunData.h"

namespace lingka {

void RunData::initLianXuData() {
    auto& lx = playerData.lianxuData;
    lx.levels.insert(lx.levels.end(), 5, 0);
    lx.exps.insert(lx.exps.end(), 5, 0);
    lx.values.insert(lx.values.end(), 5, 0);
}

}  // namespace lingka
