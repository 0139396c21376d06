// Exploration cards and maps: the map records, the map collection, the
// menu card of a finished map, the weighted lottery, the tap with its drop or
// battle, a battle's result on its map, and the reward roll of a won battle.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

constexpr int completeProgress = 1000;
// The battle draw runs from 0 to this value, so there are 1000 outcomes and battleChance is read
// in thousandths.
constexpr int battleDrawMax = 999;
constexpr int rewardChanceScale = 10000;
constexpr int pillType = 10;
constexpr std::string_view mapFaultText = "地图数据有误，无法探索";

// Accepts the text only if the whole of it is one int. Empty text, surrounding spaces, trailing
// characters and values outside the int range all give nullopt, so callers can tell a bad cell
// from a real 0.
std::optional<int> readInt(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The monster ids of a map; an id that is not a number is left out.
std::vector<int> mapMonsters(const ExploreCard& row) {
    std::vector<int> out;
    for (const std::string& element : TextFormat::splitListCell(row.monsterIDs))
        if (auto id = readInt(element)) out.push_back(*id);
    return out;
}

enum class MapState { exploring, bossReady, finished };

// isComplete is tested first, so finishBoss counts only on a map whose progress is full. A lost
// boss fight clears isComplete and thereby puts the map back to exploring.
MapState stateOf(const MapRecord& map) {
    if (map.isComplete != 1) return MapState::exploring;
    return map.finishBoss == 1 ? MapState::finished : MapState::bossReady;
}

// The monsters a tap in this state may fight.
std::vector<int> fightableMonsters(const ExploreCard& row, MapState state) {
    if (state == MapState::exploring) return mapMonsters(row);
    if (state == MapState::bossReady) return {row.bossID};
    return {};
}

}  // namespace

// Appends without looking for an existing record of this id. findMap returns the first match, so a
// second record of the same map would stay hidden behind it.
void RunData::addMapRecord(int ecId) {
    MapRecord map;
    map.location = onBoardLocation;
    map.ecId = ecId;
    map.isComplete = 0;
    map.progress = 0;
    map.finishBoss = 0;
    mapRecords().push_back(map);
}

const ExploreCard* RunData::mapRow(int ecId) {
    for (const auto& map : GameFiles::instance().exploreCardList)
        if (map.id == ecId) return &map;
    return nullptr;
}

MapRecord* RunData::findMap(int ecId) {
    for (auto& map : mapRecords())
        if (map.ecId == ecId) return &map;
    return nullptr;
}

const MapRecord* RunData::findMap(int ecId) const {
    for (const auto& map : playerData.mapRecords)
        if (map.ecId == ecId) return &map;
    return nullptr;
}

// An id without a record is ignored.
void RunData::putMapInCollection(int ecId, bool putIn) {
    if (MapRecord* map = findMap(ecId)) map->location = putIn ? 1 : onBoardLocation;
}

// Turns the extraDrop cell into a menu number by trimming it, dropping line breaks and tabs inside
// it and lowering its case: " Ad\tShop" matches adshop, while "ad shop" keeps its inner space and
// gives 0. confirmBattle takes 0 as no menu card. The casts to unsigned char are needed because
// isspace and tolower are undefined for negative char values, which UTF-8 bytes can be.
int RunData::extraDropMenu(std::string_view extraDrop) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!extraDrop.empty() && blank(extraDrop.front())) extraDrop.remove_prefix(1);
    while (!extraDrop.empty() && blank(extraDrop.back())) extraDrop.remove_suffix(1);
    std::string name;
    for (char c : extraDrop)
        if (c != '\n' && c != '\r' && c != '\t') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "maps") return static_cast<int>(menuType::maps);
    if (name == "adshop") return static_cast<int>(menuType::videoShop);
    if (name == "backpack") return static_cast<int>(menuType::storageRing);
    return 0;
}

// Draws r below the total and returns the first index whose running sum exceeds it. With weights
// 10, 30 and 60, r is 0 to 99: 0 to 9 picks index 0, 10 to 39 index 1 and the rest index 2. The
// sums are 64-bit and the total is capped because the draw takes an int. Without a positive total
// nothing is drawn. The fallback result is 0 even for an empty list, so a caller that indexes with
// it must check for entries first.
int RunData::weightedPick(const std::vector<int>& weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    if (total > std::numeric_limits<int>::max()) total = std::numeric_limits<int>::max();
    const std::int64_t r = total > 0 ? RandomDraws::intBetween(0, static_cast<int>(total) - 1) : 0;
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return 0;
}


const NPCData* RunData::monsterRow(int mId) {
    for (const auto& npc : GameFiles::instance().npcDataList)
        if (npc.id == mId) return &npc;
    return nullptr;
}

const CommonCard* RunData::mapCardOf(int ecId) {
    for (const auto& card : GameFiles::instance().commonCardList)
        if (card.cardType == 1 && card.subId == ecId) return &card;
    return nullptr;
}

std::vector<MapRecord> RunData::mapsInCollection() const {
    std::vector<MapRecord> out;
    for (const auto& map : playerData.mapRecords)
        if (map.location == 1) out.push_back(map);
    return out;
}

// Needs exactly 36 records, all with isComplete set; whether their bosses are beaten plays no
// part. Once a 37th record exists the count no longer matches and repairMaps declines.
bool RunData::mapsNeedRepair() const {
    const auto& maps = playerData.mapRecords;
    return maps.size() == 36 &&
           std::all_of(maps.begin(), maps.end(), [](const MapRecord& m) { return m.isComplete == 1; });
}

MapRepair RunData::repairMaps() {
    MapRepair repair;
    if (!mapsNeedRepair()) {
        repair.notice = BoardNotice{"没有问题，无需修复", false};
        return repair;
    }
    logInfo("修复地图: 补发第 37 张地图");
    repair.board = announce(board().grantNextMap(36));
    // The map is reported as granted only when the board change says it was done.
    if (repair.board.done) repair.grantedMap = 37;
    return repair;
}

// Progress is converted to float before the division, so an integer division cannot cut 125 of
// 1000 down to 0. The two fixed texts follow the same flags as stateOf.
std::string RunData::mapProgressText(const MapRecord& map) {
    if (map.isComplete == 1) return map.finishBoss == 1 ? "探索完成" : "挑战Boss";
    // Single precision, at most seven digits, trailing zeros dropped: 12.5%, 30%.
    const float percent = static_cast<float>(map.progress) / completeProgress * 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g%%", static_cast<double>(percent));
    return buf;
}

// Each element reads id_range_weight: "12_1-4_50" gives id 12, range "1-4" and weight 50. The
// split uses the first two underscores, so a third one ends up in the weight and makes it
// unreadable. A bad element is logged and skipped while the others stay. The range is kept as text
// and is checked later by rollCount.
std::vector<DropElement> RunData::parseDropList(std::string_view text) {
    std::vector<DropElement> out;
    for (const std::string& element : TextFormat::splitListCell(text)) {
        const std::string_view e = element;
        const auto a = e.find('_');
        const auto b = a == std::string_view::npos ? a : e.find('_', a + 1);
        const auto id = a == std::string_view::npos ? std::nullopt : readInt(e.substr(0, a));
        const auto weight = b == std::string_view::npos ? std::nullopt : readInt(e.substr(b + 1));
        if (!id || !weight) {
            logError("无法读取的掉落: " + element);
            continue;
        }
        out.push_back({*id, std::string(e.substr(a + 1, b - a - 1)), *weight});
    }
    return out;
}

// The upper end is exclusive: "1-4" draws from 1 to 3, and "2-2" gives 2 without a draw. Text
// without a dash, or with a negative first number, cannot be read and gives 0.
int RunData::rollCount(std::string_view range) {
    const auto dash = range.find('-');
    const auto lo = dash == std::string_view::npos ? std::nullopt : readInt(range.substr(0, dash));
    const auto hi = dash == std::string_view::npos ? std::nullopt : readInt(range.substr(dash + 1));
    if (!lo || !hi) {
        logError("无法读取的数量范围: " + std::string(range));
        return 0;
    }
    if (*lo >= *hi) return *lo;  // equal ends; a reversed range (a content typo) gives its min
    return RandomDraws::intBetween(*lo, *hi - 1);
}

// Worst case over the outcomes of one tap. A tap gives either a find or a fight, so the needs are
// compared and not added: if a find needs 1 slot and a monster's full list 3, the answer is 3.
int RunData::slotsATapMayNeed(const ExploreCard& row, const MapRecord& map) const {
    const MapState state = stateOf(map);
    int most = 0;
    // A find is one of the map's drops.
    if (state != MapState::bossReady)
        for (const DropElement& d : parseDropList(row.dropItems)) most = std::max(most, board().slotsNeeded({{d.ccId, 1}}));
    // A won fight may give every element of the monster's list at once, and
    // a boss the next map too.
    for (int id : fightableMonsters(row, state)) {
        const NPCData* npc = monsterRow(id);
        // An unknown monster adds no need here; tapMap refuses the tap for it afterwards.
        if (!npc) continue;
        std::vector<Goods> won;
        for (const DropElement& d : parseDropList(npc->dropItems)) won.push_back({d.ccId, 1});
        if (state == MapState::bossReady && hasNextMap(map.ecId))
            if (const int next = cardIdBySubId(1, map.ecId + 1)) won.push_back({next, 1});
        most = std::max(most, board().slotsNeeded(won));
    }
    return most;
}

// Every refusal comes before updateEnergy, so a refused tap costs nothing. After that point the
// tap ends in a battle, which is only described in the result for the caller to run, or in a drop
// that goes to the board at once.
ExploreTap RunData::tapMap(int ecId, std::optional<CardRect> from) {
    ExploreTap tap;
    const ExploreCard* row = mapRow(ecId);
    const MapRecord* map = findMap(ecId);
    if (!row || !map) {
        logError("找不到地图: " + std::to_string(ecId));
        return refused<ExploreTap>(std::string(mapFaultText));
    }
    if (slotsATapMayNeed(*row, *map) > emptySlotCount()) return refused<ExploreTap>("卡池已满，无法探索");
    if (!hasEnergy()) return refused<ExploreTap>("灵力不足");
    // Content the checker refuses never costs the player anything.
    const MapState state = stateOf(*map);
    const std::vector<DropElement> drops = parseDropList(row->dropItems);
    const std::vector<int> monsters = fightableMonsters(*row, state);
    // The test for an empty list is needed because all_of is true on one, and the battle branch
    // indexes into this list.
    const bool monstersKnown = !monsters.empty() && std::all_of(monsters.begin(), monsters.end(), [](int id) {
        return monsterRow(id) != nullptr;
    });
    // Each state is held only to what it can use: a boss-ready map may lack drops, a finished map
    // may lack monsters, and an exploring map needs both.
    if ((state != MapState::bossReady && drops.empty()) || (state != MapState::finished && !monstersKnown)) {
        logError("地图 " + std::to_string(ecId) + " 的怪物或掉落为空或无效");
        return refused<ExploreTap>(std::string(mapFaultText));
    }

    updateEnergy(1, false);
    EventManager::instance().callUpdateHUDEnergy();

    // A boss-ready map fights without a chance draw and a finished map has no fights, so just the
    // exploring state spends a random draw here.
    bool fight = state == MapState::bossReady;
    if (state == MapState::exploring) fight = RandomDraws::intBetween(0, battleDrawMax) <= row->battleChance;
    if (fight) {
        tap.kind = ExploreTap::Kind::battle;
        tap.isBoss = state == MapState::bossReady;
        // The boss list holds one id, so no draw is made for it.
        const int pick = tap.isBoss ? 0 : RandomDraws::intBetween(0, static_cast<int>(monsters.size()) - 1);
        tap.monster = *monsterRow(monsters[static_cast<std::size_t>(pick)]);
        return tap;
    }
    std::vector<int> weights;
    for (const DropElement& d : drops) weights.push_back(d.weight);
    const DropElement& d = drops[static_cast<std::size_t>(weightedPick(weights))];
    tap.kind = ExploreTap::Kind::drop;
    tap.drop = {d.ccId, rollCount(d.range)};
    tap.dropIsPill = cardTypeOf(d.ccId) == pillType;
    // A pill gets its card as bought; anything else is a find that flies to its stack.
    announce(tap.dropIsPill ? board().receiveBought(tap.drop.ccId, tap.drop.num)
                            : board().receiveFound(tap.drop.ccId, tap.drop.num, from));
    return tap;
}

// Returns true just for the first win over the map's boss, which confirmBattle uses to give the
// one-time rewards.
bool RunData::applyBattleToMap(int ecId, bool isBoss, bool isPlayerWin) {
    MapRecord* map = findMap(ecId);
    if (!map) {
        logWarning("战斗结果找不到地图: " + std::to_string(ecId));
        return false;
    }
    if (!isPlayerWin) {
        // A defeat costs the whole progress. After a lost boss fight the map must be filled up
        // again before the boss returns.
        map->isComplete = 0;
        map->progress = 0;
        return false;
    }
    if (isBoss) {
        // Read before finishBoss is set below; afterwards each win would look like a repeat.
        const bool first = map->finishBoss != 1;
        map->isComplete = 1;
        map->finishBoss = 1;
        return first;
    }
    if (map->isComplete == 1 && map->finishBoss == 1) return false;
    const ExploreCard* row = mapRow(ecId);
    // A missing table row adds 0. Progress of 950 with a progressValue of 100 reaches 1050, which
    // completes the map and is cut back to 1000.
    map->progress = addSaturating(map->progress, row ? row->progressValue : 0);
    if (map->progress >= completeProgress && map->finishBoss != 1) {
        map->isComplete = 1;
        map->progress = completeProgress;
    }
    return false;
}

// Each element is rolled on its own, so one win can give several goods or none. A weight of 10000
// or more drops without using a random draw, and a count of 0 leaves the element out.
std::vector<Goods> RunData::rollDrops(std::string_view dropItems) {
    std::vector<Goods> dropped;
    for (const DropElement& d : parseDropList(dropItems)) {
        const bool drops = d.weight >= rewardChanceScale || d.weight >= RandomDraws::intBetween(0, rewardChanceScale);
        if (!drops) continue;
        const int num = rollCount(d.range);
        if (num > 0) dropped.push_back({d.ccId, num});
    }
    return dropped;
}

BattleSettlement RunData::confirmBattle(int ecId, const NPCData& monster, bool isBoss, bool playerWin,
                                        std::int64_t playerHealth) {
    // The engine's health may be below 0 or beyond int, so it is brought into 1 to the int maximum
    // before the narrowing cast.
    storeBattleHealth(playerWin,
                          static_cast<int>(std::clamp<std::int64_t>(playerHealth, 1, std::numeric_limits<int>::max())));
    BattleSettlement settled;
    settled.bossBeaten = applyBattleToMap(ecId, isBoss, playerWin);
    BoardChange change;
    // The drops first: the tap made sure they fit, and the next map and the
    // menu card can wait for a slot (in the collection, or owed).
    if (playerWin) {
        settled.drops = rollDrops(monster.dropItems);
        change = board().receiveGranted(settled.drops);
    }
    if (settled.bossBeaten) {
        change.merge(board().grantNextMap(ecId));
        const ExploreCard* row = mapRow(ecId);
        if (const int menu = row ? extraDropMenu(row->extraDrop) : 0; menu != 0)
            change.merge(board().grantMenuCard(menu));
    }
    // The drops, next map and menu card are merged into one change and announced together, after a
    // defeat as well, when the change is empty.
    announce(change);
    return settled;
}

}  // namespace lingka
