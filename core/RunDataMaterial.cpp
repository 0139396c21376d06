// Materials and the storage ring: the stacks behind the material cards,
// where they lie, their sale from the common-material popup and their use on
// the player.
#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// The one bpId value that counts as lying in the ring; cntBPCapacity goes up or down whenever a
// stack gains or loses it.
constexpr int inRingFlag = 1;

}  // namespace

// Sets done whatever the board change says. A stack lying in the ring has no card to redraw, so
// the board answers a changed count with done false although the goods were handled.
GoodsResult goodsDone(BoardChange board) {
    GoodsResult result;
    result.done = true;
    result.board = std::move(board);
    announce(result.board);
    return result;
}

// The pointer is into the stored list itself, so adding or erasing a stack may invalidate it; look
// it up again after either.
StorageMaterial* RunData::getSMaterialByCCId(int ccId) {
    for (auto& material : sMaterialList())
        if (material.ccId == ccId) return &material;
    return nullptr;
}

const StorageMaterial* RunData::getSMaterialByCCId(int ccId) const {
    for (const auto& material : playerData.strgMaterialList)
        if (material.ccId == ccId) return &material;
    return nullptr;
}

int RunData::getSMaterialNumByCCId(int ccId) const {
    const StorageMaterial* material = getSMaterialByCCId(ccId);
    return material ? material->cpQuantity : 0;
}

// With isModify the count becomes mNum, otherwise mNum is added: a stack of 3 given 5 ends at 5 or
// at 8. A missing stack is created first, outside the ring.
int RunData::updateSMaterialById(int ccId, int ccTypeId, int mNum, bool isModify) {
    StorageMaterial* material = getSMaterialByCCId(ccId);
    if (!material) {
        StorageMaterial fresh;
        fresh.ccId = ccId;
        fresh.bpId = inCardPoolFlag;
        sMaterialList().push_back(fresh);
        material = &sMaterialList().back();
    }
    material->cpQuantity = isModify ? mNum : addSaturating(material->cpQuantity, mNum);
    // Overwritten on each call, so a caller that only changes the count must pass the stack's
    // present type back in.
    material->ccTypeId = ccTypeId;
    // A stack in the ring keeps its place there: moving it to the board here
    // would leave it with no card and the ring's count too high.
    if (material->bpId != inRingFlag) material->bpId = inCardPoolFlag;
    return ccId;
}

void RunData::deleteSMaterialById(int ccId) {
    auto& list = sMaterialList();
    const auto it = std::find_if(list.begin(), list.end(), [ccId](const auto& m) { return m.ccId == ccId; });
    if (it == list.end()) return;
    // Must come before the erase, while the record can still tell whether it occupied a ring
    // place.
    if (it->bpId == inRingFlag && playerData.cntBPCapacity > 0) --playerData.cntBPCapacity;
    list.erase(it);
}

void RunData::toggleSMaterialBackpackStat(int ccId, bool putIn) {
    StorageMaterial* material = getSMaterialByCCId(ccId);
    // A stack already on the asked side is left alone, so repeating a call cannot count the same
    // ring place twice.
    if (!material || (material->bpId == inRingFlag) == putIn) return;
    if (putIn) {
        material->bpId = inRingFlag;
        ++playerData.cntBPCapacity;
    } else {
        material->bpId = inCardPoolFlag;
        if (playerData.cntBPCapacity > 0) --playerData.cntBPCapacity;
    }
}

// Returns copies in list order; changing them leaves the player's record as it was.
std::vector<StorageMaterial> RunData::getSMaterialInBP() const {
    std::vector<StorageMaterial> inRing;
    for (const auto& material : playerData.strgMaterialList)
        if (material.bpId == inRingFlag) inRing.push_back(material);
    return inRing;
}

// Multiplies in 64 bits and clamps to the int range: 50000 × 50000 gives 2147483647 instead of
// overflowing.
int RunData::totalPrice(int unitPrice, std::int64_t n) {
    const std::int64_t total = static_cast<std::int64_t>(unitPrice) * n;
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Type 2 restores health up to finalHealth; every other type gives experience. The stack's count
// is not touched here.
void RunData::useMaterialByType(int mType, int aValue, int mNum) {
    const std::int64_t amount = static_cast<std::int64_t>(aValue) * mNum;
    PlayerGameData& p = playerData;
    if (mType == 2) {
        p.cntHealth = static_cast<int>(std::min<std::int64_t>(p.finalHealth, static_cast<std::int64_t>(p.cntHealth) + amount));
        return;
    }
    p.cntExp = addSaturating(p.cntExp, static_cast<double>(amount));
}

GoodsResult RunData::sellSMaterial(int ccId, bool keepOne) {
    const StorageMaterial* material = getSMaterialByCCId(ccId);
    const CommonCard* card = getCommonCardById(ccId);
    if (!material || !card) {
        logWarning("无法出售材料: " + std::to_string(ccId));
        return refusedQuietly<GoodsResult>();
    }
    // Copied out now because the record behind the pointer is rewritten or deleted further down.
    const int held = material->cpQuantity;
    const int type = material->ccTypeId;
    if (keepOne) {
        // Keeping one from a stack of 5 pays for 4 and then sets the count to 1; with 1 or fewer
        // there is nothing to sell.
        if (held <= 1) return refused<GoodsResult>("只剩1张", false);
        updateCurrency(totalPrice(card->sellPrice, held - 1), true);
        updateSMaterialById(ccId, type, 1, true);
        GoodsResult result = goodsDone(board().materialCountChanged(ccId, false));
        EventManager::instance().callUpdateHUDCurrency();
        return result;
    }
    // A negative count is sold as zero, so it can't turn the sale into a charge.
    updateCurrency(totalPrice(card->sellPrice, std::max(held, 0)), true);
    // Deletes the record too, and frees its place in the ring when it lay there.
    GoodsResult result = goodsDone(board().materialCountChanged(ccId, true));
    EventManager::instance().callUpdateHUDCurrency();
    EventManager::instance().callUpdateBackpackHUD();
    return result;
}

GoodsResult RunData::getoutSMaterial(int ccId) {
    const StorageMaterial* material = getSMaterialByCCId(ccId);
    // The board's takeOutMaterial also accepts a stack that is already out, so the ring is checked
    // here.
    if (!material || material->bpId != inRingFlag) {
        logWarning("储物戒指中没有这种材料: " + std::to_string(ccId));
        return refusedQuietly<GoodsResult>();
    }
    // Room means an empty slot or a card of this material already on the board.
    if (!board().canTakeOutMaterial(ccId)) return refused<GoodsResult>(std::string(cardPoolFullText));
    const BoardChange change = board().takeOutMaterial(ccId);
    // Needed before goodsDone, which would report even a refused change as done.
    if (!change.done) return refused<GoodsResult>(std::string(cardPoolFullText));
    GoodsResult result = goodsDone(change);
    EventManager::instance().callUpdateBackpackHUD();
    return result;
}

}  // namespace lingka
