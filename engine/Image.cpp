#include "engine/Image.h"

#include "engine/Canvas.h"

namespace lingka::engine {

Image::Image(std::string path, std::string n) : Node(std::move(n)), path_(std::move(path)) {}

void Image::setPath(std::string path) {
    if (path_ == path) return;
    path_ = std::move(path);
    markDirty();
}

void Image::setPreserveAspect(bool p) {
    preserveAspect_ = p;
    markDirty();
}

void Image::setSlices(std::optional<Insets> borders) {
    slices_ = borders;
    markDirty();
}

void Image::draw(Canvas& canvas, const Frame& frame, float opacity) {
    if (path_.empty()) return;
    const Vec2 s = size();
    Rect r = frame.toWorld(Rect{0, 0, s.x, s.y});
    if (slices_) {
        canvas.drawImageSliced(path_, r, *slices_, frame.scale, color().withAlpha(opacity));
        return;
    }
    if (preserveAspect_) {
        if (auto native = canvas.imageSize(path_); native && native->x > 0 && native->y > 0) {
            const float k = std::min(r.w / native->x, r.h / native->y);
            const float w = native->x * k, h = native->y * k;
            r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        }
    }
    canvas.drawImage(path_, r, color().withAlpha(opacity));
}

}  // namespace lingka::engine
