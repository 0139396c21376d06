// A technique book: its name, its cover and the attribute it trains. A book
// takes a slot of its own for every copy.
#pragma once

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class BookCard final : public CatalogueCard {
public:
    explicit BookCard(BoardView& pool);
    void setUp(int) override { setBookData(); }
    void setBookData();
};

}  // namespace lingka::ui
