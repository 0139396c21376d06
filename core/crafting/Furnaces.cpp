// Alchemy and forging furnaces: the instance records behind the furnace
// cards, feeding them with materials, the production cycle and taking the
// products out. Both kinds follow the same rule; they differ in their
// tables, records and texts only.
//
// The production cycle lives here, keyed by the furnace's kind and unique
// id, and is driven by the board with game time: a card view rebuilt or a
// popup closed never runs a cycle twice or stops one.
#include <algorithm>
#include <charconv>

#include "core/EventManager.h"
#include "core/data/InstanceRecords.h"
#include "core/data/IdPools.h"
#include "core/TextFormat.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// The unique id alone is enough within one list. Across the two kinds it is not, which is why
// cycles are keyed by kind and id together.
template <class Record>
Record* findByUid(std::vector<Record>& list, int uniqueId) {
    for (auto& record : list)
        if (record.uniqueId == uniqueId) return &record;
    return nullptr;
}

// Calls f(record, row) with the furnace of that kind and unique id and its
// table row; either is null when missing.
template <class F>
auto withFurnace(RunData& run, FurnaceKind kind, int uniqueId, F&& f) {
    // The callback is compiled for both record types and must return the same type for each,
    // because the two returns share one deduced type.
    if (kind == FurnaceKind::medicine) {
        MedicineFurnaceRecord* record = findByUid(run.medicineFurnaceRecords(), uniqueId);
        return f(record, record ? RunData::getMedicineFurnaceById(record->furnaceId) : nullptr);
    }
    EquipmentFurnaceRecord* record = findByUid(run.equipmentFurnaceRecords(), uniqueId);
    return f(record, record ? RunData::getEquipmentFurnaceById(record->furnaceId) : nullptr);
}

// "12_1;13_3;": catalogue id and weight of each product, in order.
std::vector<std::pair<int, int>> parseProducts(std::string_view text) {
    std::vector<std::pair<int, int>> products;
    for (const std::string& element : TextFormat::splitListCell(text)) {
        const auto bar = element.find('_');
        // An element without a bar or with an unreadable id is dropped, while an unreadable weight
        // keeps the product with weight 0: "12_x" gives 12 with 0.
        if (bar == std::string::npos) continue;
        int ccId = 0;
        int weight = 0;
        const char* begin = element.data();
        if (std::from_chars(begin, begin + bar, ccId).ec != std::errc{}) continue;
        if (std::from_chars(begin + bar + 1, begin + element.size(), weight).ec != std::errc{}) weight = 0;
        products.emplace_back(ccId, weight);
    }
    return products;
}

// Exactly the required value is enough for one more product.
template <class Record, class Row>
bool holdsEnough(const Record& f, const Row& row) {
    return f.materialValue >= row.condition;
}
template <class Record, class Row>
bool outputFull(const Record& f, const Row& row) {
    return f.productNum >= row.productCapacity;
}
// The material is paid when the product is finished, not when the cycle starts. At capacity
// nothing is paid, and a count above capacity is cut down to it.
template <class Record, class Row>
void addProduct(Record& f, const Row& row) {
    if (f.productNum < row.productCapacity) {
        ++f.productNum;
        f.materialValue -= row.condition;
    } else {
        f.productNum = row.productCapacity;
    }
}

std::string_view productWord(FurnaceKind kind) { return kind == FurnaceKind::medicine ? "丹药" : "装备"; }
std::string_view furnaceWord(FurnaceKind kind) { return kind == FurnaceKind::medicine ? "炼丹炉" : "炼器炉"; }
// The card type that feedFurnace accepts for each kind of furnace.
int materialCardType(FurnaceKind kind) { return kind == FurnaceKind::medicine ? 6 : 7; }

}  // namespace

// furnaceId is the card's sub id and serves as the key of the furnace table; it differs from the
// unique id, which tells two furnaces of one model apart.
int RunData::addMedicineFurnace(int ccId) {
    MedicineFurnaceRecord furnace;
    furnace.furnaceId = cardSubIdOf(ccId);
    return addInstance(medicineFurnaceRecords(), furnace, ccId, IdPools::instance().takeMedicineFurnaceId(playerData));
}

int RunData::addEquipmentFurnace(int ccId) {
    EquipmentFurnaceRecord furnace;
    furnace.furnaceId = cardSubIdOf(ccId);
    return addInstance(equipmentFurnaceRecords(), furnace, ccId, IdPools::instance().takeEquipmentFurnaceId(playerData));
}

MedicineFurnaceRecord* RunData::findMedicineFurnace(int furnaceId, int uiId) {
    return findInstance(medicineFurnaceRecords(), &MedicineFurnaceRecord::furnaceId, furnaceId, uiId);
}

EquipmentFurnaceRecord* RunData::findEquipmentFurnace(int furnaceId, int uiId) {
    return findInstance(equipmentFurnaceRecords(), &EquipmentFurnaceRecord::furnaceId, furnaceId, uiId);
}

void RunData::deleteMedicineFurnace(int furnaceId, int uiId) {
    // The cycle is dropped before the record, while the lookup can still confirm that both ids
    // belong together; a call with the wrong model id thus leaves a running cycle alone. A cycle
    // left behind would carry over to a later furnace that got the same unique id.
    if (findMedicineFurnace(furnaceId, uiId)) furnaceCycles_.erase({FurnaceKind::medicine, uiId});
    removeInstance(medicineFurnaceRecords(), &MedicineFurnaceRecord::furnaceId, furnaceId, uiId, &IdPools::releaseMedicineFurnaceId);
}

void RunData::deleteEquipmentFurnace(int furnaceId, int uiId) {
    if (findEquipmentFurnace(furnaceId, uiId)) furnaceCycles_.erase({FurnaceKind::equipment, uiId});
    removeInstance(equipmentFurnaceRecords(), &EquipmentFurnaceRecord::furnaceId, furnaceId, uiId, &IdPools::releaseEquipmentFurnaceId);
}

// Gives a copy of the numbers, so callers keep the values from before their own changes. The cast
// is needed because withFurnace takes a changeable RunData; the callback sees the record through a
// const pointer and writes nothing.
std::optional<FurnaceView> RunData::getFurnaceView(FurnaceKind kind, int uniqueId) const {
    auto& self = const_cast<RunData&>(*this);
    return withFurnace(self, kind, uniqueId, [](const auto* f, const auto* row) -> std::optional<FurnaceView> {
        if (!f || !row) return std::nullopt;
        return FurnaceView{f->ccId,          f->uniqueId,           f->materialValue,
                           f->productNum,    row->condition,        row->materialCapacity,
                           row->productCapacity, parseProducts(row->products)};
    });
}

// Can be called after any change to a furnace: a running cycle keeps its elapsed time, and a new
// one starts only with room for a product and enough material. A key whose furnace or table row is
// gone is removed here.
FurnaceReadiness RunData::startFurnaceIfReady(FurnaceKind kind, int uniqueId) {
    const std::pair key{kind, uniqueId};
    return withFurnace(*this, kind, uniqueId, [&](const auto* f, const auto* row) {
        if (!f || !row) {
            furnaceCycles_.erase(key);
            return FurnaceReadiness::missing;
        }
        // Tested before the start below, which would set a running cycle back to 0.
        if (furnaceCycles_.count(key)) return FurnaceReadiness::producing;
        if (outputFull(*f, *row)) return FurnaceReadiness::outputFull;
        // A furnace whose product takes no value would produce without end.
        if (row->condition > 0 && holdsEnough(*f, *row)) {
            furnaceCycles_[key] = 0;
            return FurnaceReadiness::started;
        }
        return FurnaceReadiness::idle;
    });
}

// Adds the time to every running cycle and reports one entry per finished product. A long step can
// finish several: from half a cycle, two more cycles of time give two products and leave half a
// cycle, as long as material and room last.
std::vector<FurnaceMade> RunData::advanceFurnaces(double seconds) {
    std::vector<FurnaceMade> made;
    if (seconds <= 0) return made;
    for (auto it = furnaceCycles_.begin(); it != furnaceCycles_.end();) {
        const auto [kind, uid] = it->first;
        double& elapsed = it->second;
        elapsed += seconds;
        const bool goesOn = withFurnace(*this, kind, uid, [&](auto* f, const auto* row) {
            if (!f || !row || row->condition <= 0) return false;
            while (elapsed >= furnaceCycleSeconds) {
                elapsed -= furnaceCycleSeconds;
                addProduct(*f, *row);
                made.push_back(FurnaceMade{kind, uid});
                // When the store is full or the material too low the cycle ends and its leftover
                // time is lost; the next start begins at 0.
                if (outputFull(*f, *row) || !holdsEnough(*f, *row)) return false;
            }
            return true;
        });
        // erase returns the following entry, so the loop goes on correctly after removing the
        // current one.
        it = goesOn ? std::next(it) : furnaceCycles_.erase(it);
    }
    return made;
}

// No value means that no cycle is running, which differs from a cycle that has just started at 0.
std::optional<double> RunData::furnaceCycleProgress(FurnaceKind kind, int uniqueId) const {
    const auto it = furnaceCycles_.find({kind, uniqueId});
    if (it == furnaceCycles_.end()) return std::nullopt;
    return std::clamp(it->second / furnaceCycleSeconds, 0.0, 1.0);
}

// Puts in as many whole items as fit and leaves the rest with the player. Even when it refuses for
// lack of space it tries to start the furnace, since a full one may hold enough material without
// running.
GoodsResult RunData::feedFurnace(FurnaceKind kind, int uniqueId, int materialCcId) {
    const CommonCard* card = getCommonCardById(materialCcId);
    const MaterialRecord* material = findMaterial(materialCcId);
    if (!card || !material || card->cardType != materialCardType(kind)) {
        logWarning("这种材料不能投入" + std::string(furnaceWord(kind)) + ": " + std::to_string(materialCcId));
        return refusedQuietly<GoodsResult>();
    }
    // The content checker rejects such rows; a rule never divides by a value of 0.
    const int v = card->effect1;
    if (v <= 0) {
        logError("材料没有材料值，不能投入: " + std::to_string(materialCcId));
        return refusedQuietly<GoodsResult>();
    }
    const std::optional<FurnaceView> furnace = getFurnaceView(kind, uniqueId);
    if (!furnace) {
        logWarning(std::string(furnaceWord(kind)) + "不存在: " + std::to_string(uniqueId));
        return refusedQuietly<GoodsResult>();
    }
    const int space = furnace->materialCapacity - furnace->materialValue;
    if (space <= 0) {
        startFurnaceIfReady(kind, uniqueId);
        return refused<GoodsResult>("材料已放满");
    }
    const int m = material->quantity;
    // Whole items that fit. With capacity 100, 70 inside and a value of 8, the space is 30 and k
    // is 3: of 5 items 3 go in, the furnace reaches 94 and 2 items remain. With only 2 items, both
    // go in.
    const int k = space / v;
    if (k == 0 && m > 0) {
        // Part of an item never goes in: the free space is less than one item's value.
        startFurnaceIfReady(kind, uniqueId);
        return refused<GoodsResult>("炉内空间不足一份材料", false);
    }
    const bool allIn = k >= m;
    const int taken = allIn ? std::max(m, 0) : k;
    withFurnace(*this, kind, uniqueId, [&](auto* f, const auto*) {
        // taken is at most k, so the added value never exceeds the free space. The record exists
        // here because getFurnaceView found it above.
        f->materialValue = addSaturating(f->materialValue, static_cast<std::int64_t>(v) * taken);
        return 0;
    });
    addOrSetMaterial(materialCcId, material->typeValue, m - taken, true);

    BoardChange change = board().materialCountChanged(materialCcId, allIn);
    // The feeding has succeeded by now, whatever the board call reported about its own part.
    change.done = true;
    if (const int slot = slotOfCard(furnace->ccId, false, uniqueId); slot >= 0) change.refreshed.push_back(slot);
    const FurnaceReadiness readiness = startFurnaceIfReady(kind, uniqueId);
    GoodsResult result = goodsDone(change);
    if (allIn) EventManager::instance().callUpdateStorageRing();
    // The material was accepted, but nothing is produced until products are taken out, so the
    // player is told.
    if (readiness == FurnaceReadiness::outputFull) result.notice = BoardNotice{"产物已满，取出后生产", true};
    return result;
}

// Takes out a limited number of products and draws which ones they are at this moment; the furnace
// itself stores only a count. productsOut receives the drawn ids in order and is empty after a
// refusal.
GoodsResult RunData::takeFurnaceProducts(FurnaceKind kind, int uniqueId, std::vector<int>& productsOut) {
    productsOut.clear();
    const std::optional<FurnaceView> furnace = getFurnaceView(kind, uniqueId);
    if (!furnace) {
        logWarning(std::string(furnaceWord(kind)) + "不存在: " + std::to_string(uniqueId));
        return refusedQuietly<GoodsResult>();
    }
    if (furnace->productNum <= 0) return refused<GoodsResult>("没有" + std::string(productWord(kind)));
    const int empty = emptySlotCount();
    if (empty <= 0) return refused<GoodsResult>(std::string(cardPoolFullText));
    std::vector<int> weights;
    for (const auto& [ccId, weight] : furnace->products) weights.push_back(weight);
    // Checked before the count is lowered, so a furnace without a product list loses nothing.
    if (weights.empty()) {
        logError(std::string(furnaceWord(kind)) + "没有产物列表: " + std::to_string(furnace->ccId));
        return refusedQuietly<GoodsResult>();
    }
    // Leaves one empty slot for each product: with 7 finished and 3 slots empty, at most 3 come
    // out and the others stay inside.
    const int n = std::min({furnace->productNum, furnaceTakeOutMax, empty});
    withFurnace(*this, kind, uniqueId, [&](auto* f, const auto*) {
        f->productNum -= n;
        return 0;
    });
    // Every product reaches the board (and so the next save) in this step;
    // the popup only shows them one after another.
    BoardChange change;
    for (int i = 0; i < n; ++i) {
        // The picked index is used on the product list, so weights must hold one entry per product
        // in the same order.
        const int ccId = furnace->products[static_cast<std::size_t>(weightedPick(weights))].first;
        productsOut.push_back(ccId);
        change.merge(board().receiveBought(ccId, 1));
    }
    change.done = true;
    if (const int slot = slotOfCard(furnace->ccId, false, uniqueId); slot >= 0) change.refreshed.push_back(slot);
    // Room in the output store again: a furnace stopped by a full store goes on.
    startFurnaceIfReady(kind, uniqueId);
    return goodsDone(change);
}

// Finished products block the sale, but material still inside neither blocks it nor adds to the
// price.
GoodsResult RunData::sellFurnace(FurnaceKind kind, int uniqueId) {
    const std::optional<FurnaceView> furnace = getFurnaceView(kind, uniqueId);
    if (!furnace) {
        logWarning(std::string(furnaceWord(kind)) + "不存在: " + std::to_string(uniqueId));
        return refusedQuietly<GoodsResult>();
    }
    if (furnace->productNum > 0)
        return refused<GoodsResult>(std::string(furnaceWord(kind)) + "中还有" + std::string(productWord(kind)) +
                                        "，无法出售");
    const CommonCard* card = getCommonCardById(furnace->ccId);
    updateCurrency(card ? card->sellPrice : 0, true);
    const int slot = slotOfCard(furnace->ccId, false, uniqueId);
    const int modelId = cardSubIdOf(furnace->ccId);
    // Deleting through these methods also ends a running cycle.
    if (kind == FurnaceKind::medicine)
        deleteMedicineFurnace(modelId, uniqueId);
    else
        deleteEquipmentFurnace(modelId, uniqueId);
    GoodsResult result = goodsDone(slot >= 0 ? board().clear(slot) : BoardChange{});
    EventManager::instance().callUpdateHUDCurrency();
    return result;
}

}  // namespace lingka
