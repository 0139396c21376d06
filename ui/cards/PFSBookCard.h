// A technique book: its name, its cover and the attribute it trains. A book
// takes a slot of its own for every copy.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSBookCard final : public PFSCommonCard {
public:
    explicit PFSBookCard(CardsPool& pool);
    void setUp(int) override { setBookData(); }
    void setBookData();
};

}  // namespace lingka::ui
