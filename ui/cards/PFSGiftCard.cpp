#include "ui/cards/PFSGiftCard.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSGiftCard::PFSGiftCard(CardsPool& pool) : PFSCommonCard(pool, 50014, false, "PFSGiftCard") { cPopupIdx = 13; }

void PFSGiftCard::setGiftCardData() {
    setCommonCard(commonCardId);
    // The reward is the player's once: a card made after it was taken only leaves.
    showBand(RunData::instance().checkGiftRecord() ? "点击领取" : "已领取");
}

}  // namespace lingka::ui
