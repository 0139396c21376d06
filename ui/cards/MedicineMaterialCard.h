// An alchemy material: one stack, its count with a pulse when it changes; let
// go over an alchemy furnace it feeds it, over the storage ring it is put
// away.
#pragma once

#include "ui/cards/StackCard.h"

namespace lingka::ui {

class MedicineMaterialCard final : public StackCard {
public:
    explicit MedicineMaterialCard(BoardView& pool);
    void setUp(int) override { setMedicineMaterialData(); }
    void setMedicineMaterialData() { setStackData(); }

protected:
    bool feedCard(CatalogueCard& target, DropAction action) override;
};

}  // namespace lingka::ui
