// Materials and the storage ring: the stacks behind the material cards,
// where they lie, their sale from the common-material popup and their use on
// the player.
#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

constexpr int inRingFlag = 1;

}  // namespace

// Ends a successful change: marks the result done and announces the board change. The callers send
// their HUD and ring events after it.
GoodsResult goodsDone(BoardChange board) {
    GoodsResult result;
    result.done = true;
    result.board = std::move(board);
    announce(result.board);
    return result;
}

MaterialRecord* RunData::findMaterial(int ccId) {
    for (auto& material : materialRecords())
        if (material.ccId == ccId) return &material;
    return nullptr;
}

const MaterialRecord* RunData::findMaterial(int ccId) const {
    for (const auto& material : playerData.materialRecords)
        if (material.ccId == ccId) return &material;
    return nullptr;
}

// An unknown material counts as 0, so upgradeManufactoryWithCost can compare the count without a
// null test.
int RunData::materialCount(int ccId) const {
    const MaterialRecord* material = findMaterial(ccId);
    return material ? material->quantity : 0;
}

// With isModify the count is set, otherwise it is added with a cap: 4 held and mNum 3 give 3 or 7.
// Setting 0 leaves the record in the list; deleteMaterial is what removes it.
int RunData::addOrSetMaterial(int ccId, int typeValue, int mNum, bool isModify) {
    MaterialRecord* material = findMaterial(ccId);
    if (!material) {
        MaterialRecord fresh;
        fresh.ccId = ccId;
        fresh.location = onBoardLocation;
        materialRecords().push_back(fresh);
        // Taken after push_back, since the list may move its records when it grows.
        material = &materialRecords().back();
    }
    material->quantity = isModify ? mNum : addSaturating(material->quantity, mNum);
    material->typeValue = typeValue;
    // A stack in the ring keeps its place there: moving it to the board here
    // would leave it with no card and the ring's count too high.
    if (material->location != inRingFlag) material->location = onBoardLocation;
    return ccId;
}

void RunData::deleteMaterial(int ccId) {
    auto& list = materialRecords();
    const auto it = std::find_if(list.begin(), list.end(), [ccId](const auto& m) { return m.ccId == ccId; });
    if (it == list.end()) return;
    // ringItemCount stands for the records that lie in the ring, so a record deleted there gives
    // its place back. The test against 0 keeps the count from going negative.
    if (it->location == inRingFlag && playerData.ringItemCount > 0) --playerData.ringItemCount;
    list.erase(it);
}

void RunData::putMaterialInRing(int ccId, bool putIn) {
    MaterialRecord* material = findMaterial(ccId);
    // A move to where the stack already lies is ignored, or ringItemCount would change twice for
    // one stack.
    if (!material || (material->location == inRingFlag) == putIn) return;
    if (putIn) {
        material->location = inRingFlag;
        ++playerData.ringItemCount;
    } else {
        material->location = onBoardLocation;
        if (playerData.ringItemCount > 0) --playerData.ringItemCount;
    }
}

std::vector<MaterialRecord> RunData::materialsInRing() const {
    std::vector<MaterialRecord> inRing;
    for (const auto& material : playerData.materialRecords)
        if (material.location == inRingFlag) inRing.push_back(material);
    return inRing;
}

// Multiplies in 64 bits and clamps to int: 2000000 times 2000 is 4000000000, which becomes
// 2147483647.
int RunData::totalPrice(int unitPrice, std::int64_t n) {
    const std::int64_t total = static_cast<std::int64_t>(unitPrice) * n;
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Type 2 heals up to finalHealth; any other type adds to currentExp, which useMedicineMaterial
// asks for with type 3.
void RunData::useMaterialByType(int mType, int aValue, int mNum) {
    const std::int64_t amount = static_cast<std::int64_t>(aValue) * mNum;
    PlayerRecord& p = playerData;
    if (mType == 2) {
        p.currentHealth = static_cast<int>(std::min<std::int64_t>(p.finalHealth, static_cast<std::int64_t>(p.currentHealth) + amount));
        return;
    }
    p.currentExp = addSaturating(p.currentExp, static_cast<double>(amount));
}

GoodsResult RunData::sellMaterial(int ccId, bool keepOne) {
    const MaterialRecord* material = findMaterial(ccId);
    const CommonCard* card = getCommonCardById(ccId);
    if (!material || !card) {
        logWarning("无法出售材料: " + std::to_string(ccId));
        return refusedQuietly<GoodsResult>();
    }
    // Both values are copied now because the calls below change the record or delete it.
    const int held = material->quantity;
    const int type = material->typeValue;
    if (keepOne) {
        if (held <= 1) return refused<GoodsResult>("只剩1张", false);
        // With 5 held and a price of 10 this pays for 4, which is 40, and the stack is then set to
        // 1.
        updateCurrency(totalPrice(card->sellPrice, held - 1), true);
        addOrSetMaterial(ccId, type, 1, true);
        GoodsResult result = goodsDone(board().materialCountChanged(ccId, false));
        EventManager::instance().callUpdateHUDCurrency();
        return result;
    }
    updateCurrency(totalPrice(card->sellPrice, std::max(held, 0)), true);
    // Deletes the record too, and frees its place in the ring when it lay there.
    GoodsResult result = goodsDone(board().materialCountChanged(ccId, true));
    EventManager::instance().callUpdateHUDCurrency();
    EventManager::instance().callUpdateStorageRing();
    return result;
}

GoodsResult RunData::takeMaterialOutOfRing(int ccId) {
    const MaterialRecord* material = findMaterial(ccId);
    if (!material || material->location != inRingFlag) {
        logWarning("储物戒指中没有这种材料: " + std::to_string(ccId));
        return refusedQuietly<GoodsResult>();
    }
    // Asked first so that a full board refuses before anything moves. The result's done flag is
    // tested as well, since takeOutMaterial can still decline.
    if (!board().canTakeOutMaterial(ccId)) return refused<GoodsResult>(std::string(cardPoolFullText));
    const BoardChange change = board().takeOutMaterial(ccId);
    if (!change.done) return refused<GoodsResult>(std::string(cardPoolFullText));
    GoodsResult result = goodsDone(change);
    EventManager::instance().callUpdateStorageRing();
    return result;
}

}  // namespace lingka
