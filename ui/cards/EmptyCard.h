// An empty slot: it cannot be tapped or dragged, but a dragged card can be
// let go over it. The board's drag placeholders are empty cards too, with
// the placeholder's own look, standing in the slot a card was lifted from.
#pragma once

#include "ui/cards/CardView.h"

namespace lingka::ui {

class EmptyCard final : public CardView {
public:
    EmptyCard(BoardView& pool, bool isPlaceholder);

    const bool isPlaceholder;
    int poolKey() const override { return emptyKey; }
    // A press passes through to the board, which scrolls.
    bool onPointerDown(const engine::PointerEvent&) override { return false; }
};

}  // namespace lingka::ui
