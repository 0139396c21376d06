// A card that can be tapped and dragged. A drag lifts the card into the
// board's drag layer, leaves a placeholder in its slot, looks up the card
// under the finger every raycastInterval and lights it up, and when let go
// swaps, goes back, or hands over to the drop rule of the card's kind.
#pragma once

#include "engine/Node.h"
#include "ui/cards/CardView.h"

namespace lingka::engine {
class Image;
}

namespace lingka::ui {

class EmptyCard;

class DraggableCard : public CardView {
public:
    DraggableCard(BoardView& pool, std::string name);

    bool isMenuCard = false;
    int liftedFrom = -1;                             // the slot the card was lifted from
    static constexpr double raycastInterval = 0.1;  // seconds of game time between look-ups

    bool onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e, bool inside) override;
    void onPointerCancel() override;
    void onClick(const engine::PointerEvent& e) override;
    bool onDragBegin(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onDragEnd(const engine::PointerEvent& e) override;
    void recycle() override;

    bool dragging() const { return dragging_; }
    // The board takes the slot over while the card is lifted (the card left
    // the board): the placeholder goes back, the card stays where it is.
    void abandonDrag();

protected:
    virtual void onTap() {}
    // What letting go over target (null: over nothing) does. Menu and
    // unknown cards only move: a swap with another card, else back.
    virtual void dropOn(CardView* target);
    // The card under the pointer that is not this one, or null.
    CardView* cardUnderPointer(engine::Vec2 pos) const;
    void swapPositions(CardView& target);
    void restorePos();

private:
    void lookUpTarget(engine::Vec2 pos);
    void showPressed(bool pressed);

    engine::NodeRef target_;
    engine::NodeRef previousTarget_;
    EmptyCard* placeholder_ = nullptr;
    double lastLookUp_ = 0;
    engine::Vec2 grabOffset_;  // from the card's centre to the finger, in the drag layer
    bool dragging_ = false;
    engine::Image* pressGlow_ = nullptr;
};

}  // namespace lingka::ui
