/*
 * Draws a node's image cut to a fill fraction, nine-sliced, fitted to its proportions or
 * stretched. A partial fill or slices take precedence over keeping the proportions.
 */
#include "engine/Image.h"

#include <algorithm>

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

void Image::setFillAmount(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction == fill_) return;
    fill_ = fraction;
    markDirty();
}

void Image::draw(Canvas& canvas, const Frame& frame, float opacity) {
    if (path_.empty() || fill_ <= 0) return;
    const Vec2 s = size();
    Rect r = frame.toWorld(Rect{0, 0, s.x, s.y});
    // Source and target are cut by the same fraction, so nothing is squeezed: at 0.25 a target 200
    // wide shows the image's left quarter in 50.
    if (fill_ < 1 && !slices_) {
        r.w *= fill_;
        canvas.drawImagePart(path_, Rect{0, 0, fill_, 1}, r, color().withAlpha(opacity));
        return;
    }
    // A sliced bar keeps its end caps and shortens its middle.
    r.w *= fill_;
    if (slices_) {
        canvas.drawImageSliced(path_, r, *slices_, frame.scale, color().withAlpha(opacity));
        return;
    }
    if (preserveAspect_) {
        if (auto native = canvas.imageSize(path_); native && native->x > 0 && native->y > 0) {
            // The smaller ratio makes both sides fit: a 100 x 50 image in 200 x 200 gets k = 2 and
            // is centred with 50 free above and below.
            const float k = std::min(r.w / native->x, r.h / native->y);
            const float w = native->x * k, h = native->y * k;
            r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        }
    }
    canvas.drawImage(path_, r, color().withAlpha(opacity));
}

}  // namespace lingka::engine
