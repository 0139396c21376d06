// A clipped viewport over a larger content node, dragged and flung along
// its axes. A drag across the scroll axis is left to the nodes inside (or to
// an outer scroll view); a press stops a fling. The fling runs in real time.
#pragma once

#include <deque>

#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {

class ScrollView : public Node {
public:
    ScrollView(bool horizontal, bool vertical, std::string name = {});

    // Children go here; its size is the scrollable area.
    Node& content() { return *content_; }
    void setContentSize(Vec2 size);
    Vec2 contentSize() const { return content_->anchoring().size; }

    // How far the content is moved: 0 is its top-left corner at the viewport's.
    Vec2 scroll() const { return scroll_; }
    void setScroll(Vec2 s);
    Vec2 maxScroll() const;
    // The least scrolling that brings a rectangle of the content into view.
    void scrollToShow(const Rect& inContent, float margin = 0);
    bool flinging() const { return fling_.active(); }
    void stopFling() { fling_.cancel(); }

    // The tallest viewport within `room` that holds whole rows of `pitch`
    // (a row and the gap below it): at rest, scrolled to either end, no cut
    // edge of a row shows.
    static float wholeRowsHeight(float room, float pitch, float gap = 0);

    // Fraction of the speed kept after one second of fling.
    float deceleration = 0.135f;

    bool onPointerDown(const PointerEvent&) override { return true; }
    void onPressWithin() override { stopFling(); }
    bool onDragBegin(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onDragEnd(const PointerEvent& e) override;
    bool onWheel(Vec2 delta) override;

private:
    Routine flingRoutine(Vec2 velocity);
    bool horizontal_;
    bool vertical_;
    Node* content_;
    Vec2 scroll_;
    Vec2 dragStartScroll_;
    struct Sample {
        double time;
        Vec2 pos;
    };
    std::deque<Sample> samples_;
    RoutineHandle fling_;
    RoutineGroup routines_;
};

}  // namespace lingka::engine
