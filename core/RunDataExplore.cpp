// Exploration cards and maps. For now the map record of a new map and the
// weighted lottery; the tap, drops and progress join them here.
#include <limits>

#include "core/MyUtils.h"
#include "core/RunData.h"

namespace lingka {

void RunData::updateSExploreCardById(int ecId) {
    StorageExploreCard map;
    map.bpId = inCardPoolFlag;
    map.ecId = ecId;
    map.isComplete = 0;
    map.progress = 0;
    map.finishBoss = 0;
    sExploreCardList().push_back(map);
}

int RunData::getLotteryResult(const std::vector<int>& weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    if (total > std::numeric_limits<int>::max()) total = std::numeric_limits<int>::max();
    const std::int64_t r = total > 0 ? MyUtils::getRandomInt(0, static_cast<int>(total) - 1) : 0;
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace lingka
