/*
 * Shows one piece of equipment and names the slot it is worn in on the bottom band.
 */
#include "ui/cards/PFSEqpmt.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSEqpmt::PFSEqpmt(CardsPool& pool) : PFSCommonCard(pool, 50010, false, "PFSEqpmt") { cPopupIdx = 5; }

void PFSEqpmt::setEqpmtData(int uniqueId) {
    cUID = uniqueId;
    setCommonCard(commonCardId);
    const EqpmtItem* item = cntCCard ? RunData::getEqpmtItemById(cntCCard->subId) : nullptr;
    // Slots count from 1 and the name table from 0, so slot 1 reads entry 0. An unknown item gives
    // 0 and no name.
    const int slot = item ? item->eqpmtType : 0;
    if (slot >= 1 && slot <= static_cast<int>(RunData::eqpmtNames.size()))
        showBand(std::string(RunData::eqpmtNames[static_cast<std::size_t>(slot - 1)]));
}

}  // namespace lingka::ui
