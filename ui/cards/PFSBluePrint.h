// A blueprint: its name and, on its band, the furnace it makes. Each
// blueprint is an instance with a unique id of its own.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSBluePrint final : public PFSCommonCard {
public:
    explicit PFSBluePrint(CardsPool& pool);
    void setUp(int uniqueId) override { setBluePrintData(uniqueId); }
    void setBluePrintData(int uniqueId);
};

}  // namespace lingka::ui
