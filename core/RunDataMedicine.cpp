// Pills: the stacks behind the pill cards. For now what the board needs; the
// effects of using a pill join them here.
#include <algorithm>

#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

StorageMedicine* RunData::getSMedicineByCCId(int ccId) {
    for (auto& medicine : sMedicineList())
        if (medicine.ccId == ccId) return &medicine;
    return nullptr;
}

// A pill without a record counts as 0, so callers can compare the result with a required amount
// directly.
int RunData::getSMedicineNumByCCId(int ccId) const {
    for (const auto& medicine : playerData.strgMedicineList)
        if (medicine.ccId == ccId) return medicine.quantity;
    return 0;
}

void RunData::updateSMedicineById(int ccId, int num, bool isModify) {
    if (StorageMedicine* medicine = getSMedicineByCCId(ccId)) {
        medicine->quantity = isModify ? num : addSaturating(medicine->quantity, num);
        // Unlike a material stack, an existing pill stack is put back to the card pool's flag on
        // each update, wherever it was.
        medicine->bpId = inCardPoolFlag;
        return;
    }
    StorageMedicine fresh;
    fresh.bpId = inCardPoolFlag;
    fresh.ccId = ccId;
    fresh.quantity = num;
    // The catalogue is read only when the record is created. A pill it doesn't know is logged but
    // still stored with its count, so the goods aren't lost.
    if (const MedicineItem* item = getMedicineItemByCCId(ccId)) {
        fresh.medicineId = item->id;
        fresh.useLimit = item->useNumLimit;
    } else {
        logError("找不到丹药数据: " + std::to_string(ccId));
    }
    sMedicineList().push_back(fresh);
}

void RunData::deleteSMedicineById(int ccId) {
    auto& list = sMedicineList();
    const auto it = std::find_if(list.begin(), list.end(), [ccId](const auto& m) { return m.ccId == ccId; });
    // Only a pill whose useLimit is 0 loses its record. Any other stays in the list with the
    // quantity it has, so that must be set before calling this.
    if (it != list.end() && it->useLimit == 0) list.erase(it);
}

}  // namespace lingka
