// Drawing in a fixed design space (e.g. 128 x 128) onto an image of any size.
#pragma once

#include "Output.h"
#include "Palette.h"
#include "Raster.h"

namespace lingka::assetgen {

// The point is divided by k and the distance multiplied by it, so distances stay in image pixels
// and edges stay equally sharp at any size. With k = 2, a circle of radius 10 at the origin gives
// 2 * 2 = 4 at x = 24.
inline Shape scaled(Shape s, float k) {
    if (k == 1.0f) return s;
    const Box b{s.box.x0 * k, s.box.y0 * k, s.box.x1 * k, s.box.y1 * k};
    return {[d = std::move(s.d), k](float x, float y) { return d(x / k, y / k) * k; }, b};
}

inline Paint scaled(Paint p, float k) {
    if (k == 1.0f) return p;
    return [p = std::move(p), k](float x, float y) { return p(x / k, y / k); };
}

// Holds a reference, so the image must outlive the pen. Lengths and positions are in design units
// and are multiplied by k on the way out.
struct Pen {
    Image& img;
    float k = 1.0f;  // image pixels per design unit
    Color ink = hex(palette::kInk);

    void fill(const Shape& s, const Paint& p, float opacity = 1.0f) const {
        // The qualified name is needed because the member functions hide the free ones of the same
        // name.
        assetgen::fill(img, scaled(s, k), scaled(p, k), opacity);
    }
    void fill(const Shape& s, Color c, float opacity = 1.0f) const { fill(s, solid(c), opacity); }
    void stroke(const Shape& s, float w, Color c, float opacity = 1.0f) const {
        assetgen::stroke(img, scaled(s, k), w * k, c, opacity);
    }
    void glow(const Shape& s, Color c, float r, float opacity = 1.0f, V2 off = {}) const {
        assetgen::glow(img, scaled(s, k), c, r * k, opacity, off * k);
    }
    void shade(const Shape& s, Color c, float w, float opacity = 1.0f) const {
        innerShade(img, scaled(s, k), c, w * k, opacity);
    }
    void bevel(const Shape& s, float w, float strength = 1.0f) const {
        assetgen::bevel(img, scaled(s, k), w * k, strength);
    }
    // A body in the house style: soft shadow, fill, rim shade, ink outline.
    void body(const Shape& s, const Paint& p, float outline = 2.2f, bool shadow = true) const {
        if (shadow) glow(s, Color{0, 0, 0, 1}, 7, 0.28f, {2.5f, 4});
        fill(s, p);
        shade(s, Color{0, 0, 0, 1}, 7, 0.22f);
        if (outline > 0) stroke(s, outline, ink, 0.9f);
    }
    void body(const Shape& s, Color c, float outline = 2.2f, bool shadow = true) const {
        // The gradient runs over the shape's box in design units; fill() scales it together with
        // the shape.
        body(s, linear({0, s.box.y0}, {0, s.box.y1}, {{0, lighten(c, 0.25f)}, {1, darken(c, 0.22f)}}), outline, shadow);
    }
    void text(const std::string& utf8, int size, float cx, float cy, Color c, float opacity = 1.0f) const {
        // The font size is cut to whole pixels: 15 at k = 1.5 becomes 22.
        drawText(img, utf8, static_cast<int>(size * k), cx * k, cy * k, c, opacity);
    }
};

}  // namespace lingka::assetgen
