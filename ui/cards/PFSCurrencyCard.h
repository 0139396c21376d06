// A spirit-stone card: one stack, its count, and a pulse when the count
// changes.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSCurrencyCard final : public PFSCommonCard {
public:
    explicit PFSCurrencyCard(CardsPool& pool);
    void setUp(int) override { setCurrencyData(); }
    void setCurrencyData();
    // The count again, with its pulse.
    void refresh() override;
};

}  // namespace lingka::ui
