// The interface kit: popup panel (9-slice), ribbons, buttons, sliders, bars, tabs,
// bubbles, toggles, marks, small icons and glow sprites.
#include <array>

#include "Generators.h"
#include "Icons.h"
#include "Pen.h"

namespace lingka::assetgen {

namespace {

using namespace palette;

// Builds the margin text that opens many asset notes: left, top, right, bottom, in pixels.
// slices(90, 0, 90, 0) gives "9slice=90,0,90,0", and callers append "; " and their own words. The
// margins must be kept in step with the drawing they describe.
std::string slices(int l, int t, int r, int b) {
    return "9slice=" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
}

// Returns a paint that computes its colour from the pixel position. base and seed are captured by
// value, so the paint stays valid after this call, and the same seed gives the same sheet.
Paint paper(std::uint32_t seed) {
    const Color base = hex(kPaper);
    return [=](float x, float y) {
        // Two patterns vary the brightness: soft blotches about 18 px across, and fine fibres
        // stretched 15 times longer in y than in x. seed + 1 keeps the fibres from following the
        // blotches. k can pass 1, hence the clamp on each channel below.
        const float k = 0.93f + 0.1f * fbm(x / 18, y / 18, seed, 3) + 0.03f * valueNoise(x / 2, y / 30, seed + 1);
        return Color{std::min(base.r * k, 1.0f), std::min(base.g * k, 1.0f), std::min(base.b * k, 1.0f), 1.0f};
    };
}

// Paints from back to front: shadow, wooden frame, gold line, paper face, corner curls. With 72 px
// slices the middle 112 px of the 256 stretch, so ornaments with a fixed shape have to stay in the
// corners.
Image popupFrame() {
    Image img(256, 256);
    Pen pen{img};
    const Shape outer = roundRect(8, 8, 240, 240, 28);
    pen.glow(outer, Color{0, 0, 0, 1}, 8, 0.45f, {0, 3});
    pen.fill(outer, linear({0, 0}, {0, 256}, {{0, hex(0x5A3A26)}, {1, hex(0x2E1C12)}}));
    pen.bevel(outer, 6, 1.2f);
    pen.stroke(outer, 2, hex(kInk));
    pen.stroke(roundRect(15, 15, 226, 226, 22), 2.2f, hex(kGold));
    const Shape face = roundRect(22, 22, 212, 212, 18);
    pen.fill(face, paper(3));
    pen.shade(face, hex(0x6A4A2A), 18, 0.45f);
    pen.stroke(face, 1.2f, hex(kGoldDark), 0.8f);
    // Cloud curls in the corners, kept inside the 72 px slices.
    for (auto [x, y, sx, sy] : {std::array<float, 4>{30, 30, 1, 1}, {226, 30, -1, 1}, {30, 226, 1, -1}, {226, 226, -1, -1}}) {
        // sx and sy point from the corner towards the centre, so one curve serves all four. At the
        // top right (226, 30, -1, 1) it runs from (226, 60) to (196, 30). Both control points sit
        // on the corner itself and pull the bend into it.
        const auto c1 = cubic({x, y + sy * 30}, {x, y}, {x, y}, {x + sx * 30, y});
        pen.stroke(polyline(c1, 2), 2, hex(kGoldDark), 0.7f);
        pen.stroke(circle(x + sx * 10, y + sy * 10, 5), 1.6f, hex(kGoldDark), 0.7f);
    }
    return img;
}

// Draws a band with a notched tail showing at each end. The sizes follow from m: at 520x110 it is
// 30.8, the band spans y 4 to 79.2 and the tails reach x 61.6 from either side, inside the 90 px
// slices that the callers declare.
Image ribbon(Color c, int w, int h) {
    Image img(w, h);
    Pen pen{img};
    const float m = h * 0.28f;
    // Folded tails behind, then the band.
    for (float side : {-1.0f, 1.0f}) {
        // x0 is the outer end of the tail and x1 the inner one. The inner end lies beyond the
        // band's edge, 61.6 against 37 on the left at h 110, so the band painted later hides the
        // join.
        const float x0 = side < 0 ? 0 : w, x1 = side < 0 ? m * 2 : w - m * 2;
        // The fifth point cuts the notch. Subtracting side * m * 0.9 moves it inwards at both
        // ends: to x 27.7 on the left and 492.3 on the right for a 520 px ribbon.
        pen.fill(polygon({{x0, m}, {x1, m}, {x1, h - 4.0f}, {x0, h - 4.0f}, {x0 - side * m * 0.9f, (m + h) / 2}}),
                 darken(c, 0.4f));
        pen.stroke(polygon({{x0, m}, {x1, m}, {x1, h - 4.0f}, {x0, h - 4.0f}, {x0 - side * m * 0.9f, (m + h) / 2}}), 1.4f,
                   hex(kInk), 0.7f);
    }
    const Shape band = roundRect(m * 1.2f, 4, w - m * 2.4f, h - m - 4, 6);
    pen.glow(band, Color{0, 0, 0, 1}, 6, 0.4f, {0, 3});
    pen.fill(band, linear({0, 4}, {0, h - m}, {{0, lighten(c, 0.2f)}, {1, darken(c, 0.25f)}}));
    pen.bevel(band, 4, 1.0f);
    pen.stroke(band, 1.6f, hex(kInk), 0.8f);
    // The gold line sits 5 px inside the band on all four sides, so its numbers repeat the band's
    // with 5 added to the position and 10 taken off the size.
    pen.stroke(roundRect(m * 1.2f + 5, 9, w - m * 2.4f - 10, h - m - 14, 4), 1.4f, hex(kGoldLight), 0.85f);
    return img;
}

enum class BtnState { Normal, Pressed, Disabled };

// Draws one button in one state. Pressing moves the face down 3 px, drops the lip below it,
// darkens the colour and flattens the bevel; the image size stays the same, so states can be
// swapped without moving the layout.
Image button(bool primary, BtnState st, int w = 320, int h = 112) {
    Image img(w, h);
    Pen pen{img};
    const float press = st == BtnState::Pressed ? 3.0f : 0.0f;
    Color base = primary ? hex(kJade) : hex(kParchment);
    // Blending with grey, instead of replacing the base, keeps a trace of jade or parchment in a
    // disabled button.
    if (st == BtnState::Disabled) base = mix(hex(0x8A8A86), base, 0.25f);
    if (st == BtnState::Pressed) base = darken(base, 0.12f);
    const Shape body = roundRect(8, 6 + press, w - 16.0f, h - 18.0f, 22);
    // The lip is the face's shape placed 6 px lower and painted first. At h 112 the lip covers y
    // 12 to 106 and the face y 6 to 100, so a 6 px edge shows below. Painted after the face, it
    // would cover it.
    if (st != BtnState::Pressed) pen.fill(roundRect(8, 12, w - 16.0f, h - 18.0f, 22), darken(base, 0.5f));
    pen.glow(body, Color{0, 0, 0, 1}, 6, 0.3f, {0, 3});
    // The gradient ends on the face's own top and bottom, 6 and 100 at h 112, or 9 and 103 when
    // pressed, so the shading travels with the face.
    pen.fill(body, linear({0, 6 + press}, {0, h - 12 + press}, {{0, lighten(base, 0.28f)}, {0.5f, base}, {1, darken(base, 0.2f)}}));
    if (primary) pen.fill(body, [](float x, float y) { return Color{1, 1, 1, 1} * (0.06f * fbm(x / 14, y / 14, 7, 3)); });
    pen.bevel(body, 6, st == BtnState::Pressed ? 0.4f : 1.1f);
    pen.stroke(body, 2, hex(kInk), 0.85f);
    pen.stroke(roundRect(14, 12 + press, w - 28.0f, h - 30.0f, 16), 1.5f,
               st == BtnState::Disabled ? hex(0xB0B0A8) : hex(kGoldLight), 0.85f);
    return img;
}

Image closeButton(bool pressed) {
    Image img(96, 96);
    Pen pen{img};
    // Added to the y of the disc, its gradient, the ring and the cross alike, so a pressed button
    // moves as one piece. A part without it would slip 2 px against the others.
    const float p = pressed ? 2 : 0;
    const Shape disc = circle(48, 46 + p, 38);
    pen.glow(disc, Color{0, 0, 0, 1}, 6, 0.4f, {0, 3});
    pen.fill(disc, radial({40, 36 + p}, 50, {{0, hex(0xE0604A)}, {1, hex(kCinnabarDark)}}));
    pen.bevel(disc, 6, pressed ? 0.4f : 1.1f);
    pen.stroke(disc, 2, hex(kInk));
    pen.stroke(ring(48, 46 + p, 32, 1.5f), 1.5f, hex(kGoldLight), 0.9f);
    // The two strokes cross at (48, 46 + p), the centre of the disc.
    pen.fill(segment({34, 32 + p}, {62, 60 + p}, 7), hex(kPaper));
    pen.fill(segment({62, 32 + p}, {34, 60 + p}, 7), hex(kPaper));
    return img;
}

// Draws either the trough of a bar or its filling, at the same image size, so that one can be laid
// over the other. The callers' slices are half the shorter side, 18 for a 36 px bar, which keeps
// the round ends out of the stretched part.
Image bar(int w, int h, Color c, bool back) {
    Image img(w, h);
    Pen pen{img};
    const float r = h / 2.0f;
    const Shape s = roundRect(1, 1, w - 2.0f, h - 2.0f, r - 1);
    // The trough has fixed colours and returns early, so c is ignored and callers pass {}.
    if (back) {
        pen.fill(s, linear({0, 0}, {0, static_cast<float>(h)}, {{0, hex(0x1E1410)}, {1, hex(0x3A2A20)}}));
        pen.shade(s, Color{0, 0, 0, 1}, h * 0.4f, 0.6f);
        pen.stroke(s, 1.6f, hex(kGoldDark));
        return img;
    }
    // The filling is inset 3 px where the trough is inset 1, so a rim of the trough stays visible
    // around it.
    const Shape f = roundRect(3, 3, w - 6.0f, h - 6.0f, r - 3);
    pen.fill(f, linear({0, 3}, {0, h - 3.0f}, {{0, lighten(c, 0.45f)}, {0.45f, c}, {1, darken(c, 0.3f)}}));
    pen.fill(roundRect(8, 5, w - 16.0f, h * 0.28f, h * 0.14f), Color{1, 1, 1, 1}, 0.35f);
    return img;
}

Image knob() {
    Image img(64, 64);
    Pen pen{img};
    const Shape d = circle(32, 31, 24);
    pen.glow(d, Color{0, 0, 0, 1}, 6, 0.45f, {0, 3});
    // The gradient starts at (26, 24), up and left of the disc's centre at (32, 31), which makes
    // the knob look lit from that side. The jade bead below repeats the shift on a smaller scale.
    pen.fill(d, radial({26, 24}, 34, {{0, hex(kGoldLight)}, {0.6f, hex(kGold)}, {1, hex(kGoldDark)}}));
    pen.bevel(d, 5, 1.1f);
    pen.stroke(d, 2, hex(kInk));
    pen.fill(circle(32, 31, 9), radial({29, 28}, 12, {{0, hex(kJadeLight)}, {1, hex(kJadeDark)}}));
    pen.stroke(circle(32, 31, 9), 1.2f, hex(kInk), 0.8f);
    return img;
}

Image tab(bool active) {
    Image img(220, 84);
    Pen pen{img};
    const Color c = active ? hex(kCinnabar) : hex(0x8A7A62);
    const Shape s = roundRect(4, 6, 212, 90, 20);  // bottom runs off the image: a tab
    pen.glow(s, Color{0, 0, 0, 1}, 5, 0.3f, {0, 2});
    pen.fill(s, linear({0, 6}, {0, 84}, {{0, lighten(c, 0.25f)}, {1, darken(c, 0.2f)}}));
    pen.bevel(s, 5, 1.0f);
    pen.stroke(s, 2, hex(kInk), 0.85f);
    // This line ends at y 93, also past the 84 px image, so it stays open at the bottom like the
    // tab itself.
    pen.stroke(roundRect(11, 13, 198, 80, 14), 1.4f, active ? hex(kGoldLight) : hex(0xC8B898), 0.8f);
    return img;
}

// Both kinds share the outline and shadow and differ in the sign at the left. The warning's square
// ends at x 72 and the notice's disc at x 66; the asset notes start the text at 88 and 80 to clear
// them.
Image bubble(bool warning) {
    Image img(720, 104);
    Pen pen{img};
    const Shape s = roundRect(8, 8, 704, 84, 42);
    pen.glow(s, Color{0, 0, 0, 1}, 8, 0.35f, {0, 3});
    if (warning) {
        pen.fill(s, linear({0, 8}, {0, 92}, {{0, hex(0xFBEDE6)}, {1, hex(0xF0D4C8)}}));
        pen.stroke(s, 3, hex(kCinnabar));
        pen.fill(roundRect(24, 26, 48, 48, 8), hex(kCinnabar));
        pen.text("!", 36, 48, 50, hex(kPaper));
    } else {
        pen.fill(s, paper(9));
        pen.stroke(s, 2.5f, hex(kGoldDark));
        pen.fill(circle(48, 50, 18), hex(kJade));
        pen.stroke(circle(48, 50, 18), 1.5f, hex(kInk), 0.8f);
    }
    // The radius is half the height, as on the outer shape (36 of 72, 42 of 84), so the two
    // outlines stay parallel around the ends.
    pen.stroke(roundRect(14, 14, 692, 72, 36), 1.2f, warning ? hex(0xE89A8A) : hex(kGoldLight), 0.9f);
    return img;
}

Image toggle(bool on) {
    Image img(120, 64);
    Pen pen{img};
    const Shape track = roundRect(4, 10, 112, 44, 22);
    pen.fill(track, on ? linear({0, 10}, {0, 54}, {{0, hex(kJadeDark)}, {1, hex(kJade)}})
                       : linear({0, 10}, {0, 54}, {{0, hex(0x4A3E34)}, {1, hex(0x7A6A5A)}}));
    // Shading the inner edge over a gradient that is darker at the top makes the track look sunk,
    // so the knob seems to lie on it.
    pen.shade(track, Color{0, 0, 0, 1}, 10, 0.5f);
    pen.stroke(track, 1.8f, hex(kGoldDark));
    // The two positions mirror each other about the middle, x 60. With radius 22 the knob spans 64
    // to 108 or 12 to 56, which leaves 8 px to the end of the track either way.
    const float x = on ? 86 : 34;
    const Shape k = circle(x, 32, 22);
    pen.glow(k, Color{0, 0, 0, 1}, 5, 0.4f, {0, 2});
    pen.fill(k, radial({x - 6, 24}, 30, {{0, hex(0xFFF8E8)}, {1, hex(kParchmentDark)}}));
    pen.bevel(k, 4, 1.0f);
    pen.stroke(k, 1.6f, hex(kInk), 0.8f);
    return img;
}

Image inputBox() {
    Image img(600, 96);
    Pen pen{img};
    const Shape s = roundRect(4, 4, 592, 88, 18);
    pen.fill(s, hex(0xFBF6EA));
    // The darkened inner edge makes the field look recessed. Its rounded corners end 22 px from
    // the image edge, inside the 24 px slices.
    pen.shade(s, hex(0x6A4A2A), 10, 0.4f);
    pen.stroke(s, 2, hex(kGoldDark));
    return img;
}

Image claimedMark() {
    Image img(112, 112);
    Pen pen{img};
    const Shape seal = ring(56, 56, 44, 6);
    const Color red = hex(kCinnabar, 0.9f);
    pen.fill(seal, red);
    pen.stroke(ring(56, 56, 36, 1), 1.5f, red);
    pen.fill(polyline({{32, 58}, {50, 76}, {84, 36}}, 10), red);
    // Worn stamp: knock holes in the ink.
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            // Noise below 0.38 wears the ink away: at 0.3 or less the pixel is cleared, at 0.34
            // half of it remains, and from 0.38 up it is untouched. The loop edits finished
            // pixels, so the drawing has to come first. The fixed seed keeps the holes in place.
            const float n = fbm(x / 5.0f, y / 5.0f, 17, 3);
            if (n < 0.38f) img.at(x, y) = img.at(x, y) * smoothstep(0.3f, 0.38f, n);
        }
    return img;
}

Image lockIcon() {
    Image img(64, 64);
    Pen pen{img};
    // Cutting the ring at y 28 leaves the upper arch of the shackle. The two segments below
    // continue it at x 19 and 45, which is 32 minus and plus the ring's radius of 13.
    pen.stroke(intersect(ring(32, 26, 13, 6), roundRect(0, 0, 64, 28, 0)), 1.6f, hex(kInk));
    pen.fill(intersect(ring(32, 26, 13, 6), roundRect(0, 0, 64, 28, 0)), linear({0, 10}, {0, 30}, {{0, hex(0xD8D8D0)}, {1, hex(0x8A8A84)}}));
    pen.fill(segment({19, 24}, {19, 30}, 6), hex(0x9A9A94));
    pen.fill(segment({45, 24}, {45, 30}, 6), hex(0x9A9A94));
    // Painted after the shackle, whose legs reach y 30, so the body's top edge at 28 covers their
    // ends.
    const Shape b = roundRect(12, 28, 40, 30, 6);
    pen.body(b, hex(kGold), 1.8f);
    pen.fill(circle(32, 40, 4), hex(kInk));
    pen.fill(roundRect(30, 40, 4, 10, 1), hex(kInk));
    return img;
}

Image sparkSprite() {
    Image img(64, 64);
    Pen pen{img};
    pen.glow(circle(32, 32, 4), Color{1, 1, 1, 1}, 26, 0.6f);
    pen.fill(star(32, 32, 28, 4, 4), Color{1, 1, 1, 1});
    // The second star is turned by 45 degrees and half as long, so its points fall between those
    // of the first.
    pen.fill(star(32, 32, 14, 3, 4, kPi / 4), Color{1, 1, 1, 1}, 0.7f);
    return img;
}

Image glowSprite() {
    Image img(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Distance is taken from the pixel's centre and divided by the half size, so the
            // sprite is symmetric: about 0 in the middle and 1 at the edge midpoints.
            const float d = std::hypot(x + 0.5f - 64, y + 0.5f - 64) / 64;
            // In the corners d passes 1, and without the clamp pow would get a negative base and
            // return NaN. Halfway out, at d 0.5, the glow is down to about 0.22.
            const float a = std::pow(clamp01(1 - d), 2.2f);
            img.at(x, y) = Color{1, 1, 1, 1} * a;
        }
    return img;
}

Image trailSprite() {
    Image img(160, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 160; ++x) {
            // Dividing by 159, the last column, makes t exactly 1 at the head and 0 at the tail,
            // where the trail vanishes.
            const float t = x / 159.0f;  // head on the right
            // The half width grows from 2 at the tail to 14 at the head. It is never 0, so the
            // division below is sound, and at 14 it stops short of the top and bottom rows, which
            // lie 15.5 from the axis.
            const float w = 2 + 12 * t;
            const float d = std::abs(y + 0.5f - 16) / w;
            const float a = std::pow(t, 1.6f) * std::pow(clamp01(1 - d), 1.5f);
            img.at(x, y) = Color{1, 1, 1, 1} * a;
        }
    return img;
}

Image hudPanel() {
    Image img(1080, 240);
    Pen pen{img};
    // A strip 196 px deep with a middle part that drops to 226. The two gold lines below trace the
    // same lower edge 4 and 12 px higher, so a change to these corners has to be carried into
    // both.
    const Shape s = polygon({{0, 0}, {1080, 0}, {1080, 196}, {760, 196}, {720, 226}, {360, 226}, {320, 196}, {0, 196}});
    pen.glow(s, Color{0, 0, 0, 1}, 12, 0.5f, {0, 4});
    pen.fill(s, linear({0, 0}, {0, 226}, {{0, hex(0x2A1A12, 0.96f)}, {1, hex(0x4A2F20, 0.96f)}}));
    // The colour is black, so the noise can act through alpha alone: it darkens the gradient in
    // patches by at most a small amount and leaves its hue.
    pen.fill(s, [](float x, float y) { return Color{0, 0, 0, 1} * (0.15f * fbm(x / 12, y / 12, 4, 3)); });
    pen.stroke(polyline({{0, 192}, {322, 192}, {362, 222}, {718, 222}, {758, 192}, {1080, 192}}, 3), 3, hex(kGold));
    pen.stroke(polyline({{0, 184}, {326, 184}, {366, 214}, {714, 214}, {754, 184}, {1080, 184}}, 1.2f), 1.2f, hex(kGoldLight), 0.6f);
    for (int i = 0; i < 14; ++i) {
        // The 14 curls are 76 px apart, from x 40 to 1028, which spreads them over the 1080 px
        // strip.
        const float x = 40.0f + i * 76;
        pen.stroke(polyline(cubic({x - 18, 30}, {x - 18, 12}, {x + 4, 12}, {x + 2, 24}), 1.6f), 1.6f, hex(kGoldDark), 0.35f);
    }
    return img;
}

Image levelPlaque() {
    Image img(300, 96);
    Pen pen{img};
    const Shape s = roundRect(6, 6, 288, 80, 16);
    pen.glow(s, Color{0, 0, 0, 1}, 6, 0.4f, {0, 3});
    pen.fill(s, linear({0, 6}, {0, 86}, {{0, hex(0x2F7D62)}, {1, hex(0x174A3A)}}));
    pen.bevel(s, 5, 1.0f);
    pen.stroke(s, 2, hex(kInk));
    // Set 6 px inside the plaque, with the radius cut from 16 to 11 so that the corners stay
    // nearly parallel.
    pen.stroke(roundRect(12, 12, 276, 68, 11), 1.6f, hex(kGoldLight));
    return img;
}

// Picks a drawing by name on a shared 64x64 canvas. A name that matches no branch gets the canvas
// back with nothing drawn on it and no error, so the list in addUiJobs and these branches must
// agree.
Image smallIcon(const std::string& kind) {
    Image img(64, 64);
    Pen pen{img};
    if (kind == "energy") {
        const Shape drop = polygon(cubic({32, 4}, {20, 24}, {10, 34}, {12, 44}));
        // The outline is three curves joined end to end: down the left side to (12, 44), round the
        // bottom to (52, 44), and up the right side to the tip.
        std::vector<V2> pts = cubic({32, 4}, {22, 22}, {10, 32}, {12, 44});
        append(pts, cubic({12, 44}, {14, 64}, {50, 64}, {52, 44}));
        append(pts, cubic({52, 44}, {54, 32}, {42, 22}, {32, 4}));
        // The last curve ends at (32, 4), where the first began. The polygon closes itself, so the
        // repeated point is dropped.
        pts.pop_back();
        const Shape d = polygon(pts);
        pen.glow(d, hex(kAzure), 6, 0.5f);
        pen.body(d, radial({26, 34}, 34, {{0, hex(0xCFEAFF)}, {1, hex(kAzure)}}), 1.6f, false);
        pen.text("灵", 20, 32, 42, hex(kPaper));
    } else if (kind == "exp") {
        pen.glow(circle(32, 32, 18), hex(kGoldLight), 10, 0.6f);
        pen.body(circle(32, 32, 20), radial({26, 26}, 28, {{0, hex(0xFFF6D0)}, {1, hex(kGold)}}), 1.6f, false);
        pen.stroke(polyline(cubic({18, 36}, {26, 18}, {38, 46}, {46, 28}), 2), 2, hex(kGoldDark));
    } else if (kind == "settings") {
        // The eight-pointed star supplies the teeth. The circle of radius 21 fills the valleys,
        // which reach in to 20, so the rim between teeth is round; the hole is cut last.
        const Shape gear = subtract(unite(star(32, 32, 26, 20, 8), circle(32, 32, 21)), circle(32, 32, 8));
        pen.body(gear, linear({0, 6}, {0, 58}, {{0, hex(kGoldLight)}, {1, hex(kGoldDark)}}), 1.8f);
    } else if (kind == "dice") {
        const Shape d = roundRect(10, 10, 44, 44, 9);
        pen.body(d, hex(0xFBF6EA), 1.8f);
        for (V2 p : {V2{22, 22}, V2{42, 42}, V2{32, 32}, V2{42, 22}, V2{22, 42}}) pen.fill(circle(p.x, p.y, 4), hex(kCinnabar));
    } else if (kind == "back") {
        pen.body(circle(32, 32, 26), hex(kJade), 1.8f);
        pen.fill(polyline({{38, 18}, {24, 32}, {38, 46}}, 6), hex(kPaper));
    } else if (kind == "report") {
        pen.body(roundRect(14, 10, 36, 44, 3), hex(kPaper), 1.6f);
        for (int i = 0; i < 4; ++i) pen.stroke(segment({20, 20.0f + i * 8}, {44, 20.0f + i * 8}, 1.5f), 1.5f, hex(kInkSoft));
        // The two rollers are painted over the sheet and hide its top and bottom edges. The four
        // text lines, at y 20, 28, 36 and 44, fit between them.
        pen.body(roundRect(10, 6, 44, 8, 4), hex(kCinnabar), 1.4f, false);
        pen.body(roundRect(10, 50, 44, 8, 4), hex(kCinnabar), 1.4f, false);
    } else if (kind == "arrow_left" || kind == "arrow_right") {
        // s mirrors the arrow about x 32. To the right, the tail is at x 16, the notch at 24 and
        // the tip at 50; to the left they are at 48, 40 and 14.
        const float s = kind == "arrow_left" ? -1.0f : 1.0f;
        pen.body(polygon({{32 - s * 16, 10}, {32 + s * 18, 32}, {32 - s * 16, 54}, {32 - s * 8, 32}}), hex(kGold), 1.8f);
    } else if (kind == "exit") {
        pen.body(roundRect(12, 8, 30, 48, 3), hex(0x7A4A2A), 1.6f);
        pen.fill(circle(36, 34, 2.5f), hex(kGold));
        pen.fill(polyline({{40, 32}, {56, 32}}, 5), hex(kCinnabar));
        pen.fill(polygon({{56, 24}, {62, 32}, {56, 40}}), hex(kCinnabar));
    }
    return img;
}

Image divider() {
    Image img(600, 24);
    Pen pen{img};
    // A thin rhombus: 6 px thick in the middle and tapering to a point at x 20 and 580. The red
    // diamond covers its thickest part.
    pen.fill(polygon({{20, 12}, {300, 9}, {580, 12}, {300, 15}}), hex(kGold));
    pen.fill(polygon({{300, 2}, {310, 12}, {300, 22}, {290, 12}}), hex(kCinnabar));
    pen.stroke(polygon({{300, 2}, {310, 12}, {300, 22}, {290, 12}}), 1.2f, hex(kGoldDark));
    return img;
}

}  // namespace

// Splits the kit into four jobs, each drawing and writing a group of related images when it is
// run. They hold out by reference, so it must outlive them. The last argument of each call is the
// note for whoever places the image, and its numbers repeat sizes from the drawing functions
// above.
void addUiJobs(Jobs& jobs, Output& out) {
    jobs.push_back([&out] {
        out.image("Textures/UI/popup_frame.qoi", popupFrame(), "ui",
                slices(72, 72, 72, 72) + "; every popup's panel; content inside 26 px of the edge");
        out.image("Textures/UI/popup_title.qoi", ribbon(hex(kCinnabar), 520, 110), "ui",
                slices(90, 0, 90, 0) + "; title ribbon on top of a popup; text centre at y 38, colour #F4ECDA");
        out.image("Textures/UI/ribbon_jade.qoi", ribbon(hex(kJade), 520, 110), "ui", slices(90, 0, 90, 0) + "; jade ribbon for headings");
        out.image("Textures/UI/divider.qoi", divider(), "ui", "ornamental rule between sections");
        out.image("Textures/UI/hud_panel.qoi", hudPanel(), "hud", "top HUD strip 1080x240: level, experience, energy, stones, clock");
        out.image("Textures/UI/level_plaque.qoi", levelPlaque(), "hud", slices(24, 24, 24, 24) + "; level title plaque, text #F3E6C4");
    });
    jobs.push_back([&out] {
        const std::pair<BtnState, const char*> states[] = {
            {BtnState::Normal, "normal"}, {BtnState::Pressed, "pressed"}, {BtnState::Disabled, "disabled"}};
        // Each state yields two files, so the loop writes six. name becomes part of the file name,
        // so renaming a state renames its textures. The bottom slice of 44 px starts at y 68,
        // above the lower corners and the lip.
        for (auto [st, name] : states) {
            out.image(std::string("Textures/UI/btn_primary_") + name + ".qoi", button(true, st), "ui",
                    slices(40, 40, 40, 44) + "; jade primary button, label #F4ECDA");
            out.image(std::string("Textures/UI/btn_secondary_") + name + ".qoi", button(false, st), "ui",
                    slices(40, 40, 40, 44) + "; parchment secondary button, label #3A2414");
        }
        out.image("Textures/UI/btn_close.qoi", closeButton(false), "ui", "popup close button");
        out.image("Textures/UI/btn_close_pressed.qoi", closeButton(true), "ui", "popup close button, pressed");
        out.image("Textures/UI/tab_active.qoi", tab(true), "ui", slices(30, 30, 30, 10) + "; selected tab, label #F4ECDA");
        out.image("Textures/UI/tab_inactive.qoi", tab(false), "ui", slices(30, 30, 30, 10) + "; other tabs, label #E8D9B5");
        out.image("Textures/UI/toggle_on.qoi", toggle(true), "ui", "switch, on");
        out.image("Textures/UI/toggle_off.qoi", toggle(false), "ui", "switch, off");
        out.image("Textures/UI/input_box.qoi", inputBox(), "ui", slices(24, 24, 24, 24) + "; text field (name, gift code)");
    });
    jobs.push_back([&out] {
        // Each trough and its filling must be given the same size, here 480x28, or the inset of
        // the filling no longer matches.
        out.image("Textures/UI/slider_track.qoi", bar(480, 28, {}, true), "ui", slices(14, 14, 14, 14) + "; volume slider track");
        out.image("Textures/UI/slider_fill.qoi", bar(480, 28, hex(kJade), false), "ui", slices(14, 14, 14, 14) + "; slider fill");
        out.image("Textures/UI/slider_knob.qoi", knob(), "ui", "slider knob, centre on the value");
        out.image("Textures/UI/progress_back.qoi", bar(400, 36, {}, true), "ui", slices(18, 18, 18, 18) + "; any progress bar's back");
        out.image("Textures/UI/progress_fill.qoi", bar(400, 36, hex(kJade), false), "ui", slices(18, 18, 18, 18) + "; jade fill (cultivation, furnace)");
        out.image("Textures/UI/bar_fill_energy.qoi", bar(400, 36, hex(kAzure), false), "hud", slices(18, 18, 18, 18) + "; energy fill");
        out.image("Textures/UI/bar_fill_exp.qoi", bar(400, 36, hex(kGold), false), "hud", slices(18, 18, 18, 18) + "; experience fill");
        out.image("Textures/UI/bar_fill_health.qoi", bar(400, 36, hex(0xD0402A), false), "ui", slices(18, 18, 18, 18) + "; health bar fill (battle)");
        out.image("Textures/UI/loading_back.qoi", bar(760, 40, {}, true), "ui", slices(20, 20, 20, 20) + "; start-screen loading bar back");
        out.image("Textures/UI/loading_fill.qoi", bar(760, 40, hex(kGold), false), "ui", slices(20, 20, 20, 20) + "; loading bar fill");
        out.image("Textures/UI/scroll_track.qoi", bar(16, 160, {}, true), "ui", slices(8, 8, 8, 8) + "; scroll bar track");
        out.image("Textures/UI/scroll_thumb.qoi", bar(16, 80, hex(kGold), false), "ui", slices(8, 8, 8, 8) + "; scroll bar thumb");
    });
    jobs.push_back([&out] {
        out.image("Textures/UI/bubble_warning.qoi", bubble(true), "ui", slices(52, 40, 52, 40) + "; warning message (red text #C23B22), text from x 88");
        out.image("Textures/UI/bubble_plain.qoi", bubble(false), "ui", slices(52, 40, 52, 40) + "; notice message (black text #1E1A17), text from x 80");
        out.image("Textures/UI/mark_claimed.qoi", claimedMark(), "ui", "claimed / signed stamp over a reward row");
        out.image("Textures/UI/icon_lock.qoi", lockIcon(), "ui", "locked floor, slot or map");
        out.image("Textures/UI/spark.qoi", sparkSprite(), "fx", "white sparkle; tint it for the breathing highlight and drops");
        out.image("Textures/UI/glow_soft.qoi", glowSprite(), "fx", "soft white radial glow; tint and scale");
        out.image("Textures/UI/fly_trail.qoi", trailSprite(), "fx", "fly-card trail, head on the right; rotate along the path");
        // k serves as both the file name suffix and the branch selector in smallIcon, so "dice"
        // writes icon_dice.qoi with the dice drawing.
        for (const char* k : {"energy", "exp", "settings", "dice", "back", "report", "arrow_left", "arrow_right", "exit"})
            out.image(std::string("Textures/UI/icon_") + k + ".qoi", smallIcon(k), "ui", std::string("small ") + k + " icon");
    });
}

}  // namespace lingka::assetgen
