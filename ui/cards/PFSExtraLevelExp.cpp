#include "ui/cards/PFSExtraLevelExp.h"

#include "core/RunData.h"
#include "ui/AudioManager.h"

namespace lingka::ui {

PFSExtraLevelExp::PFSExtraLevelExp(CardsPool& pool) : PFSCommonCard(pool, 50013, true, "PFSExtraLevelExp") {
    cPopupIdx = 0;
}

void PFSExtraLevelExp::setExtraLevelExpData() {
    setCommonCard(commonCardId);
    updateExtraLevelExpData();
}

void PFSExtraLevelExp::updateExtraLevelExpData() { showCount(RunData::instance().getSMaterialNumByCCId(commonCardId)); }

void PFSExtraLevelExp::dropOn(PFSCardObj* target) {
    PFSCommonCard::dropOn(target);
    AudioManager::Ins().PlayDragEndSound();
}

}  // namespace lingka::ui
