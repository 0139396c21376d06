/*
 * Scrolls a content node by placing it at the negated offset inside a clipped viewport. Drags, the
 * wheel, scrollToShow and the fling all go through setScroll, which clamps to maxScroll. A drag
 * runs from onDragBegin through onDrag to onDragEnd, which takes a release speed from recent
 * samples and starts flingRoutine on the UiRoot's scheduler.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/UiRoot.h"

namespace lingka::engine {

ScrollView::ScrollView(bool horizontal, bool vertical, std::string n)
    : Node(std::move(n)), horizontal_(horizontal), vertical_(vertical) {
    setHitTestable(true);
    setClipsChildren(true);
    content_ = &add<Node>("content");
}

float ScrollView::wholeRowsHeight(float room, float pitch, float gap) {
    if (pitch <= 0) return room;
    // The last row needs no gap below it, so one gap is added before dividing: room 100, pitch 30,
    // gap 5 gives floor(105 / 30) = 3 rows and 85.
    return std::max(0.0f, std::floor((room + gap) / pitch) * pitch - gap);
}

void ScrollView::setContentSize(Vec2 size) {
    content_->setRect({-scroll_.x, -scroll_.y, size.x, size.y});
    // Clamps the old offset again, since smaller content may no longer reach it.
    setScroll(scroll_);
}

Vec2 ScrollView::maxScroll() const {
    const Vec2 view = size();
    const Vec2 c = content_->anchoring().size;
    return {horizontal_ ? std::max(0.0f, c.x - view.x) : 0.0f, vertical_ ? std::max(0.0f, c.y - view.y) : 0.0f};
}

void ScrollView::setScroll(Vec2 s) {
    const Vec2 m = maxScroll();
    s = {std::clamp(s.x, 0.0f, m.x), std::clamp(s.y, 0.0f, m.y)};
    scroll_ = s;
    content_->setPos({-s.x, -s.y});
}

void ScrollView::scrollToShow(const Rect& r, float margin) {
    const Vec2 view = size();
    Vec2 s = scroll_;
    // The near edge is tested first, so it wins when the rectangle overflows both sides.
    if (r.x - margin < s.x) s.x = r.x - margin;
    else if (r.right() + margin > s.x + view.x) s.x = r.right() + margin - view.x;
    if (r.y - margin < s.y) s.y = r.y - margin;
    else if (r.bottom() + margin > s.y + view.y) s.y = r.bottom() + margin - view.y;
    setScroll(s);
}

bool ScrollView::onDragBegin(const PointerEvent& e) {
    const Vec2 d = e.pos - e.pressPos;
    if (!horizontal_ && std::abs(d.x) > std::abs(d.y)) return false;
    if (!vertical_ && std::abs(d.y) > std::abs(d.x)) return false;
    stopFling();
    // Must be set before onDrag, which measures from the press and so also applies the travel made
    // before the drag began.
    dragStartScroll_ = scroll_;
    samples_.clear();
    samples_.push_back({e.time, e.pos});
    onDrag(e);
    return true;
}

void ScrollView::onDrag(const PointerEvent& e) {
    const float k = 1.0f / frame().scale;
    const Vec2 d = (e.pos - e.pressPos) * k;
    setScroll({dragStartScroll_.x - (horizontal_ ? d.x : 0), dragStartScroll_.y - (vertical_ ? d.y : 0)});
    samples_.push_back({e.time, e.pos});
    while (samples_.size() > 2 && e.time - samples_.front().time > 0.1) samples_.pop_front();
}

void ScrollView::onDragEnd(const PointerEvent& e) {
    onDrag(e);
    if (samples_.size() < 2) return;
    const Sample& a = samples_.front();
    const Sample& b = samples_.back();
    const double dt = b.time - a.time;
    if (dt <= 1e-4) return;
    const float k = 1.0f / frame().scale;
    // Negative because content follows the pointer: 40 pixels up in 0.1 s at scale 2 gives +200
    // units per second.
    Vec2 v = (b.pos - a.pos) * static_cast<float>(-k / dt);
    if (!horizontal_) v.x = 0;
    if (!vertical_) v.y = 0;
    if (std::hypot(v.x, v.y) < 100) return;
    if (UiRoot* u = ui()) fling_ = routines_.add(u->scheduler().start(flingRoutine(v)));
}

bool ScrollView::onWheel(Vec2 delta) {
    if (maxScroll() == Vec2{0, 0}) return false;
    stopFling();
    // A plain wheel turns a sideways-only view sideways.
    const float dx = horizontal_ ? (vertical_ || delta.x != 0 ? delta.x : delta.y) : 0;
    const float dy = vertical_ ? delta.y : 0;
    setScroll(scroll_ - Vec2{dx, dy} * 120.0f);
    return true;
}

Routine ScrollView::flingRoutine(Vec2 v) {
    while (std::hypot(v.x, v.y) > 20) {
        const double dt = co_await nextFrame(TimeKind::Real);
        const Vec2 before = scroll_;
        setScroll(scroll_ + v * static_cast<float>(dt));
        // Stop along an axis that hit its end.
        if (dt > 0 && scroll_.x == before.x) v.x = 0;
        // A zero-length frame moves nothing; without the dt test it would pass for an end.
        if (dt > 0 && scroll_.y == before.y) v.y = 0;
        // Raising to dt makes the decay independent of frame rate.
        v = v * static_cast<float>(std::pow(deceleration, dt));
    }
}

}  // namespace lingka::engine
