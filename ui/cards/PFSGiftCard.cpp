#include "ui/cards/PFSGiftCard.h"

namespace lingka::ui {

PFSGiftCard::PFSGiftCard(CardsPool& pool) : PFSCommonCard(pool, 50014, false, "PFSGiftCard") { cPopupIdx = 13; }

void PFSGiftCard::setGiftCardData() {
    setCommonCard(commonCardId);
    showBand("点击领取");
}

}  // namespace lingka::ui
