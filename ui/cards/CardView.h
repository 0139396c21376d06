// Base of every view on the board: the slot it shows, the highlight of a
// card that a dragged card hovers over, and the routines the view runs,
// which stop with it (or when the board takes it back as a spare).
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class Image;
}

namespace lingka::ui {

class BoardView;

class CardView : public engine::Node {
public:
    // Keys of the board's spare views; a catalogue card's key is its type value.
    static constexpr int emptyKey = 0;
    static constexpr int menuKey = 1;
    static constexpr int inertKey = 2;

    CardView(BoardView& pool, std::string name, bool isEmpty);
    ~CardView() override;

    int boardSlot = -1;  // the slot this view shows
    const bool isEmptyCard;

    virtual int poolKey() const = 0;
    // Shows its stored record again (a count, a furnace's value).
    virtual void refresh() {}
    // The board takes the view back as a spare: its routines stop and its looks reset.
    virtual void recycle();

    // A dragged card is over this one: it grows a little and lights up.
    void setHovered(bool hovered);
    bool hovered() const { return hovered_; }

    // Moves the view's centre there (in its parent) over that many seconds of game time.
    void glideTo(engine::Vec2 centre, double seconds);

    // Only the card itself, not the glow around it, is hit.
    bool containsLocal(engine::Vec2 local) const override;

protected:
    engine::RoutineHandle start(engine::Routine routine);
    BoardView& board_;
    engine::RoutineGroup routines_;

private:
    engine::RoutineHandle glide_;
    engine::Image* hoverGlow_ = nullptr;
    bool hovered_ = false;
};

}  // namespace lingka::ui
