// A pill: one stack, its count with a pulse when it changes.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSMedicine final : public PFSCommonCard {
public:
    explicit PFSMedicine(CardsPool& pool);
    void setUp(int) override { setMedicineData(); }
    void setMedicineData();
    // The count again, with its pulse.
    void refresh() override;
};

}  // namespace lingka::ui
