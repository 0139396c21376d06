/*
 * Passes part_ unchanged to the canvas and maps the node's own size to world coordinates, tinting
 * with its colour at the given opacity.
 */
#include "ui/ImagePart.h"

#include "engine/Canvas.h"

namespace lingka::ui {

ImagePart::ImagePart(std::string path, engine::Rect part, std::string name)
    : Node(std::move(name)), path_(std::move(path)), part_(part) {}

void ImagePart::draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) {
    const engine::Vec2 s = size();
    canvas.drawImagePart(path_, part_, frame.toWorld(engine::Rect{0, 0, s.x, s.y}), color().withAlpha(opacity));
}

}  // namespace lingka::ui
