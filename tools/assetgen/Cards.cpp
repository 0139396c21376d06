// Card faces: a tablet per card type and per menu card, tier glows and badges,
// the card back, the empty slot, highlights and the drag placeholder.
#include <array>
#include <cstdio>

#include "Generators.h"
#include "Icons.h"
#include "Pen.h"

namespace lingka::assetgen {

namespace {

using namespace palette;

// Card coordinates below are in these pixels. The glow overlays add kPad on each side, giving 202
// x 252, and are placed at -16,-16 so that both outlines coincide.
constexpr int kW = 170, kH = 220;  // a board card
constexpr int kPad = 16;           // margin of the glow overlays

// Parchment with a faint fibre texture.
Paint parchment(std::uint32_t seed, Color base) {
    // Captures by value because the returned paint outlives this call.
    return [=](float x, float y) {
        const float n = fbm(x / 22, y / 22, seed, 4);
        // Sampled 2.5 units wide but 40 tall, so the noise stretches into upright fibres.
        const float fibre = valueNoise(x / 2.5f, y / 40, seed + 9);
        const float k = 0.9f + 0.16f * n + 0.05f * fibre;
        return Color{std::min(base.r * k, 1.0f), std::min(base.g * k, 1.0f), std::min(base.b * k, 1.0f), 1.0f};
    };
}

// sx and sy are 1 or -1 and point from the corner into the card. With both middle control points
// on the corner itself, the curve starts 18 px down one edge, bends in close to the corner and
// leaves 18 px along the other.
void cornerCurl(const Pen& pen, float x, float y, float sx, float sy, Color c) {
    const auto curl = cubic({x, y + sy * 18}, {x, y}, {x, y}, {x + sx * 18, y});
    pen.stroke(polyline(curl, 2.2f), 1.0f, darken(c, 0.5f), 0.6f);
    pen.fill(polyline(curl, 2.2f), c);
    pen.fill(circle(x + sx * 6, y + sy * 6, 2.4f), c);
}

// The tablet shared by every card: frame in the type colour, gold trim, parchment face,
// title band, icon well and count band. Returns the image so callers can add emblems.
Image cardFrame(Color frame, const std::string& seal, std::uint32_t seed, bool countBand = true) {
    // Layers go on from back to front: shadow, lacquer, rims, face, then bands, well and corners
    // on top of the face. Callers paint their emblems last, over the finished frame.
    Image img(kW, kH);
    Pen pen{img};
    const Shape outer = roundRect(2, 2, kW - 4, kH - 4, 16);
    pen.glow(outer, Color{0, 0, 0, 1}, 4, 0.35f, {0, 1.5f});
    pen.fill(outer, linear({0, 0}, {kW, kH}, {{0, lighten(frame, 0.25f)}, {0.5f, frame}, {1, darken(frame, 0.35f)}}));
    // A little grain in the lacquer.
    pen.fill(outer, [seed](float x, float y) {
        // Scaling opaque black also scales its alpha, so the noise darkens the lacquer by a
        // varying share instead of covering it.
        const float n = fbm(x / 9, y / 9, seed, 3);
        return Color{0, 0, 0, 1} * (0.18f * n);
    });
    pen.bevel(outer, 5, 1.2f);
    pen.stroke(outer, 1.6f, hex(kInk), 0.9f);
    pen.stroke(roundRect(6, 6, kW - 12, kH - 12, 12), 1.4f, hex(kGoldLight), 0.85f);
    const Shape face = roundRect(10, 10, kW - 20, kH - 20, 10);
    pen.fill(face, parchment(seed, hex(kParchment)));
    pen.shade(face, darken(frame, 0.5f), 10, 0.45f);
    pen.stroke(face, 1.2f, hex(kGoldDark), 0.8f);
    // Title band.
    const Shape band = roundRect(14, 14, kW - 28, 30, 8);
    pen.fill(band, linear({0, 14}, {0, 44}, {{0, lighten(frame, 0.1f)}, {1, darken(frame, 0.3f)}}));
    pen.bevel(band, 3, 0.8f);
    pen.stroke(band, 1.2f, hex(kGoldDark), 0.9f);
    // Icon well.
    const Shape well = roundRect(27, 52, 116, 116, 14);
    pen.fill(well, radial({85, 100}, 80, {{0, hex(0xF6EEDB)}, {1, hex(0xD9C79E)}}));
    pen.shade(well, Color{0, 0, 0, 1}, 8, 0.25f);
    pen.stroke(well, 1.4f, withAlpha(frame, 0.85f));
    pen.stroke(roundRect(31, 56, 108, 108, 11), 0.8f, hex(kGoldDark), 0.5f);
    // The menu cards pass false and paint their own button plate on this same rectangle.
    if (countBand) {
        const Shape cb = roundRect(22, 176, kW - 44, 28, 8);
        pen.fill(cb, linear({0, 176}, {0, 204}, {{0, hex(0xEFE3C6)}, {1, hex(0xDCC9A0)}}));
        pen.shade(cb, Color{0, 0, 0, 1}, 4, 0.2f);
        pen.stroke(cb, 1.0f, hex(kGoldDark), 0.7f);
    }
    // Each entry is a corner followed by its inward directions: the top right one is at 160,10 and
    // curls left and down.
    for (auto [x, y, sx, sy] : {std::array<float, 4>{10, 10, 1, 1}, {kW - 10.0f, 10, -1, 1}, {10, kH - 10.0f, 1, -1},
                                {kW - 10.0f, kH - 10.0f, -1, -1}})
        cornerCurl(pen, x, y, sx, sy, hex(kGold));
    // Cinnabar seal in the well's corner.
    if (!seal.empty()) {
        const Shape s = roundRect(30, 146, 20, 20, 3);
        pen.fill(s, hex(kCinnabar), 0.92f);
        pen.stroke(s, 1.0f, hex(kCinnabarDark));
        pen.text(seal, 14, 40, 156, hex(kPaper));
    }
    return img;
}

// A seated cultivator in ink for the character card.
void cultivator(const Pen& pen, Color robe) {
    // All coordinates fit the 128 x 128 art canvas made in addCardJobs. Halo and robe come first,
    // then head and hair, as later shapes cover earlier ones.
    pen.glow(circle(64, 60, 44), hex(kGoldLight), 18, 0.5f);
    pen.stroke(ring(64, 58, 40, 2), 2, hex(kGold), 0.6f);
    const Shape body = polygon({{64, 52}, {84, 62}, {92, 88}, {114, 102}, {108, 114}, {20, 114}, {14, 102}, {36, 88}, {44, 62}});
    pen.body(body, linear({0, 52}, {0, 114}, {{0, lighten(robe, 0.25f)}, {1, darken(robe, 0.25f)}}));
    pen.stroke(polyline({{56, 58}, {64, 78}, {72, 58}}, 2.5f), 2.5f, hex(kPaper));
    pen.body(ellipse(64, 98, 18, 8), lighten(robe, 0.15f), 1.4f, false);
    pen.body(circle(64, 40, 13), hex(0xF2D9B8));
    // Cuts the hair from a circle half a pixel wider than the head, keeping the part above y 36,
    // so no rim of skin shows round it.
    pen.fill(intersect(circle(64, 40, 13.5f), roundRect(40, 20, 48, 16, 0)), hex(kInk));
    pen.body(roundRect(58, 20, 12, 9, 3), hex(kInk), 1.0f, false);
    pen.fill(roundRect(61, 16, 6, 6, 1), hex(kGold));
    pen.stroke(polyline({{58, 44}, {61, 45}}, 1), 1.2f, hex(kInk));
    pen.stroke(polyline({{67, 45}, {70, 44}}, 1), 1.2f, hex(kInk));
}

// tier indexes the colour table directly; the jobs pass 1 to 7. Reach and strength grow with it,
// from radius 7.6 and strength 0.45 at tier 1 to 17.2 and 1.05 at tier 7.
Image tierGlow(int tier) {
    Image img(kW + 2 * kPad, kH + 2 * kPad);
    Pen pen{img};
    const Color c = hex(kTierGlow[tier]);
    const Shape card = roundRect(kPad + 2, kPad + 2, kW - 4, kH - 4, 16);
    const float strength = 0.35f + 0.1f * tier;
    pen.glow(card, c, 6.0f + tier * 1.6f, strength);
    if (tier >= 4) pen.glow(card, lighten(c, 0.5f), 4, 0.5f);
    // Cut the card area out so the overlay works in front of or behind the card.
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            const float d = card.d(x + 0.5f, y + 0.5f);
            // d is the distance to the outline at the pixel centre, negative inside. From -0.5
            // inward the pixel is cleared, at 0 half is kept and from 0.5 outward it is untouched,
            // which leaves a smooth edge.
            if (d < 0.5f) img.at(x, y) = img.at(x, y) * clamp01(d + 0.5f);
        }
    // Drawn after the cut, which would otherwise erase the inner half of the line.
    pen.stroke(card, 2.0f, c, 0.9f);
    return img;
}

Image tierBadge(int tier) {
    Image img(40, 40);
    Pen pen{img};
    const Color c = hex(kTierGlow[tier]);
    const Shape gem = polygon({{20, 2}, {37, 20}, {20, 38}, {3, 20}});
    pen.glow(gem, c, 5, 0.6f);
    pen.fill(gem, radial({15, 13}, 30, {{0, lighten(c, 0.6f)}, {1, darken(c, 0.45f)}}));
    pen.bevel(gem, 4, 1.0f);
    pen.stroke(gem, 1.6f, hex(kGoldDark));
    pen.text(kTierName[tier], 17, 20, 20, hex(kInk));
    return img;
}

Image highlight(Color c, float radius, float strength, float line) {
    Image img(kW + 2 * kPad, kH + 2 * kPad);
    Pen pen{img};
    const Shape card = roundRect(kPad + 2, kPad + 2, kW - 4, kH - 4, 16);
    pen.glow(card, c, radius, strength);
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            const float d = card.d(x + 0.5f, y + 0.5f);
            // Makes a glow with a clear middle in two steps: deeper than line inside the outline
            // everything goes, and from there to the edge 60 percent stays. With line at 3, a
            // pixel at d -4 is cleared and one at -2 is dimmed.
            if (d < -line) img.at(x, y) = img.at(x, y) * 0.0f;
            else if (d < 0.5f) img.at(x, y) = img.at(x, y) * 0.6f;
        }
    pen.stroke(card, line, lighten(c, 0.4f));
    return img;
}

Image cardBack() {
    Image img(kW, kH);
    Pen pen{img};
    const Shape outer = roundRect(2, 2, kW - 4, kH - 4, 16);
    pen.glow(outer, Color{0, 0, 0, 1}, 4, 0.35f, {0, 1.5f});
    pen.fill(outer, linear({0, 0}, {kW, kH}, {{0, hex(0x2E6F5E)}, {1, hex(0x173B33)}}));
    // Cloud scrolls in a repeating lattice.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by 15, half the column step, so the scrolls interlock. The bevel,
            // rims and disc are drawn afterwards and lie on top.
            const float x = 12.0f + col * 30 + (row % 2) * 15, y = 14.0f + row * 28;
            pen.stroke(polyline(cubic({x - 10, y + 4}, {x - 10, y - 8}, {x + 4, y - 8}, {x + 2, y}), 1.4f), 1.4f,
                       hex(kJadeLight), 0.25f);
        }
    pen.bevel(outer, 5, 1.2f);
    pen.stroke(outer, 1.6f, hex(kInk));
    pen.stroke(roundRect(8, 8, kW - 16, kH - 16, 11), 2.0f, hex(kGold), 0.9f);
    pen.stroke(roundRect(13, 13, kW - 26, kH - 26, 8), 1.0f, hex(kGoldLight), 0.6f);
    const Shape disc = circle(85, 110, 38);
    pen.glow(disc, hex(kJadeLight), 14, 0.45f);
    pen.fill(disc, radial({76, 98}, 50, {{0, hex(kJadeLight)}, {1, hex(kJadeDark)}}));
    pen.bevel(disc, 6, 1.0f);
    pen.stroke(disc, 2.0f, hex(kGold));
    pen.text("灵", 44, 85, 110, hex(kPaper));
    return img;
}

Image emptySlot() {
    Image img(kW, kH);
    Pen pen{img};
    const Shape well = roundRect(4, 4, kW - 8, kH - 8, 16);
    pen.fill(well, Color{0, 0, 0, 1}, 0.28f);
    pen.shade(well, Color{0, 0, 0, 1}, 14, 0.55f);
    // Dashed inner outline.
    const Shape inner = roundRect(14, 14, kW - 28, kH - 28, 10);
    // The dashes get an image of their own, since erasing gaps in img would punch holes in the
    // well too.
    Image dash(kW, kH);
    Pen dp{dash};
    dp.stroke(inner, 1.6f, hex(kParchmentDark), 0.55f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float a = std::atan2(y - kH / 2.0f, x - kW / 2.0f);
            // atan2 can be negative and fmod keeps the sign, so 4 pi is added first. The pattern
            // repeats each 10 degrees and the second 5 are cleared, giving 36 dashes around the
            // centre, equal in angle but not in length.
            if (std::fmod(a + 4 * kPi, kPi / 18) > kPi / 36) dash.at(x, y) = {};
        }
    draw(img, dash, 0, 0);
    // A faint lotus in the middle.
    for (int i = 0; i < 5; ++i) {
        // Five petals fan out around straight up, -pi/2 since y grows downward, from one radian
        // left to one radian right.
        const float a = -kPi / 2 + (i - 2) * 0.5f;
        const V2 tip{85 + std::cos(a) * 26, 118 + std::sin(a) * 26};
        // One side runs from the base to the tip and the other comes back, their control points 8
        // px left and right of the midpoint, so joined they close into a petal.
        std::vector<V2> pts = quad({85, 118}, V2{85, 118} + (tip - V2{85, 118}) * 0.5f + V2{-8, 0}, tip, 8);
        append(pts, quad(tip, V2{85, 118} + (tip - V2{85, 118}) * 0.5f + V2{8, 0}, {85, 118}, 8));
        pen.stroke(polygon(pts), 1.4f, hex(kParchmentDark), 0.35f);
    }
    pen.stroke(well, 1.2f, Color{1, 1, 1, 1}, 0.08f);
    return img;
}

Image placeholder() {
    Image img(kW, kH);
    Pen pen{img};
    const Shape card = roundRect(3, 3, kW - 6, kH - 6, 16);
    pen.fill(card, hex(kParchment), 0.35f);
    Image dash(kW, kH);
    Pen dp{dash};
    dp.stroke(card, 3.0f, hex(kGoldLight), 0.95f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float a = std::atan2(y - kH / 2.0f, x - kW / 2.0f);
            // Same scheme as the empty slot with longer dashes: of every 12.9 degrees about 7.5
            // are drawn.
            if (std::fmod(a + 4 * kPi, kPi / 14) > kPi / 24) dash.at(x, y) = {};
        }
    draw(img, dash, 0, 0);
    return img;
}

Image itemFrame(Color c, int size) {
    Image img(size, size);
    // Shapes are laid out on a 120 unit square and the pen scales them, so size 240 gives a scale
    // of 2.
    Pen pen{img, size / 120.0f};
    const Shape outer = roundRect(3, 3, 114, 114, 14);
    pen.glow(outer, Color{0, 0, 0, 1}, 4, 0.3f, {0, 1.5f});
    pen.fill(outer, linear({0, 0}, {120, 120}, {{0, lighten(c, 0.3f)}, {1, darken(c, 0.35f)}}));
    pen.bevel(outer, 4, 1.1f);
    pen.stroke(outer, 1.4f, hex(kInk), 0.9f);
    const Shape face = roundRect(10, 10, 100, 100, 9);
    pen.fill(face, radial({60, 52}, 80, {{0, hex(0xF6EEDB)}, {1, hex(0xD9C79E)}}));
    pen.shade(face, darken(c, 0.5f), 8, 0.4f);
    pen.stroke(face, 1.0f, hex(kGoldDark), 0.8f);
    return img;
}

// Pads to two digits, so 3 becomes 03 and the file names sort in numeric order.
std::string two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// value does triple duty in addCardJobs: it names the output file, seeds the frame's texture and
// selects the art.
struct MenuCard {
    int value;
    const char* title;
    std::uint32_t color;
    const char* seal;
};
const std::array<MenuCard, 5> kMenus = {{{70000, "坤舆万图集", 0x3F7F8A, "图"},
                                        {70001, "储物戒指", 0x6E4A8A, "戒"},
                                        {70002, "坊市", 0xB0502A, "市"},
                                        {70003, "修仙人物", 0x2F7D62, "人"},
                                        {70004, "天道商店", 0xB08A2E, "天"}}};

}  // namespace

// Queues the painting as jobs and draws nothing itself. The jobs hold out by reference, so it must
// stay alive until they have run; t and m are captured by value because the loops move on.
void addCardJobs(Jobs& jobs, Output& out) {
    for (int t = 1; t <= 15; ++t)
        jobs.push_back([&out, t] {
            const auto& kind = kCardKinds[t];
            // Types count from 1, and 1000 + t gives each its own grain and paper.
            Image img = cardFrame(hex(kind.color), kind.seal, 1000u + t);
            // The rectangles in the text restate those in cardFrame and have to change with them.
            // Type 1 is listed as type value 50000.
            out.image("Textures/Cards/card_type_" + two(t) + ".qoi", img, "card",
                    std::string("frame of card type ") + std::to_string(t) + " (" + kind.key + ", type value " +
                        std::to_string(50000 + t - 1) + "); title 14,14,142,30; icon 29,56,112,112; count 22,176,126,28");
        });
    for (const MenuCard& m : kMenus)
        jobs.push_back([&out, m] {
            Image img = cardFrame(hex(m.color), m.seal, m.value, false);
            Image art(128, 128);
            Pen pen{art};
            switch (m.value) {
                case 70000: art = paintIcon("map", "menu_maps", "图", 1, 128); break;
                case 70001: art = paintIcon("ring", "menu_ring", "戒", 1, 128); break;
                case 70002: art = paintIcon("workshop", "menu_market", "市", 1, 128); break;
                case 70003: cultivator(pen, hex(0x3E7F9A)); break;
                default: art = paintIcon("realm", "menu_adshop", "天", 1, 128); break;
            }
            // The 128 px art is reduced to 112, which leaves 2 px of the well free on each side.
            drawScaled(img, art, 29, 54, 112, 112);
            // Menu cards carry their own title; the character card's name is written by the game.
            Pen p{img};
            if (m.value != 70003) p.text(m.title, m.value == 70000 ? 17 : 19, 85, 29, hex(kTextOnDark));
            const Shape plate = roundRect(22, 176, kW - 44, 28, 8);
            p.fill(plate, linear({0, 176}, {0, 204}, {{0, hex(kGoldLight)}, {1, hex(kGold)}}));
            p.stroke(plate, 1.2f, hex(kGoldDark));
            p.text(m.value == 70003 ? "修炼" : "打开", 16, 85, 190, hex(kTextTitle));
            out.image("Textures/Cards/menu_" + std::to_string(m.value) + ".qoi", img, "card",
                    std::string("menu card ") + m.title + "; title band 14,14,142,30 (empty on 70003 for the player name)");
        });
    // One job makes all the overlays, backs and icon frames in turn, unlike the faces above, which
    // get one job each.
    jobs.push_back([&out] {
        for (int tier = 1; tier <= 7; ++tier) {
            out.image("Textures/Cards/tier_glow_" + std::to_string(tier) + ".qoi", tierGlow(tier), "card",
                    std::string("tier ") + std::to_string(tier) + " (" + kTierName[tier] +
                        ") glow; 202x252, place at card -16,-16; card area is see-through");
            out.image("Textures/Cards/tier_badge_" + std::to_string(tier) + ".qoi", tierBadge(tier), "card",
                    std::string("tier ") + std::to_string(tier) + " badge, top-right of a card at 128,2");
        }
        out.image("Textures/Cards/card_back.qoi", cardBack(), "card", "card back (fly cards, hidden rewards)");
        out.image("Textures/Cards/card_empty.qoi", emptySlot(), "card", "empty board slot (n); a drop target");
        out.image("Textures/Cards/card_selected.qoi", highlight(hex(kGoldLight), 14, 0.9f, 3), "card",
                "selected / drop-target highlight; 202x252 at card -16,-16");
        out.image("Textures/Cards/card_hover.qoi", highlight(Color{1, 1, 1, 1}, 10, 0.5f, 2), "card",
                "pressed / hover highlight; 202x252 at card -16,-16");
        out.image("Textures/Cards/card_placeholder.qoi", placeholder(), "card", "drag placeholder left in the slot");
        for (int t = 1; t <= 15; ++t)
            out.image("Textures/Frames/item_frame_" + two(t) + ".qoi", itemFrame(hex(kCardKinds[t].color), 120), "frame",
                    std::string("row/popup icon frame for card type ") + std::to_string(t) + " (" + kCardKinds[t].key +
                        "); icon inside 10,10,100,100");
        out.image("Textures/Frames/item_frame_plain.qoi", itemFrame(hex(kParchmentDark), 120), "frame",
                "neutral row/popup icon frame");
    });
}

}  // namespace lingka::assetgen
