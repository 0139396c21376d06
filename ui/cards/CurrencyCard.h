// A spirit-stone card: one stack, its count, and a pulse when the count
// changes.
#pragma once

#include "ui/cards/StackCard.h"

namespace lingka::ui {

class CurrencyCard final : public StackCard {
public:
    explicit CurrencyCard(BoardView& pool);
    void setUp(int) override { setCurrencyData(); }
    void setCurrencyData() { setStackData(); }
};

}  // namespace lingka::ui
