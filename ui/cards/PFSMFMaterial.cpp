#include "ui/cards/PFSMFMaterial.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSMFMaterial::PFSMFMaterial(CardsPool& pool) : PFSCommonCard(pool, 50005, true, "PFSMFMaterial") { cPopupIdx = 3; }

void PFSMFMaterial::setMFMaterialData() {
    setCommonCard(commonCardId);
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
}

void PFSMFMaterial::refresh() {
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
    playCountPulse();
}

}  // namespace lingka::ui
