// An empty slot: it cannot be tapped or dragged, but a dragged card can be
// let go over it. The board's drag placeholders are empty cards too, with
// the placeholder's own look, standing in the slot a card was lifted from.
#pragma once

#include "ui/cards/PFSCardObj.h"

namespace lingka::ui {

class PFSEmptyCard final : public PFSCardObj {
public:
    PFSEmptyCard(CardsPool& pool, bool isPlaceholder);

    const bool isPlaceholder;
    int poolKey() const override { return emptyKey; }
    // A press passes through to the board, which scrolls.
    bool onPointerDown(const engine::PointerEvent&) override { return false; }
};

}  // namespace lingka::ui
