#include "ui/cards/PFSEFMaterial.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSEFMaterial::PFSEFMaterial(CardsPool& pool) : PFSCommonCard(pool, 50006, true, "PFSEFMaterial") { cPopupIdx = 0; }

void PFSEFMaterial::setEFMaterialData() {
    setCommonCard(commonCardId);
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
}

void PFSEFMaterial::refresh() {
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
    playCountPulse();
}

}  // namespace lingka::ui
