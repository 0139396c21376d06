// A spirit-stone card: one stack, its count, and a pulse when the count
// changes.
#pragma once

#include "ui/cards/PFSStackCard.h"

namespace lingka::ui {

class PFSCurrencyCard final : public PFSStackCard {
public:
    explicit PFSCurrencyCard(CardsPool& pool);
    void setUp(int) override { setCurrencyData(); }
    void setCurrencyData() { setStackData(); }
};

}  // namespace lingka::ui
