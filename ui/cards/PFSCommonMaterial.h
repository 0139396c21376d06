// A common material (beast parts and the like): one stack and its count.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSCommonMaterial final : public PFSCommonCard {
public:
    explicit PFSCommonMaterial(CardsPool& pool);
    void setUp(int) override { setMaterialData(); }
    void setMaterialData();
    // The count again.
    void refresh() override;
};

}  // namespace lingka::ui
