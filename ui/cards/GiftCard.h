// The gift card: tapped, it opens the gift that is claimed once.
#pragma once

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class GiftCard final : public CatalogueCard {
public:
    explicit GiftCard(BoardView& pool);
    void setUp(int) override { setGiftCardData(); }
    void setGiftCardData();
};

}  // namespace lingka::ui
