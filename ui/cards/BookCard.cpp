/*
 * Fills a catalogue card from its book record and names the trained attribute on the band.
 */
#include "ui/cards/BookCard.h"

#include "core/RunData.h"

namespace lingka::ui {

BookCard::BookCard(BoardView& pool) : CatalogueCard(pool, 50003, false, "BookCard") { popupIndex = 4; }

void BookCard::setBookData() {
    setCommonCard(commonCardId);
    const BookItem* book = catalogueCard ? RunData::getBookItemById(catalogueCard->subId) : nullptr;
    // Counted from 1: attribute 1 reads commonAttrs[0], while 0 or a number past the end leaves
    // the band empty.
    const int attr = book ? book->attrType : 0;
    if (attr >= 1 && attr <= static_cast<int>(RunData::commonAttrs.size()))
        showBand(std::string(RunData::commonAttrs[static_cast<std::size_t>(attr - 1)]) + "功法");
}

}  // namespace lingka::ui
