// The gift card: tapped, it opens the gift that is claimed once.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSGiftCard final : public PFSCommonCard {
public:
    explicit PFSGiftCard(CardsPool& pool);
    void setUp(int) override { setGiftCardData(); }
    void setGiftCardData();
};

}  // namespace lingka::ui
