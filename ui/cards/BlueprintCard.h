// A blueprint: its name and, on its band, the furnace it makes. Each
// blueprint is an instance with a unique id of its own.
#pragma once

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class BlueprintCard final : public CatalogueCard {
public:
    explicit BlueprintCard(BoardView& pool);
    void setUp(int uniqueId) override { setBlueprintData(uniqueId); }
    void setBlueprintData(int uniqueId);
};

}  // namespace lingka::ui
