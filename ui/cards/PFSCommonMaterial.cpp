#include "ui/cards/PFSCommonMaterial.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSCommonMaterial::PFSCommonMaterial(CardsPool& pool) : PFSCommonCard(pool, 50002, true, "PFSCommonMaterial") {
    cPopupIdx = 0;
}

void PFSCommonMaterial::setMaterialData() {
    setCommonCard(commonCardId);
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
}

void PFSCommonMaterial::refresh() { showCount(RunData::instance().getSMaterialNumByCCId(commonCardId)); }

}  // namespace lingka::ui
