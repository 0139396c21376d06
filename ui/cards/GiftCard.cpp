#include "ui/cards/GiftCard.h"

#include "core/RunData.h"

namespace lingka::ui {

GiftCard::GiftCard(BoardView& pool) : CatalogueCard(pool, 50014, false, "GiftCard") { popupIndex = 13; }

void GiftCard::setGiftCardData() {
    setCommonCard(commonCardId);
    // The reward is the player's once: a card made after it was taken only leaves.
    showBand(RunData::instance().isGiftCardUnclaimed() ? "点击领取" : "已领取");
}

}  // namespace lingka::ui
