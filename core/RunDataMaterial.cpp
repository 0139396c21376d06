// Materials and the storage ring: the stacks behind the material cards and
// where they lie. For now what the board needs; selling and using materials
// join them here.
#include <algorithm>

#include "core/RunData.h"

namespace lingka {

namespace {

constexpr int inRingFlag = 1;

}  // namespace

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
    if (it->bpId == inRingFlag && playerData.cntBPCapacity > 0) --playerData.cntBPCapacity;
    list.erase(it);
}

void RunData::toggleSMaterialBackpackStat(int ccId, bool putIn) {
    StorageMaterial* material = getSMaterialByCCId(ccId);
    if (!material || (material->bpId == inRingFlag) == putIn) return;
    if (putIn) {
        material->bpId = inRingFlag;
        ++playerData.cntBPCapacity;
    } else {
        material->bpId = inCardPoolFlag;
        if (playerData.cntBPCapacity > 0) --playerData.cntBPCapacity;
    }
}

std::vector<StorageMaterial> RunData::getSMaterialInBP() const {
    std::vector<StorageMaterial> inRing;
    for (const auto& material : playerData.strgMaterialList)
        if (material.bpId == inRingFlag) inRing.push_back(material);
    return inRing;
}

}  // namespace lingka
