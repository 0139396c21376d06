// A pill: one stack, its count with a pulse when it changes.
#pragma once

#include "ui/cards/PFSStackCard.h"

namespace lingka::ui {

class PFSMedicine final : public PFSStackCard {
public:
    explicit PFSMedicine(CardsPool& pool);
    void setUp(int) override { setMedicineData(); }
    void setMedicineData() { setStackData(); }

private:
    int stackCount() const override;
};

}  // namespace lingka::ui
