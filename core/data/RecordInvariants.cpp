/*
 * Checks one player record against rules that span several of its lists and counters, and collects
 * a sentence for each break instead of stopping at the first. The scalar counts and id pools are
 * looked at first. Then the board is folded into a map from slot text to number of slots, which
 * the later card checks share: records are matched to their cards, and afterwards cards back to
 * their records. Daily counters follow, and last the costly save round trip, which the caller may
 * skip. The record is only read; the round trip pads a copy.
 */
#include "core/data/RecordInvariants.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/board/CardEntry.h"
#include "core/RunData.h"

namespace lingka {

namespace {

using Breaks = std::vector<std::string>;

// Integer counts arrive here as double, so -3 is reported as "-3.000000". Zero passes.
void nonNegative(Breaks& out, std::string_view what, double value) {
    if (value < 0) out.push_back(std::string(what) + " 为负: " + std::to_string(value));
}

// The ids of one instance pool: unique, not released, below the next fresh one.
void uniquePool(Breaks& out, std::string_view pool, const std::vector<int>& ids, const std::vector<int>& released,
                int nextFresh) {
    // Filled while walking the ids in use and then consulted for the released ones, so the two
    // loops must keep this order. With ids {3, 3, 7} and nextFresh 5, the second 3 is a duplicate
    // and 7 is not below the next fresh id. One id can cause both messages.
    std::set<int> seen;
    for (int id : ids) {
        if (!seen.insert(id).second) out.push_back(std::string(pool) + " 唯一编号重复: " + std::to_string(id));
        if (id >= nextFresh) out.push_back(std::string(pool) + " 编号 " + std::to_string(id) + " 不小于下一个新编号");
    }
    for (int id : released)
        if (seen.count(id)) out.push_back(std::string(pool) + " 编号 " + std::to_string(id) + " 仍在使用却已释放");
}

// Both ends are allowed: a limit of 3 accepts 0 to 3, and 4 is reported as "4/3".
void withinLimit(Breaks& out, std::string_view counter, int value, int limit) {
    if (value < 0 || value > limit)
        out.push_back(std::string(counter) + " 超出每日上限: " + std::to_string(value) + "/" + std::to_string(limit));
}

// How many slots hold exactly this entry.
int countEntry(const std::map<std::string, int>& entries, const std::string& entry) {
    // Uses find because the map is const and operator[] would insert a zero for an absent entry.
    const auto it = entries.find(entry);
    return it == entries.end() ? 0 : it->second;
}

}  // namespace

// A break does not end the check, so one wrong field can show up in several messages. The result
// depends on the record, the limits and the tables behind RunData.
std::vector<std::string> checkRecordInvariants(const PlayerRecord& r, SaveRoundTrip roundTrip) {
    Breaks out;

    nonNegative(out, "灵石", r.mainCurrency);
    nonNegative(out, "灵力", r.currentEnergy);
    nonNegative(out, "修为", r.currentExp);
    nonNegative(out, "储物戒指计数", r.ringItemCount);
    for (const auto& m : r.materialRecords) nonNegative(out, "材料 " + std::to_string(m.ccId) + " 数量", m.quantity);
    for (const auto& m : r.medicineRecords) {
        nonNegative(out, "丹药 " + std::to_string(m.ccId) + " 数量", m.quantity);
        nonNegative(out, "丹药 " + std::to_string(m.ccId) + " 已服用", m.usedNum);
    }

    // Generic because the four lists hold different record types that share a uniqueId field.
    auto idsOf = [](const auto& list) {
        std::vector<int> ids;
        for (const auto& s : list) ids.push_back(s.uniqueId);
        return ids;
    };
    // Each pool has its own ids, released list and counter, so the same number may occur in two
    // pools without being a break.
    uniquePool(out, "图纸", idsOf(r.blueprintRecords), r.releasedBlueprintIds, r.nextBlueprintId);
    uniquePool(out, "装备", idsOf(r.equipmentRecords), r.releasedEquipmentIds, r.nextEquipmentId);
    uniquePool(out, "丹炉", idsOf(r.medicineFurnaceRecords), r.releasedMedicineFurnaceIds, r.nextMedicineFurnaceId);
    uniquePool(out, "器炉", idsOf(r.equipmentFurnaceRecords), r.releasedEquipmentFurnaceIds, r.nextEquipmentFurnaceId);

    // Cast to int so that the comparison with boardSlotCount is signed on both sides.
    const int slots = static_cast<int>(r.boardEntries.size());
    if (slots != r.boardSlotCount)
        out.push_back("卡池长度 " + std::to_string(slots) + " 不等于 cardPoolTotalNum " + std::to_string(r.boardSlotCount));
    // 6LL makes the product 64-bit. 3 columns need 18 slots, and a damaged value such as
    // 1000000000 columns gives 6000000000 instead of overflowing an int.
    if (static_cast<long long>(r.boardSlotCount) != 6LL * r.boardColumns)
        out.push_back("cardPoolTotalNum " + std::to_string(r.boardSlotCount) + " 不等于 6 × " +
                      std::to_string(r.boardColumns));

    // Built once and used by every card check below. Two slots with the same text become one key
    // with the count 2. boardFull turns false at the first empty slot; a board with no slots at
    // all counts as full, so missing cards are then not reported.
    std::map<std::string, int> entries;
    bool boardFull = true;
    for (const auto& text : r.boardEntries) {
        ++entries[text];
        if (text == RunData::emptyCardEntry) boardFull = false;
    }

    // A record on the board with something in it has exactly one card; none
    // only while the board is full. An empty stack or a pill kept only for its
    // use limit has at most one.
    auto shownOnce = [&](std::string_view what, int ccId, bool hasContent, const std::string& entry) {
        // The count relies on an exact text match, so the caller must build the entry with the
        // same fields as the card on the board. Two cards are a break even for an empty stack,
        // while no card is accepted for an empty stack or a full board.
        const int n = countEntry(entries, entry);
        if (n > 1) out.push_back(std::string(what) + " " + std::to_string(ccId) + " 在卡池上有 " + std::to_string(n) + " 张");
        if (n == 0 && hasContent && !boardFull)
            out.push_back(std::string(what) + " " + std::to_string(ccId) + " 在卡池上却没有卡牌");
    };
    // Turns a card type into the type value stored in an entry: type 5 gives 50004, type 11 gives
    // 50010.
    auto typeValueOf = [](int cardType) { return 50000 + cardType - 1; };
    // The last field tells cards of one catalogue id apart. Medicine stacks repeat the catalogue
    // id there, while blueprints, furnaces and equipment put their unique id.
    auto entryOf = [&](int cardType, int ccId, int last) { return CardEntry::card(typeValueOf(cardType), ccId, last).text; };

    // Counts records, not pieces: one record with a quantity of 40 adds 1. Location 1 is the ring.
    int inRing = 0;
    for (const auto& m : r.materialRecords) {
        if (m.location == 1) ++inRing;
        // Materials carry their own type value, so the entry is built from it instead of from a
        // fixed card type.
        if (m.location == RunData::onBoardLocation)
            shownOnce("材料", m.ccId, m.quantity > 0, CardEntry::card(m.typeValue, m.ccId, m.ccId).text);
    }
    if (inRing != r.ringItemCount)
        out.push_back("储物戒指计数 " + std::to_string(r.ringItemCount) + " 不等于戒指中的材料 " + std::to_string(inRing));
    if (inRing > RunData::ringCapacity) out.push_back("储物戒指超过 24 种: " + std::to_string(inRing));

    for (const auto& m : r.medicineRecords)
        if (m.location == RunData::onBoardLocation) shownOnce("丹药", m.ccId, m.quantity > 0, entryOf(10, m.ccId, m.ccId));
    // A map's entry is known by its map id (the last field); older records lack the catalogue id.
    std::map<int, int> mapCards;
    // Sums over different texts. A map shown once with its catalogue id and once without it has
    // two keys in entries, yet both add to the same map id and the total of 2 is reported below.
    for (const auto& [text, n] : entries) {
        const CardEntry entry = CardEntry::parse(text);
        if (entry.isCard() && entry.cardType() == 1) mapCards[entry.lastField] += n;
    }
    for (const auto& e : r.mapRecords) {
        // Maps have no quantity, so each one on the board needs its card and only a full board
        // excuses a missing one.
        if (e.location != RunData::onBoardLocation) continue;
        const int n = mapCards.count(e.ecId) ? mapCards[e.ecId] : 0;
        if (n > 1) out.push_back("地图 " + std::to_string(e.ecId) + " 在卡池上有 " + std::to_string(n) + " 张");
        if (n == 0 && !boardFull) out.push_back("地图 " + std::to_string(e.ecId) + " 在卡池上却没有卡牌");
    }
    // Passes true because a blueprint is a single instance that cannot be an empty stack. The
    // furnaces below do the same.
    for (const auto& b : r.blueprintRecords)
        if (b.location == RunData::onBoardLocation) shownOnce("图纸", b.uniqueId, true, entryOf(5, b.ccId, b.uniqueId));
    for (const auto& f : r.medicineFurnaceRecords)
        if (f.location == RunData::onBoardLocation) shownOnce("丹炉", f.uniqueId, true, entryOf(8, f.ccId, f.uniqueId));
    for (const auto& f : r.equipmentFurnaceRecords)
        if (f.location == RunData::onBoardLocation) shownOnce("器炉", f.uniqueId, true, entryOf(9, f.ccId, f.uniqueId));

    // Holds the equipment types already worn; a failed insert means a second worn piece for that
    // slot.
    std::set<int> wornSlots;
    for (const auto& e : r.equipmentRecords) {
        const std::string entry = entryOf(11, e.ccId, e.uniqueId);
        // Wearing is tested before the location, so a worn piece must have no card whatever its
        // location says. Only pieces not worn are held to the one-card rule.
        if (e.isWearing == 1) {
            if (!wornSlots.insert(e.type).second) out.push_back("装备部位 " + std::to_string(e.type) + " 穿戴了不止一件");
            if (countEntry(entries, entry) > 0) out.push_back("穿戴中的装备 " + std::to_string(e.uniqueId) + " 仍在卡池上");
        } else if (e.location == RunData::onBoardLocation) {
            shownOnce("装备", e.uniqueId, true, entry);
        }
    }

    // Every stored card on the board is backed by its record. A card the
    // tables no longer hold (or of another type now) is inert: it keeps its
    // slot as it was and needs no record.
    for (const auto& [text, n] : entries) {
        // The reverse direction of the checks above: from card to record. It visits each distinct
        // text once, so a card lying twice without a record gives one message here.
        const CardEntry entry = RunData::readCardEntry(text);
        if (!entry.isCard()) continue;
        if (!RunData::recordHolds(r, entry)) out.push_back("卡牌 " + text + " 没有对应的记录");
    }

    withinLimit(out, "采气", r.lianqiData.normalRecord, RunData::lianqiDrawsPerDay);
    withinLimit(out, "采气(广告)", r.lianqiData.videoRecord, RunData::lianqiVideosPerDay);
    withinLimit(out, "道基(广告)", r.daojiData.videoRecord, RunData::daojiVideosPerDay);
    withinLimit(out, "金丹(广告)", r.jindanData.videoRecord, RunData::jindanVideosPerDay);
    withinLimit(out, "元婴", r.yuanyingData.normalRecord, RunData::yuanyingRollsPerDay);
    withinLimit(out, "元婴(广告)", r.yuanyingData.videoRecord, RunData::yuanyingVideosPerDay);
    withinLimit(out, "化神", r.huashenData.normalRecord, RunData::huashenInsightsPerDay);
    withinLimit(out, "化神(广告)", r.huashenData.videoRecord, RunData::huashenVideosPerDay);
    withinLimit(out, "练虚(广告)", r.lianxuData.videoRecord, RunData::lianxuVideosPerDay);
    withinLimit(out, "合体(广告)", r.hetiData.videoRecord, RunData::hetiVideosPerDay);
    for (std::size_t i = 0; i < r.videosToday.size(); ++i) {
        // Index 0 counts experience videos, index 1 energy videos, and later indexes share one
        // limit.
        const int limit = i == 0 ? RunData::expVideosPerDay : i == 1 ? RunData::energyVideosPerDay : RunData::otherVideosPerDay;
        withinLimit(out, "广告次数 " + std::to_string(i), r.videosToday[i], limit);
    }

    if (roundTrip == SaveRoundTrip::skip) return out;
    // An exception from writing or reading becomes a break like the others, so the breaks found so
    // far still reach the caller.
    try {
        // The reader pads the lists kept at a fixed length, so a record made
        // before the new game (its lists still empty) reads back padded.
        PlayerRecord expected = r;
        padFixedLists(expected);
        const PlayerRecord back = fromJsonText(toJsonText(r));
        if (!(back == expected)) {
            // Runs only after a mismatch, to name the top-level keys that differ. The records are
            // compared as objects first, so a difference that no key of the expected text shows is
            // still reported, with the note that the text is the same.
            const auto before = nlohmann::ordered_json::parse(toJsonText(expected));
            const auto after = nlohmann::ordered_json::parse(toJsonText(back));
            std::string keys;
            for (const auto& [key, value] : before.items())
                if (!after.contains(key) || after[key] != value) keys += (keys.empty() ? "" : ", ") + key;
            out.push_back("存档再读回后记录改变: " + (keys.empty() ? std::string("(文本相同)") : keys));
        }
    } catch (const std::exception& e) {
        out.push_back(std::string("存档无法读回: ") + e.what());
    }
    return out;
}

}  // namespace lingka
