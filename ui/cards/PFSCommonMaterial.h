// A common material (beast parts and the like): one stack and its count.
#pragma once

#include "ui/cards/PFSStackCard.h"

namespace lingka::ui {

class PFSCommonMaterial final : public PFSStackCard {
public:
    explicit PFSCommonMaterial(CardsPool& pool);
    void setUp(int) override { setMaterialData(); }
    void setMaterialData() { setStackData(); }
};

}  // namespace lingka::ui
