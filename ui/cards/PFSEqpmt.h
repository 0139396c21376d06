// A piece of equipment: its name, its picture and the slot it is worn in.
// Each piece is an instance with a unique id and its own rolled attributes.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSEqpmt final : public PFSCommonCard {
public:
    explicit PFSEqpmt(CardsPool& pool);
    void setUp(int uniqueId) override { setEqpmtData(uniqueId); }
    void setEqpmtData(int uniqueId);
};

}  // namespace lingka::ui
