// An image of which only a part is shown, stretched over the node: a piece
// cut from a full-screen background (the board's inner panel).
#pragma once

#include <string>

#include "engine/Node.h"

namespace lingka::ui {

class ImagePart final : public engine::Node {
public:
    // `part` in fractions of the image (0 to 1).
    ImagePart(std::string path, engine::Rect part, std::string name = {});
    void draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) override;

private:
    std::string path_;
    engine::Rect part_;
};

}  // namespace lingka::ui
