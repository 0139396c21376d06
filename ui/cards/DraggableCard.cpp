/*
 * Carries a card from press to drop. onDragBegin has a placeholder stand in for it and lifts the
 * view into the drag layer, onDrag moves it and looks up the card below, and onDragEnd hands the
 * last target to dropOn. A swap, a way home and recycle all close the drag through abandonDrag,
 * and dragging_ tells the steps between whether it is still open.
 */
#include "ui/cards/DraggableCard.h"

#include <limits>

#include "core/EventManager.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/EmptyCard.h"

namespace lingka::ui {

namespace {
constexpr float liftedScale = 1.06f;
}

DraggableCard::DraggableCard(BoardView& pool, std::string name) : CardView(pool, std::move(name), false) {}

void DraggableCard::showPressed(bool pressed) {
    if (pressed && !pressGlow_) {
        pressGlow_ = &add<engine::Image>(theme::img::cardHover, "pressed");
        pressGlow_->setRect(cardlayout::glow);
    }
    if (pressGlow_) {
        pressGlow_->setVisible(pressed);
        pressGlow_->setSiblingIndex(children().size() - 1);
    }
}

bool DraggableCard::onPointerDown(const engine::PointerEvent&) {
    showPressed(true);
    return true;
}

void DraggableCard::onPointerUp(const engine::PointerEvent&, bool) { showPressed(false); }

void DraggableCard::onPointerCancel() { showPressed(false); }

void DraggableCard::onClick(const engine::PointerEvent&) {
    if (!dragging_ && boardSlot >= 0) onTap();
}

bool DraggableCard::onDragBegin(const engine::PointerEvent& e) {
    if (boardSlot < 0 || !board_.dragEnabled()) return false;
    showPressed(false);
    AudioManager::instance().PlayDragSound();
    liftedFrom = boardSlot;
    dragging_ = true;
    placeholder_ = &board_.takePlaceholder(liftedFrom);
    board_.liftIntoDragLayer(*this);
    // Taken after the lift, because the parent is now the drag layer. It keeps the grabbed point
    // under the pointer; without it the card's centre would jump there.
    grabOffset_ = parent()->toLocal(e.pos) - pos();
    setScale(liftedScale);
    target_ = {};
    previousTarget_ = {};
    // Makes the onDrag call below look up a target at once instead of waiting out raycastInterval.
    lastLookUp_ = -std::numeric_limits<double>::infinity();
    board_.dragStarted(*this, e.pos);
    onDrag(e);
    return true;
}

void DraggableCard::onDrag(const engine::PointerEvent& e) {
    if (!dragging_) return;
    setPos(parent()->toLocal(e.pos) - grabOffset_);
    board_.dragMoved(e.pos);
    const double now = board_.app().scheduler().now(engine::TimeKind::Game);
    if (now - lastLookUp_ > raycastInterval) {
        lastLookUp_ = now;
        lookUpTarget(e.pos);
    }
}

void DraggableCard::onDragEnd(const engine::PointerEvent& e) {
    if (!dragging_) return;
    // Where the finger is let go counts, even between two look-ups.
    lookUpTarget(e.pos);
    auto* target = static_cast<CardView*>(target_.get());
    if (target) target->setHovered(false);
    target_ = {};
    previousTarget_ = {};
    board_.dragEnded();
    dropOn(target);
    // Catches an override of dropOn that leaves the drag open.
    if (dragging_) restorePos();
}

void DraggableCard::lookUpTarget(engine::Vec2 pos) {
    CardView* found = cardUnderPointer(pos);
    auto* old = static_cast<CardView*>(previousTarget_.get());
    if (found != old) {
        if (old) old->setHovered(false);
        // The placeholder marks the card's own slot, so it does not light up.
        if (found && found != placeholder_) found->setHovered(true);
    }
    target_ = found ? found->ref() : engine::NodeRef{};
    previousTarget_ = target_;
}

CardView* DraggableCard::cardUnderPointer(engine::Vec2 pos) const { return board_.cardUnder(pos, *this); }

void DraggableCard::dropOn(CardView* target) {
    if (target && target != this && target->boardSlot != liftedFrom)
        swapPositions(*target);
    else
        restorePos();
}

void DraggableCard::swapPositions(CardView& target) {
    const int p = liftedFrom;
    const int q = target.boardSlot;
    target.setHovered(false);
    // Set before the swap, so that this view already holds its new slot when the board is called.
    boardSlot = q;
    board_.swapSlots(p, q);
    // If the drag was closed during swapSlots, as recycle would do, the slot fields are no longer
    // this drag's to change.
    if (!dragging_) return;
    if (board_.cardAt(q) != this) {
        // The board did not take the swap: the card goes home.
        boardSlot = p;
        restorePos();
        return;
    }
    abandonDrag();
    board_.settleView(*this, true);
}

void DraggableCard::restorePos() {
    // Closing the drag resets the scale and hands back the placeholder before the card settles
    // into its old slot.
    abandonDrag();
    boardSlot = liftedFrom;
    board_.settleView(*this, true);
}

void DraggableCard::abandonDrag() {
    // Makes a second call harmless, so that recycle can call this whether or not a drag is open.
    if (!dragging_) return;
    dragging_ = false;
    setScale(1);
    if (placeholder_) board_.returnPlaceholder(*placeholder_);
    placeholder_ = nullptr;
    if (auto* old = static_cast<CardView*>(previousTarget_.get())) old->setHovered(false);
    target_ = {};
    previousTarget_ = {};
    // On a normal drop this follows the call in onDragEnd, so dragEnded has to bear being called
    // twice for one drag.
    board_.dragEnded();
}

void DraggableCard::recycle() {
    // A view taken back in mid-drag still has to return its placeholder to the board.
    abandonDrag();
    showPressed(false);
    liftedFrom = -1;
    CardView::recycle();
}

}  // namespace lingka::ui
