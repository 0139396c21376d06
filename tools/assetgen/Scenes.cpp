// Full-screen backdrops (1080 x 1920): ink-wash landscapes on rice paper, the
// wooden board, the battle ground, the start screen and the story scenes.
#include "Generators.h"
#include "Icons.h"
#include "Pen.h"

namespace lingka::assetgen {

namespace {

using namespace palette;

// Paints the game's large pictures in memory and hands them to the output under fixed paths. Work
// starts in addSceneJobs, which only queues closures; when one runs, it calls a painter such as
// mainBackground or story. The landscape painters fill in a Scene, let landscape turn it into a
// complete picture and then draw their own details on top, while the board pictures start from
// wood. Depth is nothing but drawing order, since later strokes cover earlier ones. Random
// placement uses fixed seeds, so adding or removing a draw from a stream moves everything placed
// after it.
constexpr int kW = 1080, kH = 1920;

// The defaults form a working scene by themselves, and the scene builders override only what
// differs, so changing a default shifts every scene that leaves that field alone. Positions are
// pixels with y growing downwards: a smaller ridgeTop means a higher far range.
struct Scene {
    std::uint32_t seed = 1;
    std::vector<Stop> sky;       // top to bottom
    V2 sun{780, 420};
    // Zero or less leaves out the disc and its halo, but the birds are still placed around the
    // sun's position.
    float sunR = 90;
    // The alpha acts as the disc's opacity, and the halo gets 0.35 of it, here 0.28.
    Color sunColor = hex(0xE8735A, 0.8f);
    int layers = 5;
    float ridgeTop = 700, ridgeBottom = 1500;  // base heights of the farthest and nearest ranges
    // Scaled by 0.7 for the farthest range and 1.25 for the nearest, so 260 gives 182 and 325
    // pixels.
    float amp = 260;
    Color inkFar = hex(0x9DA9A6), inkNear = hex(0x27302E);
    Color mist = hex(0xF4EFE4);
    bool pines = true, birds = true, pavilion = false, water = false;
    float grain = 0.07f;
    float vignette = 0.35f;
};

// Mixes broad hills with sharp crests. The crest term folds the noise around its middle: a sample
// of 0.5 gives 1, while 0 or 1 gives 0, and squaring narrows the tops. The caller subtracts the
// result from a base height, so larger values rise higher on screen.
float ridgeNoise(float x, std::uint32_t seed, float scale) {
    const float broad = fbm(x / scale, 0.5f, seed, 5);
    const float peaks = 1.0f - std::abs(fbm(x / (scale * 0.5f), 3.5f, seed + 77, 4) * 2 - 1);
    return 0.65f * broad + 0.35f * peaks * peaks;
}

// The point x, y is the foot of the trunk and s the height. The random stream is seeded from that
// position, so a tree keeps its shape when others are added, but changes when it is moved.
void pine(Image& img, float x, float y, float s, Color ink) {
    Pen pen{img};
    const float lean = s * 0.12f;
    const auto trunk = cubic({x, y}, {x + lean, y - s * 0.35f}, {x - lean, y - s * 0.65f}, {x + lean * 0.5f, y - s}, 12);
    pen.fill(polyline(trunk, s * 0.055f), ink);
    Rng rng(static_cast<std::uint32_t>(x * 13 + y));
    // Needle clusters: a soft crown on top and a toothed, drooping underside, like brush dabs.
    for (int i = 0; i < 5; ++i) {
        // The clusters sit on trunk points 4, 6, 8, 10 and 12, so the curve above must yield at
        // least 13 points. Lowering its step count or adding clusters would read past the end.
        const V2 at = trunk[static_cast<std::size_t>(4 + i * 2)];
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        const float w = s * (0.36f - i * 0.045f), h = s * 0.09f;
        const V2 c{at.x + side * w * 0.45f, at.y};
        std::vector<V2> pts;
        for (int k = 0; k <= 10; ++k) {
            // Angles from pi to two pi give negative sines, which is upwards here, so this half of
            // the outline runs left to right over the top.
            const float a = kPi + kPi * k / 10.0f;
            pts.push_back({c.x + std::cos(a) * w, c.y + std::sin(a) * h});
        }
        for (int k = 0; k < 9; ++k) {
            // Walks back from right to left, u going from about 0.94 to 0.06, so that the
            // underside continues the upper arc into one closed outline that does not cross
            // itself.
            const float u = 1.0f - (k + 0.5f) / 9.0f;
            const float px = c.x - w + 2 * w * u;
            pts.push_back({px, c.y + h * (k % 2 ? 0.2f : rng.range(0.7f, 1.1f))});
        }
        pen.fill(polygon(pts), ink, 0.95f);
        pen.fill(ellipse(c.x, c.y - h * 0.35f, w * 0.7f, h * 0.35f), lighten(ink, 0.18f), 0.5f);
    }
}

// The y given is the ground line and the building grows upwards from it. The lower roof sits at
// 0.5 s and the upper one at 0.95 s, with the upper storey's walls drawn in between on the first
// pass only.
void pavilionSilhouette(Image& img, float x, float y, float s, Color ink) {
    Pen pen{img};
    pen.fill(roundRect(x - s * 0.3f, y - s * 0.5f, s * 0.6f, s * 0.5f, 2), ink);
    for (int tier = 0; tier < 2; ++tier) {
        const float ty = y - s * (0.5f + tier * 0.45f);
        const float w = s * (0.75f - tier * 0.18f);
        pen.fill(polygon({{x - w, ty + s * 0.02f}, {x - w * 0.6f, ty - s * 0.16f}, {x + w * 0.6f, ty - s * 0.16f},
                          {x + w, ty + s * 0.02f}, {x + w * 0.5f, ty - s * 0.04f}, {x - w * 0.5f, ty - s * 0.04f}}),
                 ink);
        if (tier == 0) pen.fill(roundRect(x - s * 0.22f, ty - s * 0.45f, s * 0.44f, s * 0.3f, 1), ink);
    }
    pen.fill(segment({x, y - s * 1.5f}, {x, y - s * 1.25f}, s * 0.03f), ink);
}

// Two curved strokes meet at x, y, which is therefore the body; s is the reach of one wing. The
// right wing is slightly higher than the left, which keeps the bird from looking mirrored.
void bird(Image& img, float x, float y, float s, Color ink) {
    Pen pen{img};
    pen.stroke(polyline(quad({x - s, y - s * 0.2f}, {x - s * 0.4f, y - s * 0.5f}, {x, y}, 6), s * 0.12f), s * 0.12f, ink, 0.8f);
    pen.stroke(polyline(quad({x, y}, {x + s * 0.4f, y - s * 0.6f}, {x + s, y - s * 0.3f}, 6), s * 0.12f), s * 0.12f, ink, 0.8f);
}

// Works from back to front: sky, sun, birds, then each range followed by its mist, then water, and
// paper grain last. Whatever a caller draws on the returned image gets neither the grain nor the
// vignette.
Image landscape(const Scene& sc) {
    Image img(kW, kH);
    // Sky with a slow cloud tint.
    for (int y = 0; y < kH; ++y) {
        const Color base = sampleStops(sc.sky, static_cast<float>(y) / kH);
        for (int x = 0; x < kW; ++x) {
            const float n = fbm(x / 380.0f, y / 160.0f, sc.seed + 5, 4);
            img.at(x, y) = mix(base, lighten(base, 0.5f), smoothstep(0.55f, 0.8f, n) * 0.5f);
        }
    }
    Pen pen{img};
    if (sc.sunR > 0) {
        // The colour is made opaque first because its alpha is already passed in as opacity;
        // leaving it in would count it twice.
        pen.glow(circle(sc.sun.x, sc.sun.y, sc.sunR), withAlpha(sc.sunColor, 1.0f), sc.sunR * 1.6f, sc.sunColor.a * 0.35f);
        pen.fill(circle(sc.sun.x, sc.sun.y, sc.sunR), sc.sunColor);
    }
    if (sc.birds) {
        Rng rng(sc.seed + 3);
        for (int i = 0; i < 5; ++i)
            bird(img, sc.sun.x - 300 + rng.range(0, 260), sc.sun.y + rng.range(-160, 120), rng.range(8, 16), hex(kInk, 0.8f));
    }
    // One height per column, overwritten for every range. Anything that stands on a range has to
    // be placed inside the loop, while its heights are still here.
    std::vector<float> ridge(kW);
    for (int layer = 0; layer < sc.layers; ++layer) {
        // Runs from 0 for the farthest range to 1 for the nearest. A single range counts as
        // nearest, which also avoids dividing by zero. With five ranges between 620 and 1640 the
        // bases are 620, 875, 1130, 1385 and 1640.
        const float t = sc.layers == 1 ? 1.0f : static_cast<float>(layer) / (sc.layers - 1);
        const float base = lerp(sc.ridgeTop, sc.ridgeBottom, t);
        const float amp = sc.amp * lerp(0.7f, 1.25f, t);
        const float scale = lerp(520, 260, t);
        const Color ink = mix(sc.inkFar, sc.inkNear, t);
        const std::uint32_t seed = sc.seed * 31u + layer * 7919u;
        for (int x = 0; x < kW; ++x) ridge[x] = base - amp * ridgeNoise(static_cast<float>(x), seed, scale);
        const float fade = lerp(260, 520, t);
        for (int x = 0; x < kW; ++x) {
            // Starts a row early so the partly covered pixel at the crest is not missed. For a
            // ridge at 700.3, row 699 gets coverage 0, row 700 gets 0.7 and row 701 is full.
            const int y0 = std::max(0, static_cast<int>(ridge[x]) - 1);
            for (int y = y0; y < kH; ++y) {
                const float depth = y + 0.5f - ridge[x];
                const float cov = clamp01(depth + 0.5f);
                if (cov <= 0) continue;
                // Ink is densest at the ridge and washes out downwards; texture strokes run down the slopes.
                const float wash = 1.0f - smoothstep(0, fade, depth) * 0.92f;
                const float tex = 0.72f + 0.42f * fbm(x / 26.0f, y / 70.0f, seed + 1, 4);
                // Drops from 1 to 0.75 over the first ten pixels, leaving a darker line along the
                // crest. The wash above it bottoms out at 0.08, so a thin veil of ink continues
                // down to the lower edge.
                const float edge = 1.0f - smoothstep(0, 10, depth) * 0.25f;
                const float a = clamp01(wash * tex * edge) * cov;
                if (a <= 0.003f) {
                    if (depth > fade) break;
                    continue;
                }
                img.at(x, y) = over(img.at(x, y), withAlpha(ink, 1.0f) * a);
            }
        }
        // Mist lying in the valley in front of this range.
        const float fogY = base + 40;
        const float fogH = lerp(70, 120, t);
        // Three times fogH from the centre the bell curve is down to about 0.0001, far below the
        // 0.003 cut-off, so ending the band there leaves no visible seam.
        for (int y = std::max(0, static_cast<int>(fogY - 3 * fogH)); y < std::min(kH, static_cast<int>(fogY + 3 * fogH)); ++y)
            for (int x = 0; x < kW; ++x) {
                const float g = std::exp(-((y - fogY) / fogH) * ((y - fogY) / fogH));
                const float n = fbm(x / 300.0f, y / 50.0f, seed + 4, 4);
                const float a = g * smoothstep(0.3f, 0.75f, n) * 0.75f;
                if (a > 0.003f) img.at(x, y) = over(img.at(x, y), withAlpha(sc.mist, 1.0f) * a);
            }
        // Pines stand on the nearest range and are painted after its mist, so they stay crisp in
        // front of everything so far.
        if (layer == sc.layers - 1 && sc.pines) {
            Rng rng(seed);
            for (int i = 0; i < 4; ++i) {
                // Two trees land in columns 30 to 249 and two in 830 to 1049, which keeps the
                // middle open and the ridge index in range. The extra 30 pixels below sink the
                // foot into the hill.
                const int x = i < 2 ? rng.below(220) + 30 : kW - 250 + rng.below(220);
                pine(img, static_cast<float>(x), ridge[x] + 30, rng.range(140, 220), darken(ink, 0.3f));
            }
        }
        // Standing on the second nearest range, the pavilion can be partly hidden by the last one.
        // With a single range this never matches and no pavilion appears.
        if (layer == sc.layers - 2 && sc.pavilion) {
            int best = kW / 2;
            for (int x = 200; x < kW - 200; ++x)
                if (ridge[x] < ridge[best]) best = x;
            pavilionSilhouette(img, static_cast<float>(best), ridge[best] + 6, 70, ink);
        }
    }
    if (sc.water) {
        const float wy = sc.ridgeBottom + 60;
        for (int y = static_cast<int>(wy); y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Cells 90 pixels wide and 5 tall turn the noise into flat glints. Only values
                // above 0.6 show, and their strength halves towards the bottom edge.
                const float n = valueNoise(x / 90.0f, y / 5.0f, sc.seed + 11);
                const float a = 0.35f * smoothstep(0.6f, 0.9f, n) * (1 - smoothstep(wy, kH, static_cast<float>(y)) * 0.5f);
                img.at(x, y) = over(img.at(x, y), Color{1, 1, 1, 1} * a);
            }
    }
    // Rice-paper grain and a soft vignette.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Color& c = img.at(x, y);
            // The first noise is fine speckle, up to 7 percent either way by default; the second
            // has cells 3 wide and 60 tall and adds faint upright fibres of up to 2 percent.
            const float g = 1.0f + sc.grain * (fbm(x / 2.0f, y / 2.0f, sc.seed + 99, 2) - 0.5f) * 2 +
                            0.04f * (valueNoise(x / 3.0f, y / 60.0f, sc.seed + 98) - 0.5f);
            // Each axis is scaled by its own half size, so the vignette is an ellipse: the
            // distance is 1 at the middle of every side and about 1.41 in the corners.
            const float dx = (x - kW / 2.0f) / (kW / 2.0f), dy = (y - kH / 2.0f) / (kH / 2.0f);
            const float v = 1.0f - sc.vignette * smoothstep(0.55f, 1.5f, std::sqrt(dx * dx + dy * dy));
            const float k = g * v;
            // Brightening can push a channel above 1, hence the limit. Alpha is set to 1, so
            // callers receive a fully opaque picture.
            c = {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), 1.0f};
        }
    return img;
}

Scene mainScene() {
    Scene s;
    s.seed = 11;
    s.sky = {{0, hex(0xE9E1CF)}, {0.35f, hex(0xF3EDE0)}, {1, hex(0xE6DCC6)}};
    s.sun = {800, 300};
    s.sunR = 70;
    s.sunColor = hex(0xD8553C, 0.75f);
    s.ridgeTop = 620, s.ridgeBottom = 1640, s.layers = 5;
    s.pavilion = true;
    return s;
}

// Dark lacquered wood for the board, tiling when `period` > 0 (a multiple of the size).
Image wood(int w, int h, std::uint32_t seed, bool tile) {
    Image img(w, h);
    const Color dark = hex(kWoodDark), mid = hex(kWood), light = hex(0x6A4630);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            // To make left and right edges meet, each period must equal the number of noise cells
            // across the width: 8 for u * 8, 64 for u * 64, 4 for u * 4. The sine likewise needs a
            // whole number of waves, 24. Zero switches wrapping off.
            const int per = tile ? 8 : 0;
            const float warp = fbm(u * 8, v * 2, seed, 4, tile ? 8 : 0) * 6.0f;
            const float grainLine = std::sin((u * (tile ? 24 : 40) + warp) * 2 * kPi) * 0.5f + 0.5f;
            const float fine = fbm(u * 64, v * 8, seed + 3, 3, per * 8);
            const float knot = fbm(u * 4, v * 4, seed + 7, 3, per / 2);
            // The sum can range from -0.15 to 1, so it is clamped before choosing a colour.
            float t = 0.55f * grainLine + 0.3f * fine + 0.3f * (knot - 0.5f);
            t = clamp01(t);
            // Both branches give the middle tone at 0.5, so there is no step. The upper half goes
            // only 60 percent of the way to the light tone, which keeps the wood dark.
            img.at(x, y) = t < 0.5f ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5f) * 2 * 0.6f);
        }
    return img;
}

Image boardBackground() {
    Image img = wood(kW, kH, 21, false);
    Pen pen{img};
    // Lamp light pooled in the middle, dark edges.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = (x - kW / 2.0f) / kW, dy = (y - kH * 0.52f) / kH;
            // Brightens by 15 percent in the centre and falls to about 0.06 in the top corners.
            // Larger weights could make it negative there, and with it the colours.
            const float v = 1.15f - 1.1f * (dx * dx * 1.6f + dy * dy * 2.2f);
            Color& c = img.at(x, y);
            c = {std::min(c.r * v, 1.0f), std::min(c.g * v, 1.0f), std::min(c.b * v, 1.0f), 1.0f};
        }
    // Covers rows 260 to 1659, the same rows mainBackground cuts out. Moving or resizing the panel
    // means changing that cut too.
    const Shape inner = roundRect(24, 260, kW - 48, kH - 520, 18);
    pen.shade(inner, Color{0, 0, 0, 1}, 26, 0.55f);
    pen.stroke(inner, 3, hex(kGoldDark), 0.9f);
    pen.stroke(roundRect(34, 270, kW - 68, kH - 540, 12), 1.5f, hex(kGold), 0.6f);
    return img;
}

Image slotWell() {
    Image img(186, 236);
    Pen pen{img};
    // The four pixels left free on every side hold the outer rim stroke. The fill is only partly
    // opaque over an empty image, so the table shows through.
    const Shape well = roundRect(4, 4, 178, 228, 18);
    pen.fill(well, Color{0, 0, 0, 1}, 0.32f);
    pen.shade(well, Color{0, 0, 0, 1}, 12, 0.6f);
    pen.stroke(inflate(well, 1.0f), 1.4f, hex(0xC79A5A), 0.35f);
    return img;
}

Image battleBackground() {
    Scene s;
    s.seed = 31;
    s.sky = {{0, hex(0x2B1A2A)}, {0.3f, hex(0x8A3A2E)}, {0.5f, hex(0xD8834A)}, {1, hex(0x3A2420)}};
    s.sun = {540, 720};
    s.sunR = 150;
    s.sunColor = hex(0xF2B36A, 0.9f);
    s.ridgeTop = 760, s.ridgeBottom = 1100, s.layers = 4, s.amp = 300;
    s.inkFar = hex(0x6A3A36), s.inkNear = hex(0x1A1212);
    s.mist = hex(0xE8B08A);
    s.pines = false, s.birds = true;
    s.vignette = 0.6f;
    Image img = landscape(s);
    Pen pen{img};
    // A stone terrace for the duel.
    const Shape terrace = polygon({{-20, 1260}, {1100, 1260}, {1100, 1940}, {-20, 1940}});
    pen.fill(terrace, linear({0, 1260}, {0, 1920}, {{0, hex(0x5A4A44)}, {1, hex(0x201816)}}));
    for (int i = 0; i < 9; ++i) {
        // Squaring widens the gaps towards the viewer: lines fall at 1260, 1269, 1296, 1341 and so
        // on, like paving seen in perspective.
        const float y = 1260 + i * i * 9.0f;
        pen.stroke(segment({0, y}, {kW, y}, 2), 2, Color{0, 0, 0, 1}, 0.35f);
    }
    // Joints are 60 pixels apart at the far edge and 260 at the near one, so they fan out from the
    // centre; the outer ones simply leave the image.
    for (int i = -6; i <= 6; ++i) pen.stroke(segment({540.0f + i * 60, 1260}, {540.0f + i * 260, 1920}, 2), 2, Color{0, 0, 0, 1}, 0.3f);
    pen.glow(ellipse(540, 1500, 380, 120), hex(0xF2B36A), 60, 0.25f);
    pen.stroke(ellipse(540, 1500, 360, 110), 4, hex(kGold), 0.4f);
    pen.stroke(ellipse(540, 1500, 330, 96), 2, hex(kGoldLight), 0.3f);
    // Embers rising.
    Rng rng(5);
    for (int i = 0; i < 60; ++i) {
        const float x = rng.range(0, kW), y = rng.range(300, 1800), r = rng.range(1.5f, 4);
        pen.glow(circle(x, y, r), hex(0xFFB060), r * 3, 0.5f);
        pen.fill(circle(x, y, r), hex(0xFFE0A0), 0.8f);
    }
    return img;
}

Image loadingBackground() {
    Scene s;
    s.seed = 41;
    s.sky = {{0, hex(0x1E3A44)}, {0.4f, hex(0x5E8A86)}, {0.65f, hex(0xE8DCC0)}, {1, hex(0xCFC2A2)}};
    s.sun = {540, 760};
    s.sunR = 200;
    s.sunColor = hex(0xF6EBD0, 0.85f);
    s.ridgeTop = 900, s.ridgeBottom = 1650, s.layers = 6, s.amp = 300;
    s.inkFar = hex(0x7FA39A), s.inkNear = hex(0x16302A);
    s.mist = hex(0xEFF3EA);
    s.pavilion = true;
    Image img = landscape(s);
    Pen pen{img};
    Rng rng(8);
    for (int i = 0; i < 40; ++i) {
        const float x = rng.range(0, kW), y = rng.range(0, 700), r = rng.range(1, 2.5f);
        pen.glow(circle(x, y, r), Color{1, 1, 1, 1}, r * 3, 0.6f);
    }
    return img;
}

Image titleLingka() {
    Image img(820, 460);
    Pen pen{img};
    // A jade halo disc behind the characters, then the glyphs with ink stroke and gold fill.
    pen.glow(ellipse(410, 200, 300, 150), hex(kJadeLight), 90, 0.35f);
    TitleStyle st;
    st.fillTop = hex(0xFFF3C4);
    st.fillBottom = hex(0xD49A3A);
    st.strokeColor = hex(kInk);
    st.strokeWidth = 9;
    st.glowColor = hex(kJadeLight, 0.85f);
    st.glowRadius = 26;
    st.shadowColor = hex(0x000000, 0.55f);
    st.shadowOffset = {6, 10};
    drawTitle(img, "灵卡", 250, 410, 200, st);
    // Subtitle on a cinnabar seal ribbon.
    const Shape rib = roundRect(250, 372, 320, 64, 10);
    // Has to come before the ribbon fill, which then covers the shadow's middle and leaves only
    // the rim, shifted four pixels down.
    pen.glow(rib, Color{0, 0, 0, 1}, 8, 0.4f, {0, 4});
    pen.fill(rib, linear({0, 372}, {0, 436}, {{0, hex(0xD8503A)}, {1, hex(kCinnabarDark)}}));
    pen.stroke(rib, 2, hex(kGoldLight));
    // 410, 404 is the exact centre of the ribbon: 250 + 320 / 2 and 372 + 64 / 2.
    pen.text("修 仙 卡 牌", 38, 410, 404, hex(kPaper));
    return img;
}

// The index must agree with the extras in story and the descriptions in addSceneJobs. Any index
// outside 0 to 3 gets the naming scene.
Scene storyScene(int i) {
    Scene s;
    s.seed = 51 + i * 10;
    switch (i) {
        case 0:  // a village at dusk under the hills
            s.sky = {{0, hex(0x6A4A5A)}, {0.35f, hex(0xD8906A)}, {0.6f, hex(0xF0D2A8)}, {1, hex(0xC8B08A)}};
            s.sun = {300, 700}, s.sunR = 120, s.sunColor = hex(0xF07A4A, 0.9f);
            s.ridgeTop = 820, s.ridgeBottom = 1500, s.layers = 4;
            s.inkFar = hex(0x9A7A7A), s.inkNear = hex(0x2A2020);
            s.mist = hex(0xF2DCC0);
            s.water = true;
            break;
        case 1:  // a sect gate among peaks
            s.sky = {{0, hex(0xBFD8D0)}, {0.5f, hex(0xEEF2E8)}, {1, hex(0xDCE4D8)}};
            s.sun = {820, 360}, s.sunR = 80, s.sunColor = hex(0xFFFFFF, 0.8f);
            s.ridgeTop = 560, s.ridgeBottom = 1600, s.layers = 6, s.amp = 380;
            s.inkFar = hex(0x9AB8B0), s.inkNear = hex(0x1E3A32);
            s.pavilion = true;
            break;
        case 2:  // a glowing cave of spirit light
            s.sky = {{0, hex(0x0E1420)}, {0.5f, hex(0x1A2A3A)}, {1, hex(0x0A0E14)}};
            s.sun = {540, 980}, s.sunR = 70, s.sunColor = hex(0x9AF2D8, 0.95f);
            s.ridgeTop = 1250, s.ridgeBottom = 1700, s.layers = 3, s.amp = 200;
            s.inkFar = hex(0x22384A), s.inkNear = hex(0x05080C);
            s.mist = hex(0x5AB8A8);
            s.pines = false, s.birds = false;
            s.vignette = 0.7f;
            break;
        case 3:  // above the sea of clouds at night
            s.sky = {{0, hex(0x0E1430)}, {0.5f, hex(0x2E3A6A)}, {1, hex(0x8A94B8)}};
            s.sun = {720, 420}, s.sunR = 110, s.sunColor = hex(0xF4F0DA, 0.95f);
            s.ridgeTop = 1300, s.ridgeBottom = 1750, s.layers = 3, s.amp = 240;
            s.inkFar = hex(0x5A6488), s.inkNear = hex(0x141830);
            s.mist = hex(0xDADFF0);
            s.birds = false;
            break;
        default:  // naming: calm paper, red sun, faint hills
            s.sky = {{0, hex(0xF3ECDC)}, {1, hex(0xE8DCC2)}};
            s.sun = {540, 620}, s.sunR = 150, s.sunColor = hex(0xC83A24, 0.8f);
            s.ridgeTop = 1100, s.ridgeBottom = 1650, s.layers = 4, s.amp = 220;
            s.inkFar = hex(0xBDB8AA), s.inkNear = hex(0x4A4A44);
            s.birds = true, s.pines = true;
            break;
    }
    return s;
}

// A village of a few houses at the foot of the hills: tiled roofs with
// upturned eaves, and the warm light of windows at dusk.
void village(Image& img, float baseY, Color ink) {
    Pen pen{img};
    const struct {
        float x, w, h;
    } houses[] = {{300, 96, 58}, {392, 124, 70}, {520, 88, 52}, {610, 132, 76}, {740, 100, 60}, {842, 84, 50}};
    Rng rng(12);
    for (const auto& h : houses) {
        // Small random shifts keep the houses off one straight line; walls, roof and window all
        // derive from this y, so they move together.
        const float y = baseY + rng.range(-10, 14);
        const float left = h.x - h.w / 2, top = y - h.h;
        pen.fill(roundRect(left, top, h.w, h.h, 2), ink);
        const float eave = h.w * 0.22f, peak = h.h * 0.62f;
        pen.fill(polygon({{left - eave, top + 4}, {left - eave * 0.55f, top - 6}, {left + h.w * 0.18f, top - peak},
                          {left + h.w * 0.82f, top - peak}, {left + h.w + eave * 0.55f, top - 6}, {left + h.w + eave, top + 4},
                          {left + h.w, top - 2}, {left, top - 2}}),
                 darken(ink, 0.15f));
        const Shape window = roundRect(h.x - h.w * 0.18f, top + h.h * 0.28f, h.w * 0.22f, h.h * 0.32f, 2);
        pen.glow(window, hex(0xF6B25A), 16, 0.55f);
        pen.fill(window, hex(0xF8CF84));
    }
    // A thread of smoke from one chimney, bent by the evening wind.
    pen.stroke(polyline(cubic({630, baseY - 150}, {610, baseY - 230}, {680, baseY - 270}, {650, baseY - 360}, 16), 5), 5,
               hex(0xE8D8C8), 0.35f);
}

// The immortal's sword light falling from the peaks towards the village: a
// streak that thickens and brightens as it comes down, and the flash where it lands.
void swordLight(Image& img) {
    Pen pen{img};
    const V2 from{900, 180}, to{360, 1290};
    constexpr int kPieces = 28;
    for (int k = 0; k < kPieces; ++k) {
        const float t0 = k / float(kPieces), t1 = (k + 1) / float(kPieces);
        const V2 a{lerp(from.x, to.x, t0), lerp(from.y, to.y, t0)}, b{lerp(from.x, to.x, t1), lerp(from.y, to.y, t1)};
        // The square root makes the streak swell quickly at first: the opening piece already has t
        // near 0.19, and the last reaches 1. Width, halo and opacity all follow it.
        const float t = std::sqrt(t1);
        // Halos are wide enough to overlap, so every second piece is enough; the cores are drawn
        // for all pieces and share end points, leaving no gaps.
        if (k % 2 == 0) pen.glow(segment(a, b, 3 + 8 * t), hex(0x9AF2D8), 14 + 40 * t, 0.12f + 0.4f * t);
        pen.fill(segment(a, b, 1.5f + 7 * t), hex(0xE4FFF6), 0.3f + 0.7f * t);
    }
    pen.glow(circle(to.x, to.y, 16), hex(0xC8FFF0), 90, 0.7f);
    pen.fill(circle(to.x, to.y, 9), hex(0xF4FFFA));
}

Image story(int i) {
    Image img = landscape(storyScene(i));
    Pen pen{img};
    if (i == 0) village(img, 1400, hex(0x2A2020, 0.92f));
    if (i == 1) swordLight(img);
    if (i == 2) {
        // Cave mouth: dark rock arch framing the light; a pill of light floating.
        pen.fill(subtract(roundRect(-50, -50, kW + 100, kH + 100, 0), ellipse(540, 1050, 420, 700)), hex(0x06080C), 0.92f);
        Rng rng(3);
        for (int k = 0; k < 50; ++k) {
            const float x = rng.range(250, 830), y = rng.range(500, 1500), r = rng.range(1.5f, 3.5f);
            pen.glow(circle(x, y, r), hex(0x9AF2D8), r * 4, 0.6f);
        }
    }
    if (i == 3) {
        Rng rng(4);
        for (int k = 0; k < 120; ++k) {
            const float x = rng.range(0, kW), y = rng.range(0, 1100), r = rng.range(0.8f, 2.2f);
            pen.fill(circle(x, y, r), Color{1, 1, 1, 1}, rng.range(0.4f, 0.9f));
        }
        // A crane crossing the moon.
        bird(img, 650, 470, 60, hex(0x101020));
    }
    return img;
}

// The shade under a story panel's lines: ink that is densest in the middle
// band and fades out upwards, downwards and a little towards the sides.
Image storyBand() {
    constexpr int w = 1080, h = 720;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rises over the top 30 percent and falls over the last 28, so rows 216 to 518 carry
            // full strength and the outer edges fade away.
            const float v = smoothstep(0, 0.3f, y / float(h)) * (1 - smoothstep(0.72f, 1, y / float(h)));
            const float u = 1 - 0.25f * smoothstep(0.6f, 1, std::abs(x + 0.5f - w / 2.0f) / (w / 2.0f));
            const float n = 0.9f + 0.2f * fbm(x / 140.0f, y / 40.0f, 61, 3);
            // Scaling an opaque premultiplied colour sets its alpha at the same time. It peaks
            // near 0.73, so the picture behind always stays faintly visible.
            img.at(x, y) = hex(0x0E0B09) * clamp01(0.66f * v * u * n);
        }
    return img;
}

// The board's table never moves on the main screen, so it is painted into the
// backdrop: one full-screen image to decode and keep instead of two. Its part
// from 20,260 (1040x1400) goes to 20,300, under the board area; it is opaque.
Image mainBackground() {
    Image img = landscape(mainScene());
    const Image table = boardBackground();
    // The same x offset serves source and target, so the table moves only down, by 40 pixels. The
    // numbers are repeated in the description in addSceneJobs and must stay in step with it.
    constexpr int x0 = 20, y0 = 300, fromY = 260, w = 1040, h = 1400;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x0 + x, y0 + y) = table.at(x0 + x, fromY + y);
    return img;
}

}  // namespace

// Nothing is painted here. The queued closures hold a reference to out, so it has to outlive them.
void addSceneJobs(Jobs& jobs, Output& out) {
    jobs.push_back([&out] {
        out.image("Textures/Backgrounds/bg_main.qoi", mainBackground(), "screen",
                  "main screen backdrop behind HUD and board: ink mountains on rice paper, the dark-wood card table "
                  "with its gold-trimmed panel at 20,300,1040,1400");
    });
    jobs.push_back([&out] {
        out.image("Textures/Backgrounds/board_tile.qoi", wood(512, 512, 22, true), "screen",
                "seamless dark-wood tile for a scrolling board wider than the screen");
        out.image("Textures/Backgrounds/slot_well.qoi", slotWell(), "board",
                "carved slot under a card; 186x236, place at card -8,-8");
    });
    jobs.push_back([&out] {
        out.image("Textures/Backgrounds/bg_battle.qoi", battleBackground(), "screen",
                "battle backdrop: dusk sky, stone terrace; duel ring centred at 540,1500");
    });
    jobs.push_back([&out] {
        out.image("Textures/Backgrounds/bg_loading.qoi", loadingBackground(), "screen",
                "start / loading screen backdrop; title goes at about 540,560");
        out.image("Textures/Backgrounds/title_lingka.qoi", titleLingka(), "screen",
                "game title 灵卡 with subtitle; 820x460, centre it horizontally");
    });
    jobs.push_back([&out] {
        out.image("Textures/Story/story_band.qoi", storyBand(), "story",
                "1080x720 soft ink shade under a story panel's lines (light text #F3E6C4 on it)");
    });
    for (int i = 0; i < 5; ++i)
        jobs.push_back([&out, i] {
            const char* what[] = {"village with lit windows at dusk", "sect gate among peaks, a sword light falling",
                                  "cave of spirit light", "above the clouds at night", "naming backdrop"};
            out.image("Textures/Story/story_" + std::to_string(i) + ".qoi", story(i), "story",
                    std::string("intro story background ") + std::to_string(i) + ": " + what[i]);
        });
}

}  // namespace lingka::assetgen
