/*
 * Fills a book card from its stored commonCardId, then writes its attribute on the band.
 */
#include "ui/cards/PFSBookCard.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSBookCard::PFSBookCard(CardsPool& pool) : PFSCommonCard(pool, 50003, false, "PFSBookCard") { cPopupIdx = 4; }

void PFSBookCard::setBookData() {
    setCommonCard(commonCardId);
    const BookItem* book = cntCCard ? RunData::getBookItemById(cntCCard->subId) : nullptr;
    // attrType counts from 1 and commonAttrs from 0; a missing book gives 0, which leaves the band
    // empty.
    const int attr = book ? book->attrType : 0;
    if (attr >= 1 && attr <= static_cast<int>(RunData::commonAttrs.size()))
        showBand(std::string(RunData::commonAttrs[static_cast<std::size_t>(attr - 1)]) + "功法");
}

}  // namespace lingka::ui
