/*
 * Fills a blueprint from the commonCardId already set on it, and writes the product's name on the
 * band after setCommonCard, which clears that text.
 */
#include "ui/cards/PFSBluePrint.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSBluePrint::PFSBluePrint(CardsPool& pool) : PFSCommonCard(pool, 50004, false, "PFSBluePrint") { cPopupIdx = 1; }

void PFSBluePrint::setBluePrintData(int uniqueId) {
    cUID = uniqueId;
    setCommonCard(commonCardId);
    const BluePrintCard* recipe = cntCCard ? RunData::getBluePrintCardById(cntCCard->subId) : nullptr;
    if (recipe && recipe->product > 0) showBand("合成:" + RunData::getCommonCardNameById(recipe->product));
}

}  // namespace lingka::ui
