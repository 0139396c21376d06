#include "ui/cards/PFSMedicine.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSMedicine::PFSMedicine(CardsPool& pool) : PFSCommonCard(pool, 50009, true, "PFSMedicine") { cPopupIdx = 3; }

void PFSMedicine::setMedicineData() {
    setCommonCard(commonCardId);
    showCount(RunData::instance().getSMedicineNumByCCId(commonCardId));
}

void PFSMedicine::refresh() {
    showCount(RunData::instance().getSMedicineNumByCCId(commonCardId));
    playCountPulse();
}

}  // namespace lingka::ui
