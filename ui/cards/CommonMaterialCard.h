// A common material (beast parts and the like): one stack and its count.
#pragma once

#include "ui/cards/StackCard.h"

namespace lingka::ui {

class CommonMaterialCard final : public StackCard {
public:
    explicit CommonMaterialCard(BoardView& pool);
    void setUp(int) override { setMaterialData(); }
    void setMaterialData() { setStackData(); }
};

}  // namespace lingka::ui
