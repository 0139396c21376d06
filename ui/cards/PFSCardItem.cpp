/*
 * Carries a card through press, tap and drag on the board. A drag lifts the card out of its slot,
 * leaves a placeholder there and looks up the card under the pointer at intervals; the release
 * hands the last one found to dropOn, which swaps slots or sends the card home. dragging_ stays
 * true while the drag is open and abandonDrag clears it, so later steps test it to learn whether
 * the card has already been put down. Targets are held as node references between look-ups and
 * tested for null when read.
 */
#include "ui/cards/PFSCardItem.h"

#include <limits>

#include "core/EventManager.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "ui/AudioManager.h"
#include "ui/Theme.h"
#include "ui/board/CardsPool.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/PFSEmptyCard.h"

namespace lingka::ui {

namespace {
constexpr float liftedScale = 1.06f;
}

PFSCardItem::PFSCardItem(CardsPool& pool, std::string name) : PFSCardObj(pool, std::move(name), false) {}

void PFSCardItem::showPressed(bool pressed) {
    // The glow is made on the first press and reused afterwards; a release before that has nothing
    // to hide.
    if (pressed && !pressGlow_) {
        pressGlow_ = &add<engine::Image>(theme::img::cardHover, "pressed");
        pressGlow_->setRect(cardlayout::glow);
    }
    if (pressGlow_) {
        pressGlow_->setVisible(pressed);
        pressGlow_->setSiblingIndex(children().size() - 1);
    }
}

bool PFSCardItem::onPointerDown(const engine::PointerEvent&) {
    showPressed(true);
    return true;
}

void PFSCardItem::onPointerUp(const engine::PointerEvent&, bool) { showPressed(false); }

void PFSCardItem::onPointerCancel() { showPressed(false); }

void PFSCardItem::onClick(const engine::PointerEvent&) {
    if (!dragging_ && cpIdx >= 0) onTap();
}

bool PFSCardItem::onDragBegin(const engine::PointerEvent& e) {
    if (cpIdx < 0 || !theCardsPool.dragEnabled()) return false;
    showPressed(false);
    AudioManager::Ins().PlayDragSound();
    // The home slot is kept apart from cpIdx, which swapPositions changes before the outcome is
    // known.
    cntPosIdx = cpIdx;
    dragging_ = true;
    cntTmpCard = &theCardsPool.takePlaceholder(cntPosIdx);
    theCardsPool.liftIntoDragLayer(*this);
    // Measured after the lift, because onDrag converts the pointer through the same new parent. A
    // pointer at 110 on a card at 100 keeps an offset of 10.
    grabOffset_ = parent()->toLocal(e.pos) - pos();
    setScale(liftedScale);
    targetObj = {};
    oldObj = {};
    // Makes the onDrag call below look up a target at once.
    lastRaycastTime = -std::numeric_limits<double>::infinity();
    theCardsPool.dragStarted(*this, e.pos);
    onDrag(e);
    return true;
}

void PFSCardItem::onDrag(const engine::PointerEvent& e) {
    if (!dragging_) return;
    setPos(parent()->toLocal(e.pos) - grabOffset_);
    theCardsPool.dragMoved(e.pos);
    const double now = theCardsPool.app().scheduler().now(engine::TimeKind::Game);
    if (now - lastRaycastTime > raycastInterval) {
        lastRaycastTime = now;
        lookUpTarget(e.pos);
    }
}

void PFSCardItem::onDragEnd(const engine::PointerEvent& e) {
    if (!dragging_) return;
    // Where the finger is let go counts, even between two look-ups.
    lookUpTarget(e.pos);
    auto* target = static_cast<PFSCardObj*>(targetObj.get());
    if (target) target->setHovered(false);
    targetObj = {};
    oldObj = {};
    theCardsPool.dragEnded();
    dropOn(target);
    // A dropOn override may return with the drag still open; the card then goes home.
    if (dragging_) restorePos();
}

void PFSCardItem::lookUpTarget(engine::Vec2 pos) {
    PFSCardObj* found = getOverLappingGO(pos);
    auto* old = static_cast<PFSCardObj*>(oldObj.get());
    if (found != old) {
        if (old) old->setHovered(false);
        if (found && found != cntTmpCard) found->setHovered(true);
    }
    targetObj = found ? found->ref() : engine::NodeRef{};
    oldObj = targetObj;
}

PFSCardObj* PFSCardItem::getOverLappingGO(engine::Vec2 pos) const { return theCardsPool.cardUnder(pos, *this); }

void PFSCardItem::dropOn(PFSCardObj* target) {
    if (target && target != this && target->cpIdx != cntPosIdx)
        swapPositions(*target);
    else
        restorePos();
}

void PFSCardItem::swapPositions(PFSCardObj& target) {
    const int p = cntPosIdx;
    const int q = target.cpIdx;
    target.setHovered(false);
    cpIdx = q;
    theCardsPool.swapSlots(p, q);
    // If the swap itself ended the drag, for example by recycling this card, nothing here may move
    // it again.
    if (!dragging_) return;
    if (theCardsPool.cardAt(q) != this) {
        // The board did not take the swap: the card goes home.
        cpIdx = p;
        restorePos();
        return;
    }
    abandonDrag();
    theCardsPool.settleView(*this, true);
}

void PFSCardItem::restorePos() {
    abandonDrag();
    cpIdx = cntPosIdx;
    theCardsPool.settleView(*this, true);
}

void PFSCardItem::abandonDrag() {
    if (!dragging_) return;
    dragging_ = false;
    setScale(1);
    if (cntTmpCard) theCardsPool.returnPlaceholder(*cntTmpCard);
    cntTmpCard = nullptr;
    if (auto* old = static_cast<PFSCardObj*>(oldObj.get())) old->setHovered(false);
    targetObj = {};
    oldObj = {};
    theCardsPool.dragEnded();
}

void PFSCardItem::recycle() {
    // Closing the drag first returns the placeholder and the scale before the base class resets
    // the card.
    abandonDrag();
    showPressed(false);
    cntPosIdx = -1;
    PFSCardObj::recycle();
}

}  // namespace lingka::ui
