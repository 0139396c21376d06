// Points, rectangles and colours of the layout space: logical units of the
// 1080 x 1920 portrait screen, x to the right and y downwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lingka::engine {

inline constexpr float kLogicalWidth = 1080.0f;
inline constexpr float kLogicalHeight = 1920.0f;

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    Vec2 pos() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool intersects(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    Rect intersection(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Widths of the four borders of a nine-slice image, in its own pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

// 8-bit channels, straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(Color, Color) = default;

    static constexpr Color rgb(std::uint32_t rrggbb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                static_cast<std::uint8_t>(rrggbb), alpha};
    }
    Color withAlpha(float opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(std::clamp(a * opacity, 0.0f, 255.0f))};
    }
    // Channel-wise product, as a tint applies to an image.
    Color tinted(Color t) const {
        return {static_cast<std::uint8_t>(r * t.r / 255), static_cast<std::uint8_t>(g * t.g / 255),
                static_cast<std::uint8_t>(b * t.b / 255), static_cast<std::uint8_t>(a * t.a / 255)};
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHexColor(std::string_view text);

// Where a node sits in its parent: the anchors are fractions of the parent's
// size (min = max pins a point, min != max stretches), `pos` moves the pivot
// from the anchor point and `size` is added to the stretched span.
struct Anchoring {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{0, 0};
    Vec2 pivot{0, 0};  // fraction of the node's own size
    Vec2 pos{0, 0};
    Vec2 size{0, 0};

    Rect resolve(Vec2 parentSize) const {
        const float w = (anchorMax.x - anchorMin.x) * parentSize.x + size.x;
        const float h = (anchorMax.y - anchorMin.y) * parentSize.y + size.y;
        const float ax = (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parentSize.x;
        const float ay = (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parentSize.y;
        return {ax + pos.x - pivot.x * w, ay + pos.y - pivot.y * h, w, h};
    }
};

}  // namespace lingka::engine
