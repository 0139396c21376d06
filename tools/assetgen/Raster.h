// A small software rasteriser for the generated art: premultiplied float RGBA
// images, shapes given as signed distance functions (negative inside), paints
// as functions of the pixel position. Anti-aliasing comes from the distance.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lingka::assetgen {

inline constexpr float kPi = 3.14159265358979f;

struct V2 {
    float x = 0;
    float y = 0;
    friend V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
    friend V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
    friend V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
};
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float length(V2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Premultiplied colour.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
};

// From 0xRRGGBB and a straight alpha.
inline Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    const float r = ((rgb >> 16) & 0xFF) / 255.0f, g = ((rgb >> 8) & 0xFF) / 255.0f, b = (rgb & 0xFF) / 255.0f;
    return {r * alpha, g * alpha, b * alpha, alpha};
}
inline Color mix(Color p, Color q, float t) { return p * (1 - t) + q * t; }
inline Color over(Color dst, Color src) { return src + dst * (1 - src.a); }
inline Color withAlpha(Color c, float alpha) {  // rescales a premultiplied colour to a new alpha
    if (c.a <= 0) return {0, 0, 0, 0};
    return {c.r / c.a * alpha, c.g / c.a * alpha, c.b / c.a * alpha, alpha};
}
Color lighten(Color c, float amount);  // towards white, keeps alpha
Color darken(Color c, float amount);   // towards black, keeps alpha
Color hsv(float h, float s, float v, float alpha = 1.0f);  // h in turns

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A shape: its distance function and a box outside of which it is surely empty.
struct Shape {
    std::function<float(float, float)> d;
    Box box;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float r);
Shape segment(V2 a, V2 b, float width);  // capsule
Shape polygon(std::vector<V2> pts);
Shape polyline(std::vector<V2> pts, float width);
Shape ring(float cx, float cy, float r, float width);
Shape star(float cx, float cy, float rOuter, float rInner, int points, float rotation = 0);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape inflate(Shape a, float by);  // grows (positive) or shrinks the shape
Shape transformed(Shape a, V2 center, float angle, float scale = 1.0f);

std::vector<V2> cubic(V2 p0, V2 p1, V2 p2, V2 p3, int steps = 16);
std::vector<V2> quad(V2 p0, V2 p1, V2 p2, int steps = 12);
void append(std::vector<V2>& to, const std::vector<V2>& more);

using Paint = std::function<Color(float, float)>;
Paint solid(Color c);
struct Stop {
    float t;
    Color c;
};
Paint linear(V2 from, V2 to, std::vector<Stop> stops);
Paint radial(V2 center, float radius, std::vector<Stop> stops);
Color sampleStops(const std::vector<Stop>& stops, float t);

class Image {
public:
    Image() = default;
    Image(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
    int w() const { return w_; }
    int h() const { return h_; }
    Color& at(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    const Color& at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    void blend(int x, int y, Color c) {
        if (inside(x, y)) at(x, y) = over(at(x, y), c);
    }
    void clear(Color c) { std::fill(px_.begin(), px_.end(), c); }
    Color sample(float x, float y) const;  // bilinear, edges repeat

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<Color> px_;
};

// Alpha-only image: glyphs and soft masks.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    Mask() = default;
    Mask(int w_, int h_) : w(w_), h(h_), a(static_cast<std::size_t>(w_) * h_, 0.0f) {}
    float& at(int x, int y) { return a[static_cast<std::size_t>(y) * w + x]; }
    float at(int x, int y) const { return a[static_cast<std::size_t>(y) * w + x]; }
    float get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : at(x, y); }
};

// Painting. opacity scales everything; feather widens the anti-aliased edge.
void fill(Image& img, const Shape& s, const Paint& p, float opacity = 1.0f, float feather = 1.0f);
void fill(Image& img, const Shape& s, Color c, float opacity = 1.0f, float feather = 1.0f);
void stroke(Image& img, const Shape& s, float width, const Paint& p, float opacity = 1.0f);
void stroke(Image& img, const Shape& s, float width, Color c, float opacity = 1.0f);
// A soft halo that falls off outside the shape over `radius` px (also a soft shadow when offset).
void glow(Image& img, const Shape& s, Color c, float radius, float opacity = 1.0f, V2 offset = {});
// An inner shade: darkens (or lightens, with a light colour) the rim inside the shape.
void innerShade(Image& img, const Shape& s, Color c, float width, float opacity = 1.0f);
// Highlight and shadow of a raised tablet: light comes from the upper left.
void bevel(Image& img, const Shape& s, float width, float strength = 1.0f);
// Lays a grain of noise over what is already drawn inside the shape (or everywhere).
void grain(Image& img, std::uint32_t seed, float amount, float scale = 1.0f);

void draw(Image& dst, const Image& src, float x, float y, float opacity = 1.0f);
void drawScaled(Image& dst, const Image& src, float x, float y, float w, float h, float opacity = 1.0f);
void drawMask(Image& dst, const Mask& m, float x, float y, const Paint& p, float opacity = 1.0f);
void drawMask(Image& dst, const Mask& m, float x, float y, Color c, float opacity = 1.0f);
Image resized(const Image& src, int w, int h);  // area average when shrinking

void blur(Mask& m, float radius);   // three box passes: close to a gaussian
void blur(Image& img, float radius);
Mask dilate(const Mask& m, int radius);
Mask padded(const Mask& m, int pad);
Mask alphaOf(const Image& img);

// Deterministic noise.
std::uint32_t hash32(std::uint32_t x);
std::uint32_t hashString(const std::string& s);
float hashFloat(std::uint32_t seed, std::uint32_t i);  // 0..1
float valueNoise(float x, float y, std::uint32_t seed, int period = 0);  // 0..1, tiles every period cells when > 0
float fbm(float x, float y, std::uint32_t seed, int octaves, int period = 0);

// A small deterministic random stream for layouts.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

}  // namespace lingka::assetgen
