// A horizontal slider with a value from 0 to 1. Only a drag moves it: a tap
// on the track changes nothing, so a stored setting is never changed by a
// stray touch. onChanged follows the drag; onReleased gets the final value.
#pragma once

#include <functional>

#include "engine/Node.h"

namespace lingka::engine {

class Slider : public Node {
public:
    explicit Slider(float value = 0, std::string name = {});
    float value() const { return value_; }
    // Moves the handle without calling anything.
    void setValue(float v);
    bool dragging() const { return dragging_; }

    std::function<void(float)> onChanged;
    std::function<void(float)> onReleased;

    Color trackColor = Color::rgb(0x5A4632);
    Color fillColor = Color::rgb(0xE0B060);
    Color handleColor = Color::rgb(0xF4E6C8);
    float handleSize = 56;  // logical units

    bool onPointerDown(const PointerEvent&) override { return true; }
    bool onDragBegin(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onDragEnd(const PointerEvent& e) override;
    void draw(Canvas& canvas, const Frame& frame, float opacity) override;

private:
    float valueAt(Vec2 world) const;
    float value_;
    bool dragging_ = false;
};

}  // namespace lingka::engine
