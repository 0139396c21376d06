/*
 * Draws antialiased shapes, masks and images into float images with premultiplied alpha, and
 * supplies the blurs and noise for their texture. A Shape joins a signed distance function,
 * negative inside, with a box; the drawing functions walk the pixels of that box, turn distance
 * into coverage, ask the Paint for a colour and composite it with over(). Shape operators wrap the
 * functions they are given, so each one adds work per pixel, and their boxes must still enclose
 * the result or it is cut off. Noise depends only on its arguments, so equal seeds repeat the same
 * picture.
 */
#include "Raster.h"

namespace lingka::assetgen {

Color lighten(Color c, float amount) {
    // Moves towards c.a, which is white in premultiplied form, so no channel can pass alpha: red
    // 0.2 at alpha 0.5 with amount 0.5 becomes 0.35.
    return {c.r + (c.a - c.r) * amount, c.g + (c.a - c.g) * amount, c.b + (c.a - c.b) * amount, c.a};
}

Color darken(Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

Color hsv(float h, float s, float v, float alpha) {
    // Hue is counted in turns and wraps, so 1.25 and -0.75 both mean 0.25. At full s and v that is
    // sector 1 with f = 0.5, giving (0.5, 1, 0).
    h = h - std::floor(h);
    const float i = std::floor(h * 6), f = h * 6 - i;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    // The modulo matters when a tiny negative hue rounds up to exactly 1 above: sector 6 then
    // falls back to 0.
    switch (static_cast<int>(i) % 6) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    return {r * alpha, g * alpha, b * alpha, alpha};
}

// ---- shapes ---------------------------------------------------------------

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

// An estimate, not the exact distance: k0 is 1 on the edge, and dividing by the gradient k1 brings
// it to pixels. For radii 10 and 5 the point (12, 0) gives 1.2 * 0.2 / 0.12 = 2. Both radii must
// be above zero.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                const float px = (x - cx) / rx, py = (y - cy) / ry;
                const float k0 = std::sqrt(px * px + py * py);
                const float qx = (x - cx) / (rx * rx), qy = (y - cy) / (ry * ry);
                const float k1 = std::sqrt(qx * qx + qy * qy);
                // At the centre the gradient vanishes, so the smaller radius is used instead of
                // dividing by zero.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1) / k1;
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape roundRect(float x, float y, float w, float h, float r) {
    const float cx = x + w / 2, cy = y + h / 2, hw = w / 2, hh = h / 2;
    // A radius above half a side would turn the inner rectangle inside out. A 40x10 box with
    // radius 20 gets 5 and becomes a pill.
    r = std::min({r, hw, hh});
    return {[=](float px, float py) {
                // Position relative to the rectangle shrunk by r on all sides. Outside it the
                // length of the positive parts rounds the corners; inside it the larger, negative
                // part counts.
                const float qx = std::abs(px - cx) - (hw - r), qy = std::abs(py - cy) - (hh - r);
                const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x, y, x + w, y + h}};
}

static float segmentDistance(V2 p, V2 a, V2 b) {
    const V2 pa = p - a, ba = b - a;
    const float denom = dot(ba, ba);
    // Clamping holds the nearest point between the ends, which gives segments and polylines round
    // caps. If a and b coincide, this is the distance to that point.
    const float t = denom > 0 ? clamp01(dot(pa, ba) / denom) : 0.0f;
    return length(pa - ba * t);
}

Shape segment(V2 a, V2 b, float width) {
    const float r = width / 2;
    return {[=](float x, float y) { return segmentDistance({x, y}, a, b) - r; },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

static Box boxOf(const std::vector<V2>& pts, float pad) {
    // Starts inverted so that the first point sets all four sides. With no points it stays
    // inverted and forBox visits nothing.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const V2& p : pts) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

Shape polygon(std::vector<V2> pts) {
    const Box box = boxOf(pts, 1);
    // Shared, so copying the Shape does not copy its points.
    auto v = std::make_shared<std::vector<V2>>(std::move(pts));
    return {[v](float x, float y) {
                const auto& pv = *v;
                const V2 p{x, y};
                const std::size_t n = pv.size();
                float d = dot(p - pv[0], p - pv[0]);
                float s = 1;
                // j trails i by one and starts at the last point, so the closing edge is included
                // and the list need not repeat its first point.
                for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    const V2 e = pv[j] - pv[i], w = p - pv[i];
                    const float ee = dot(e, e);
                    const V2 bq = w - e * (ee > 0 ? clamp01(dot(w, e) / ee) : 0.0f);
                    d = std::min(d, dot(bq, bq));
                    // Flips the sign for each edge that a horizontal ray from the point crosses.
                    // One end is tested with >= and the other with <, so a shared corner counts
                    // once. The direction of the points does not matter, and areas covered twice
                    // by a self-crossing outline count as outside.
                    const bool c1 = p.y >= pv[i].y, c2 = p.y < pv[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            box};
}

Shape polyline(std::vector<V2> pts, float width) {
    const Box box = boxOf(pts, width / 2 + 1);
    auto v = std::make_shared<std::vector<V2>>(std::move(pts));
    const float r = width / 2;
    return {[v, r](float x, float y) {
                // With fewer than two points the distance stays huge and nothing is drawn. The
                // last point is not joined to the first.
                float d = 1e9f;
                for (std::size_t i = 1; i < v->size(); ++i) d = std::min(d, segmentDistance({x, y}, (*v)[i - 1], (*v)[i]));
                return d - r;
            },
            box};
}

Shape ring(float cx, float cy, float r, float width) {
    const float hw = width / 2;
    return {[=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - hw; },
            {cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw}};
}

Shape star(float cx, float cy, float rOuter, float rInner, int points, float rotation) {
    std::vector<V2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, as y grows downwards, and alternates outer and inner corners: 5
        // points give 10 corners, 36 degrees apart.
        const float a = rotation - kPi / 2 + i * kPi / points;
        const float r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return polygon(std::move(pts));
}

static Box boxUnion(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape unite(Shape a, Shape b) {
    const Box box = boxUnion(a.box, b.box);
    return {[a = std::move(a.d), b = std::move(b.d)](float x, float y) { return std::min(a(x, y), b(x, y)); }, box};
}

Shape intersect(Shape a, Shape b) {
    const Box box{std::max(a.box.x0, b.box.x0), std::max(a.box.y0, b.box.y0), std::min(a.box.x1, b.box.x1),
                  std::min(a.box.y1, b.box.y1)};
    // A point is inside only if both distances are negative, so the larger one decides.
    return {[a = std::move(a.d), b = std::move(b.d)](float x, float y) { return std::max(a(x, y), b(x, y)); }, box};
}

Shape subtract(Shape a, Shape b) {
    // Cutting never reaches beyond a, so its box is enough. Negating b swaps its inside and
    // outside: a point 5 deep in a and 2 deep in b gets max(-5, 2) = 2 and is outside.
    const Box box = a.box;
    return {[a = std::move(a.d), b = std::move(b.d)](float x, float y) { return std::max(a(x, y), -b(x, y)); }, box};
}

Shape inflate(Shape a, float by) {
    // The box grows for a positive amount but is kept for a negative one, where it is merely
    // larger than needed.
    const Box box{a.box.x0 - std::max(by, 0.0f), a.box.y0 - std::max(by, 0.0f), a.box.x1 + std::max(by, 0.0f),
                  a.box.y1 + std::max(by, 0.0f)};
    return {[d = std::move(a.d), by](float x, float y) { return d(x, y) - by; }, box};
}

Shape transformed(Shape a, V2 c, float angle, float scale) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    // After a rotation any of the four corners can be the outermost, so all of them go into the
    // new box.
    for (V2 p : {V2{a.box.x0, a.box.y0}, V2{a.box.x1, a.box.y0}, V2{a.box.x0, a.box.y1}, V2{a.box.x1, a.box.y1}}) {
        const V2 q = p - c;
        const V2 r{c.x + (q.x * ca - q.y * sa) * scale, c.y + (q.x * sa + q.y * ca) * scale};
        b.x0 = std::min(b.x0, r.x), b.y0 = std::min(b.y0, r.y), b.x1 = std::max(b.x1, r.x), b.y1 = std::max(b.y1, r.y);
    }
    return {[d = std::move(a.d), c, ca, sa, scale](float x, float y) {
                // The inverse of the move above: the point is scaled and turned back into the
                // shape's own space, and the distance is multiplied by scale to be in pixels
                // again. The scale must be above zero.
                const float qx = (x - c.x) / scale, qy = (y - c.y) / scale;
                return d(c.x + qx * ca + qy * sa, c.y - qx * sa + qy * ca) * scale;
            },
            b};
}

std::vector<V2> cubic(V2 p0, V2 p1, V2 p2, V2 p3, int steps) {
    std::vector<V2> out;
    // Gives steps + 1 points with both ends included, so steps must be at least 1. Halfway, the
    // weights are 1/8, 3/8, 3/8 and 1/8.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return out;
}

std::vector<V2> quad(V2 p0, V2 p1, V2 p2, int steps) {
    std::vector<V2> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1 - t;
        out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    return out;
}

void append(std::vector<V2>& to, const std::vector<V2>& more) {
    for (std::size_t i = 0; i < more.size(); ++i) {
        // Curves chained end to start share a point; dropping the second copy avoids an edge of no
        // length. The two vectors must be different objects, as the loop reads more.size() while
        // it adds to the other.
        if (i == 0 && !to.empty() && length(to.back() - more[0]) < 0.01f) continue;
        to.push_back(more[i]);
    }
}

// ---- paints ---------------------------------------------------------------

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

// Stops must be in ascending order of t. Before the first and after the last the end colour holds,
// and two stops with the same t make a hard edge.
Color sampleStops(const std::vector<Stop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().t) return stops.front().c;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            const float span = stops[i].t - stops[i - 1].t;
            return mix(stops[i - 1].c, stops[i].c, span > 0 ? (t - stops[i - 1].t) / span : 1.0f);
        }
    }
    return stops.back().c;
}

Paint linear(V2 from, V2 to, std::vector<Stop> stops) {
    const V2 dir = to - from;
    // Dividing the projection by the squared length gives 0 at from and 1 at to: over 10 pixels,
    // position 2.5 is 25 / 100 = 0.25. The lower bound covers equal end points.
    const float len2 = std::max(dot(dir, dir), 1e-6f);
    return [=](float x, float y) { return sampleStops(stops, dot(V2{x, y} - from, dir) / len2); };
}

Paint radial(V2 c, float radius, std::vector<Stop> stops) {
    return [=](float x, float y) { return sampleStops(stops, std::hypot(x - c.x, y - c.y) / radius); };
}

// ---- images ---------------------------------------------------------------

Color Image::sample(float x, float y) const {
    if (w_ == 0 || h_ == 0) return {};
    // Pixel centres lie at .5, so 2.5 returns pixel 2 unchanged and 3.0 mixes pixels 2 and 3
    // equally.
    x -= 0.5f, y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // Edges repeat, so that stretched slices join without seams.
    auto get = [&](int px, int py) { return at(std::clamp(px, 0, w_ - 1), std::clamp(py, 0, h_ - 1)); };
    return mix(mix(get(x0, y0), get(x0 + 1, y0), fx), mix(get(x0, y0 + 1), get(x0 + 1, y0 + 1), fx), fy);
}

template <typename F>
static void forBox(Image& img, Box b, F&& f) {
    // One pixel more than the rounded box, for soft edges, then clipped to the image, so callbacks
    // may index it directly. They get the pixel and also its centre, where shapes and paints are
    // evaluated.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
    const int x1 = std::min(img.w() - 1, static_cast<int>(std::ceil(b.x1)) + 1);
    const int y1 = std::min(img.h() - 1, static_cast<int>(std::ceil(b.y1)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) f(x, y, x + 0.5f, y + 0.5f);
}

void fill(Image& img, const Shape& s, const Paint& p, float opacity, float feather) {
    forBox(img, s.box, [&](int x, int y, float fx, float fy) {
        // An edge through the pixel's centre gives half coverage. With a feather of 1, coverage
        // runs from full at half a pixel inside to none at half a pixel outside.
        const float cov = clamp01(0.5f - s.d(fx, fy) / feather);
        if (cov <= 0) return;
        img.at(x, y) = over(img.at(x, y), p(fx, fy) * (cov * opacity));
    });
}

void fill(Image& img, const Shape& s, Color c, float opacity, float feather) {
    fill(img, s, solid(c), opacity, feather);
}

void stroke(Image& img, const Shape& s, float width, const Paint& p, float opacity) {
    const float hw = width / 2;
    const Box b{s.box.x0 - hw, s.box.y0 - hw, s.box.x1 + hw, s.box.y1 + hw};
    forBox(img, b, [&](int x, int y, float fx, float fy) {
        // The absolute distance treats both sides alike, so the line is centred on the edge. Half
        // of it lies outside the shape, hence the wider box.
        const float cov = clamp01(0.5f - (std::abs(s.d(fx, fy)) - hw));
        if (cov <= 0) return;
        img.at(x, y) = over(img.at(x, y), p(fx, fy) * (cov * opacity));
    });
}

void stroke(Image& img, const Shape& s, float width, Color c, float opacity) {
    stroke(img, s, width, solid(c), opacity);
}

void glow(Image& img, const Shape& s, Color c, float radius, float opacity, V2 off) {
    const Box b{s.box.x0 - radius + off.x, s.box.y0 - radius + off.y, s.box.x1 + radius + off.x, s.box.y1 + radius + off.y};
    forBox(img, b, [&](int x, int y, float fx, float fy) {
        const float d = s.d(fx - off.x, fy - off.y);
        // The inside is filled as well, so a glow belongs under the shape and is drawn before it.
        // Squaring makes the fall-off steeper: 0.5 becomes 0.25.
        float a = d <= 0 ? 1.0f : 1.0f - smoothstep(0, radius, d);
        a = a * a;
        if (a <= 0) return;
        img.at(x, y) = over(img.at(x, y), c * (a * opacity));
    });
}

void innerShade(Image& img, const Shape& s, Color c, float width, float opacity) {
    forBox(img, s.box, [&](int x, int y, float fx, float fy) {
        const float d = s.d(fx, fy);
        const float cov = clamp01(0.5f - d);
        if (cov <= 0) return;
        // Strongest at the edge and gone at width pixels inside, while cov keeps the outer rim
        // antialiased.
        const float k = 1.0f - smoothstep(0, width, -d);
        if (k <= 0) return;
        img.at(x, y) = over(img.at(x, y), c * (k * k * cov * opacity));
    });
}

void bevel(Image& img, const Shape& s, float width, float strength) {
    // Points to the upper left. Edges facing it are lightened and those facing away darkened.
    const V2 light{-0.7071f, -0.7071f};
    forBox(img, s.box, [&](int x, int y, float fx, float fy) {
        const float d = s.d(fx, fy);
        const float cov = clamp01(0.5f - d);
        // Leaves before the four extra distance calls below, which only the rim needs.
        if (cov <= 0 || -d > width) return;
        // Differences of the distance across 1.5 pixels give the outward normal. Where they
        // cancel, as in the middle of a circle, there is no direction and the pixel is left alone.
        V2 n{s.d(fx + 0.75f, fy) - s.d(fx - 0.75f, fy), s.d(fx, fy + 0.75f) - s.d(fx, fy - 0.75f)};
        const float nl = length(n);
        if (nl < 1e-5f) return;
        n = n * (1.0f / nl);
        const float rim = 1.0f - clamp01(-d / width);
        const float k = dot(n, light) * rim * strength * cov;
        // A rim facing the light squarely has k = 1 and gets white at 0.55; a top edge has k =
        // 0.71 and gets about 0.39.
        if (k > 0)
            img.at(x, y) = over(img.at(x, y), Color{1, 1, 1, 1} * std::min(k * 0.55f, 1.0f));
        else
            img.at(x, y) = over(img.at(x, y), Color{0, 0, 0, 1} * std::min(-k * 0.45f, 1.0f));
    });
}

void grain(Image& img, std::uint32_t seed, float amount, float scale) {
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            Color& c = img.at(x, y);
            if (c.a <= 0) continue;
            const float n = scale <= 1.0f ? hashFloat(seed, static_cast<std::uint32_t>(y * 7919 + x))
                                          : valueNoise(x / scale, y / scale, seed);
            // n lies between 0 and 1, so the factor runs from 1 - amount to 1 + amount: 0.1 with n
            // = 0.75 gives 1.05. The cap at alpha below keeps the colour validly premultiplied.
            const float k = 1.0f + amount * (n - 0.5f) * 2.0f;
            c.r = std::min(c.r * k, c.a), c.g = std::min(c.g * k, c.a), c.b = std::min(c.b * k, c.a);
        }
}

void draw(Image& dst, const Image& src, float x, float y, float opacity) {
    const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
    for (int sy = 0; sy < src.h(); ++sy)
        for (int sx = 0; sx < src.w(); ++sx) {
            const Color c = src.at(sx, sy);
            if (c.a > 0) dst.blend(ox + sx, oy + sy, c * opacity);
        }
}

void drawScaled(Image& dst, const Image& src, float x, float y, float w, float h, float opacity) {
    if (src.w() == 0 || src.h() == 0 || w < 1 || h < 1) return;
    const Image* s = &src;
    Image shrunk;
    // Bilinear sampling reads only four pixels and would skip detail in a strong reduction, so the
    // source is first averaged down to about the target size.
    if (w < src.w() * 0.75f || h < src.h() * 0.75f) {
        shrunk = resized(src, std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h))));
        s = &shrunk;
    }
    const float sx = s->w() / w, sy = s->h() / h;
    forBox(dst, {x, y, x + w, y + h}, [&](int px, int py, float fx, float fy) {
        // Drops the margin that forBox adds; sample() repeats edge pixels and would smear them
        // outside the rectangle.
        if (fx < x || fy < y || fx > x + w || fy > y + h) return;
        const Color c = s->sample((fx - x) * sx, (fy - y) * sy);
        if (c.a > 0) dst.at(px, py) = over(dst.at(px, py), c * opacity);
    });
}

void drawMask(Image& dst, const Mask& m, float x, float y, const Paint& p, float opacity) {
    const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
    for (int my = 0; my < m.h; ++my)
        for (int mx = 0; mx < m.w; ++mx) {
            const float a = m.at(mx, my);
            const int dx = ox + mx, dy = oy + my;
            if (a <= 0 || !dst.inside(dx, dy)) continue;
            // The paint is asked in coordinates of dst, not of the mask, so gradients must be
            // placed in image space.
            dst.at(dx, dy) = over(dst.at(dx, dy), p(dx + 0.5f, dy + 0.5f) * (a * opacity));
        }
}

void drawMask(Image& dst, const Mask& m, float x, float y, Color c, float opacity) {
    drawMask(dst, m, x, y, solid(c), opacity);
}

Image resized(const Image& src, int w, int h) {
    Image out(w, h);
    if (src.w() == 0 || src.h() == 0) return out;
    const float sx = static_cast<float>(src.w()) / w, sy = static_cast<float>(src.h()) / h;
    // Bilinear only if neither side shrinks. Otherwise the loop below averages blocks, and a side
    // that grows simply repeats pixels.
    if (sx <= 1.0f && sy <= 1.0f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.at(x, y) = src.sample((x + 0.5f) * sx, (y + 0.5f) * sy);
        return out;
    }
    for (int y = 0; y < h; ++y) {
        // The source rows of this output row, at least one. Reducing 5 rows to 2 gives rows 0-1
        // and then 2-4, with none skipped or used twice.
        const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            Color acc{};
            int n = 0;
            for (int yy = y0; yy < std::min(y1, src.h()); ++yy)
                for (int xx = x0; xx < std::min(x1, src.w()); ++xx) acc = acc + src.at(xx, yy), ++n;
            out.at(x, y) = n ? acc * (1.0f / n) : Color{};
        }
    }
    return out;
}

template <typename T, typename Get, typename Set>
static void boxPass(int n, int r, Get get, Set set, std::vector<T>& tmp) {
    tmp.resize(n);
    // Copied first, because set() overwrites the values that the window still needs.
    for (int i = 0; i < n; ++i) tmp[i] = get(i);
    T acc{};
    // The divisor stays the full window at the borders, so the outside counts as empty and edges
    // fade: with r = 1 a row of ones starts with 2/3.
    const float inv = 1.0f / (2 * r + 1);
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n) acc = acc + tmp[i];
    for (int i = 0; i < n; ++i) {
        set(i, acc * inv);
        // Slides the window by one, adding the entering value and removing the leaving one, so the
        // cost does not grow with r.
        const int add = i + r + 1, sub = i - r;
        if (add < n) acc = acc + tmp[add];
        if (sub >= 0) acc = acc + tmp[sub] * -1.0f;
    }
}

void blur(Mask& m, float radius) {
    // Three box passes come close to a Gaussian. A radius of 16 gives r = 9, a window of 19
    // pixels. With the minimum of 1, even radius 0 softens a little.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < m.h; ++y)
            boxPass<float>(m.w, r, [&](int i) { return m.at(i, y); }, [&](int i, float v) { m.at(i, y) = v; }, tmp);
        for (int x = 0; x < m.w; ++x)
            boxPass<float>(m.h, r, [&](int i) { return m.at(x, i); }, [&](int i, float v) { m.at(x, i) = v; }, tmp);
    }
}

void blur(Image& img, float radius) {
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    std::vector<Color> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < img.h(); ++y)
            boxPass<Color>(img.w(), r, [&](int i) { return img.at(i, y); }, [&](int i, Color v) { img.at(i, y) = v; }, tmp);
        for (int x = 0; x < img.w(); ++x)
            boxPass<Color>(img.h(), r, [&](int i) { return img.at(x, i); }, [&](int i, Color v) { img.at(x, i) = v; }, tmp);
    }
}

// The result has the size of the input, so pad the mask first if it must grow outwards.
Mask dilate(const Mask& m, int radius) {
    Mask out(m.w, m.h);
    std::vector<std::pair<int, int>> disk;
    // The extra radius in the limit makes small disks rounder: for radius 2 the limit is 6, which
    // admits (2, 1) with 5 but not (2, 2) with 8.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius) disk.push_back({dx, dy});
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            // Takes the largest value under the disk, so soft glyph edges stay soft. At full
            // coverage the search can stop.
            float best = 0;
            for (auto [dx, dy] : disk) {
                best = std::max(best, m.get(x + dx, y + dy));
                if (best >= 1.0f) break;
            }
            out.at(x, y) = best;
        }
    return out;
}

Mask padded(const Mask& m, int pad) {
    Mask out(m.w + 2 * pad, m.h + 2 * pad);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) out.at(x + pad, y + pad) = m.at(x, y);
    return out;
}

Mask alphaOf(const Image& img) {
    Mask m(img.w(), img.h());
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) m.at(x, y) = img.at(x, y).a;
    return m;
}

// ---- noise ----------------------------------------------------------------

std::uint32_t hash32(std::uint32_t x) {
    // Each step can be undone, so different inputs never share a result. Zero stays zero.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

std::uint32_t hashString(const std::string& s) {
    std::uint32_t h = 2166136261u;
    // unsigned char gives bytes above 127 the same value whether or not char is signed, so names
    // in UTF-8 hash alike on every platform.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return hash32(h);
}

float hashFloat(std::uint32_t seed, std::uint32_t i) {
    // The upper 24 bits fit a float exactly, so dividing by 2^24 gives values from 0 to just below
    // 1, never 1 itself.
    return (hash32(i * 0x9E3779B1u ^ seed) >> 8) * (1.0f / 16777216.0f);
}

static float lattice(int x, int y, std::uint32_t seed, int period) {
    if (period > 0) {
        // Adding the period after the first modulo handles negatives: -1 with period 4 becomes 3.
        // Equal corners one period apart are what make the noise tile.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    // Cast before multiplying, as unsigned overflow wraps while signed overflow is undefined.
    return hashFloat(seed, static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u);
}

float valueNoise(float x, float y, std::uint32_t seed, int period) {
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    float tx = x - fx0, ty = y - fy0;
    // This curve is flat at 0 and 1, so neighbouring cells meet without visible creases.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const float a = lattice(x0, y0, seed, period), b = lattice(x0 + 1, y0, seed, period);
    const float c = lattice(x0, y0 + 1, seed, period), d = lattice(x0 + 1, y0 + 1, seed, period);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

float fbm(float x, float y, std::uint32_t seed, int octaves, int period) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the layers do not repeat one another.
        sum += amp * valueNoise(x, y, seed + i * 1013u, period);
        norm += amp;
        x *= 2, y *= 2, amp *= 0.5f;
        // Coordinates double per octave, so the period must too: 4 over 0..4 becomes 8 over 0..8,
        // and the tile keeps its size.
        if (period > 0) period *= 2;
    }
    // Three octaves sum to weights of 0.875; dividing by that keeps the result between 0 and 1. At
    // least one octave is needed.
    return sum / norm;
}

}  // namespace lingka::assetgen
