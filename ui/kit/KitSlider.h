// A slider drawn with the art kit's track, fill and knob.
#pragma once

#include "engine/Slider.h"

namespace lingka::ui {

class KitSlider final : public engine::Slider {
public:
    explicit KitSlider(float value = 0, std::string name = {});
    void draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) override;
};

}  // namespace lingka::ui
