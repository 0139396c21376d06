// A pill: one stack, its count with a pulse when it changes.
#pragma once

#include "ui/cards/StackCard.h"

namespace lingka::ui {

class MedicineCard final : public StackCard {
public:
    explicit MedicineCard(BoardView& pool);
    void setUp(int) override { setMedicineData(); }
    void setMedicineData() { setStackData(); }

private:
    int stackCount() const override;
};

}  // namespace lingka::ui
