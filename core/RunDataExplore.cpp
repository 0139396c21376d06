// Exploration cards and maps. For now the map records, the map collection's
// flag, the menu card of a finished map and the weighted lottery; the tap,
// drops and progress join them here.
#include <cctype>
#include <limits>

#include "core/MyUtils.h"
#include "core/ProgressData.h"
#include "core/RunData.h"

namespace lingka {

// A new map starts on the board, unexplored. Existing records are not checked, and the lookups
// return the first match, so a second record for the same ecId would never be found.
void RunData::updateSExploreCardById(int ecId) {
    StorageExploreCard map;
    map.bpId = inCardPoolFlag;
    map.ecId = ecId;
    map.isComplete = 0;
    map.progress = 0;
    map.finishBoss = 0;
    sExploreCardList().push_back(map);
}

const ExploreCard* RunData::getExploreCardById(int ecId) {
    for (const auto& map : ProgressData::instance().exploreCardList)
        if (map.id == ecId) return &map;
    return nullptr;
}

StorageExploreCard* RunData::getSExploreCardById(int ecId) {
    for (auto& map : sExploreCardList())
        if (map.ecId == ecId) return &map;
    return nullptr;
}

const StorageExploreCard* RunData::getSExploreCardById(int ecId) const {
    for (const auto& map : playerData.strgExploreCardList)
        if (map.ecId == ecId) return &map;
    return nullptr;
}

// Here bpId only says where the map's card is: 1 for the backpack, inCardPoolFlag for the board.
// An unknown map is ignored.
void RunData::toggleSECBackpackStat(int ecId, bool putIn) {
    if (StorageExploreCard* map = getSExploreCardById(ecId)) map->bpId = putIn ? 1 : inCardPoolFlag;
}

// Trims the ends, drops line breaks and tabs inside and ignores case, so " Maps\n" matches maps.
// Inner spaces stay, so "ad shop" matches nothing and gives 0.
int RunData::getExtraDropMenuType(std::string_view extraDrop) {
    // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!extraDrop.empty() && blank(extraDrop.front())) extraDrop.remove_prefix(1);
    while (!extraDrop.empty() && blank(extraDrop.back())) extraDrop.remove_suffix(1);
    std::string name;
    for (char c : extraDrop)
        if (c != '\n' && c != '\r' && c != '\t') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "maps") return static_cast<int>(menuType::maps);
    if (name == "adshop") return static_cast<int>(menuType::adshop);
    if (name == "backpack") return static_cast<int>(menuType::backpack);
    return 0;
}

// Returns the index of the drawn weight. With {10, 30, 60}, r runs from 0 to 99: 0 to 9 gives
// index 0, 10 to 39 index 1, the rest index 2. An empty list or all zeros gives 0.
int RunData::getLotteryResult(const std::vector<int>& weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    if (total > std::numeric_limits<int>::max()) total = std::numeric_limits<int>::max();
    const std::int64_t r = total > 0 ? MyUtils::getRandomInt(0, static_cast<int>(total) - 1) : 0;
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Strictly greater, so an entry of weight 0 cannot win: it does not raise the running sum
        // past r.
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace lingka
