/*
 * Gives a board view its highlight, its glide and its hit area, and resets them for reuse. Glides
 * and routines run on the app's scheduler but are held in routines_, so recycle can stop them all
 * at once. A derived card that resets state of its own has to call this recycle as well.
 */
#include "ui/cards/CardView.h"

#include "engine/App.h"
#include "engine/Image.h"
#include "ui/kit/Theme.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

namespace {
constexpr float hoverScale = 1.08f;
}

CardView::CardView(BoardView& pool, std::string name, bool isEmpty)
    : Node(std::move(name)), isEmptyCard(isEmpty), board_(pool) {
    setHitTestable(true);
    // Off the visible board the whole view is skipped when drawing.
    setClipsChildren(true);
    cardlayout::placeCentred(*this, {0, 0, cardlayout::viewSize.x, cardlayout::viewSize.y});
}

CardView::~CardView() = default;

void CardView::recycle() {
    // Stopped first, so that no glide moves the view after it is reset.
    routines_.cancelAll();
    setHovered(false);
    // Needed besides setHovered, which returns early for a card that was not lit and would leave
    // another scale in place.
    setScale(1);
    setOpacity(1);
    boardSlot = -1;
}

void CardView::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    if (hovered && !hoverGlow_) {
        // Made on first use and kept above everything else of the card.
        hoverGlow_ = &add<engine::Image>(theme::img::cardSelected, "hover");
        hoverGlow_->setRect(cardlayout::glow);
    }
    if (hoverGlow_) {
        hoverGlow_->setVisible(hovered);
        hoverGlow_->setSiblingIndex(children().size() - 1);
    }
    setScale(hovered ? hoverScale : 1);
    // Grown, it is drawn over its neighbours.
    if (hovered && parent()) setSiblingIndex(parent()->children().size() - 1);
}

void CardView::glideTo(engine::Vec2 centre, double seconds) {
    // Two glides at once would both set the position; the new one starts from wherever the old one
    // stopped.
    glide_.cancel();
    const engine::Vec2 from = pos();
    glide_ = routines_.add(
        board_.app().scheduler().tween(engine::TimeKind::Game, seconds, engine::Ease::OutQuad,
                                             [this, from, centre](float t) { setPos(from + (centre - from) * t); }));
}

bool CardView::containsLocal(engine::Vec2 p) const {
    const engine::Rect& f = cardlayout::face;
    // The right and bottom edges are outside: x runs from 16 up to, but not including, 186, and y
    // likewise from 16 to 236.
    return p.x >= f.x && p.y >= f.y && p.x < f.right() && p.y < f.bottom();
}

engine::RoutineHandle CardView::start(engine::Routine routine) {
    return routines_.add(board_.app().scheduler().start(std::move(routine)));
}

}  // namespace lingka::ui
