// A button: a background (image or the node's colour), a label, and the
// press, release and click callbacks. A disabled button still takes the
// press (nothing under it reacts) but calls nothing, and it stays in the hit
// list, so a card drag can still drop onto it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/Text.h"

namespace lingka::engine {

class Button : public Node {
public:
    explicit Button(std::string label = {}, int fontSize = 44, std::string name = {});

    std::function<void()> clicked;
    // Pointer down, and pointer up (or a drag taken elsewhere): for hold-to-repeat.
    std::function<void()> pressStarted;
    std::function<void()> pressEnded;

    Text& label() { return *label_; }
    const Text& label() const { return *label_; }
    void setEnabled(bool e);
    bool enabled() const { return enabled_; }
    bool pressed() const { return pressed_; }
    // Background images by state; a state without one uses `normal`.
    void setImages(std::string normal, std::string pressed = {}, std::string disabled = {},
                   std::optional<Insets> slices = std::nullopt);
    void setBorder(Color c, float thickness);

    bool onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&, bool inside) override;
    void onPointerCancel() override;
    void onClick(const PointerEvent&) override;
    void draw(Canvas& canvas, const Frame& frame, float opacity) override;

private:
    void release();
    Text* label_;
    std::string image_;
    std::string pressedImage_;
    std::string disabledImage_;
    std::optional<Insets> slices_;
    std::optional<Color> border_;
    float borderThickness_ = 0;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace lingka::engine
