/*
 * Draws the item, card and monster icons from code and hands them to Output as files. For each
 * request a category is worked out from the words in the icon name, then from the display name,
 * then from the card type, and that category picks one painter. The painters share no state: each
 * draws in a 128-unit square through a Pen, and those that vary take their variations from a seed
 * hashed from the icon name, so a picture does not depend on which others were drawn before it.
 * One job does the whole run, because the set of paths already written lives inside it.
 */
#include "Icons.h"

#include <array>
#include <map>
#include <optional>
#include <set>

#include "Generators.h"
#include "Pen.h"

namespace lingka::assetgen {

namespace {

using namespace palette;

// Painters use coordinates from 0 to 128 with y growing downwards, so 64, 64 is the centre. Pen's
// factor k is the image size divided by this: 1 for a 128 pixel icon and 1.5 for a 192 pixel
// monster. Changing the value would rescale every picture without moving the numbers written in
// the painters.
constexpr float kS = 128;  // design space of every icon

// Splits at underscores and hyphens, lowers ASCII capitals and skips empty pieces:
// ore__Red-crystal gives ore, red, crystal. Digits stay attached, so blueprint1 is one token and
// does not equal the word blueprint.
std::vector<std::string> tokens(const std::string& icon) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : icon) {
        if (c == '_' || c == '-') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Finds the word anywhere in the string, unlike the exact token comparisons in colourWord and
// iconCategory. A short word therefore also matches inside a longer one, as bat does in combat.
bool has(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// A colour named in the icon (ore_red_crystal, pill_purple_...) wins over the hash.
std::optional<Color> colourWord(const std::vector<std::string>& tok) {
    static const std::vector<std::pair<const char*, std::uint32_t>> words = {
        {"red", 0xD8402A}, {"crimson", 0xB0282A}, {"blood", 0xB0282A}, {"fire", 0xE0602A}, {"orange", 0xE2862A},
        {"gold", 0xE2B23A}, {"golden", 0xE2B23A}, {"yellow", 0xE8C84A}, {"green", 0x3FAE5E}, {"jade", 0x4FB88E},
        {"blue", 0x4D8FD6}, {"azure", 0x4D9FD6}, {"ice", 0x9AD8F0}, {"purple", 0x9A5BD0}, {"violet", 0x9A5BD0},
        {"black", 0x3A3A44}, {"dark", 0x3A3A44}, {"white", 0xF1EAD6}, {"silver", 0xC8CED6}, {"pink", 0xE06D9A}};
    // Tokens are the outer loop, so the first colour in the name wins, whatever its place in the
    // table: pill_purple_gold is purple though gold is listed earlier.
    for (const auto& t : tok)
        for (const auto& [w, c] : words)
            if (t == w) return hex(c);
    return std::nullopt;
}

// A closed leaf outline from its base, tip and width.
std::vector<V2> leafPoints(V2 base, V2 tip, float width) {
    const V2 d = tip - base;
    const V2 n{-d.y, d.x};
    const float len = length(d);
    // n is d turned by a right angle and has the same length, so dividing by that length makes nn
    // exactly width long. From 64, 36 to 64, 50 with width 2.5, n is -14, 0 and nn is -2.5, 0. The
    // lower bound of 1 avoids a division by zero when base and tip coincide.
    const V2 nn = n * (width / std::max(len, 1.0f));
    const V2 mid = base + d * 0.45f;
    // One side runs out to the tip and the other comes back, bulging at mid, a little nearer the
    // base than the tip. The second curve ends on base again, so that repeated point is dropped
    // and polygon closes the outline itself.
    std::vector<V2> pts = quad(base, mid + nn, tip, 10);
    append(pts, quad(tip, mid - nn, base, 10));
    pts.pop_back();
    return pts;
}

void sparkle(const Pen& pen, float x, float y, float r, Color c) {
    pen.glow(circle(x, y, r * 0.3f), c, r * 1.2f, 0.6f);
    pen.fill(star(x, y, r, r * 0.22f, 4), lighten(c, 0.6f));
}

// ---- painters -------------------------------------------------------------

void herb(const Pen& pen, std::uint32_t seed, const std::vector<std::string>& tok) {
    // Every random value below is taken from this one sequence, so inserting, removing or moving a
    // draw changes the later choices, and with them the look of existing icons. The same holds for
    // the other painters that use Rng.
    Rng rng(seed);
    const bool rootHerb = std::any_of(tok.begin(), tok.end(), [](const std::string& t) {
        return has(t, "ginseng") || has(t, "root") || has(t, "shen");
    });
    // A root herb never flowers, and the short-circuit means it also skips this draw, so its later
    // values come from one position earlier in the sequence.
    const bool flower = !rootHerb && rng.uniform() < 0.6f;
    const Color leaf = hsv(rng.range(0.24f, 0.40f), rng.range(0.45f, 0.7f), rng.range(0.55f, 0.72f));
    const Color bloom = hsv(rng.range(0.0f, 1.0f), rng.range(0.45f, 0.75f), 0.92f);
    const float bend = rng.range(-14, 14);
    const float stemTop = rootHerb ? 58 : 34;
    if (rootHerb) {
        // A forked root, pale and knotted.
        const Color skin = hsv(rng.range(0.07f, 0.11f), 0.42f, 0.86f);
        std::vector<V2> body = cubic({56, 62}, {40, 80}, {48, 100}, {40, 118});
        append(body, cubic({40, 118}, {56, 104}, {62, 98}, {66, 112}));
        append(body, cubic({66, 112}, {72, 100}, {86, 108}, {90, 116}));
        append(body, cubic({90, 116}, {84, 92}, {84, 76}, {72, 62}));
        body.pop_back();
        pen.body(polygon(body), skin);
        for (int i = 0; i < 4; ++i)
            pen.stroke(segment({54.0f + i * 6, 74.0f + i * 6}, {66.0f + i * 6, 72.0f + i * 7}, 1.2f), 1.2f,
                       darken(skin, 0.35f), 0.7f);
        pen.stroke(polyline(quad({44, 110}, {30, 112}, {24, 120}), 1.5f), 1.5f, darken(skin, 0.3f));
        pen.stroke(polyline(quad({88, 114}, {100, 112}, {106, 120}), 1.5f), 1.5f, darken(skin, 0.3f));
    }
    // The root's body starts at y 62, so its stem begins at 64, just inside the crown, and rises
    // only to 58; other herbs grow from 114 to 34.
    const V2 base{64, rootHerb ? 64.0f : 114.0f};
    const V2 top{64 + bend, stemTop};
    const auto stem = quad(base, {64 - bend * 0.5f, (base.y + top.y) / 2}, top, 14);
    pen.stroke(polyline(stem, 4.2f), 1.0f, darken(leaf, 0.3f));
    pen.fill(polyline(stem, 3.8f), darken(leaf, 0.1f));
    const int leaves = rootHerb ? 5 : 3 + rng.below(3);
    for (int i = 0; i < leaves; ++i) {
        // t is the place along the stem. Ordinary herbs spread their three to five leaves from
        // 0.25 to 0.25 + 0.6 * 0.8 = 0.73, root herbs cycle through 0.2, 0.35 and 0.5. It stays
        // below 1, so the index taken from it on the next line is inside stem.
        const float t = rootHerb ? 0.2f + 0.15f * (i % 3) : 0.25f + 0.6f * i / std::max(1, leaves - 1) * 0.8f;
        const V2 at = stem[static_cast<std::size_t>(t * (stem.size() - 1))];
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        // On ordinary herbs the leaves shorten going up: the factor 1.1 - 0.4t falls from 1.0 at
        // the lowest leaf to about 0.81 at the top one.
        const float len = rootHerb ? rng.range(30, 40) : rng.range(26, 36) * (1.1f - t * 0.4f);
        // -kPi / 2 points straight up, and side tips the leaf left or right by 0.5 to 1.1 radians.
        // With side 1, an angle of 0.5 and len 30, the tip lies about 14 to the right and 21 above
        // its place on the stem, the height being squeezed to 0.8.
        const float ang = side * rng.range(0.5f, 1.1f) - kPi / 2;
        const V2 tip = at + V2{std::cos(ang) * len, std::sin(ang) * len * 0.8f};
        const Color lc = mix(leaf, hsv(0.3f, 0.5f, 0.85f), rng.range(0, 0.35f));
        const Shape lf = polygon(leafPoints(at, tip, len * 0.28f));
        pen.body(lf, linear(at, tip, {{0, darken(lc, 0.2f)}, {1, lighten(lc, 0.2f)}}), 1.6f);
        pen.stroke(segment(at, at + (tip - at) * 0.85f, 1.0f), 1.0f, darken(lc, 0.35f), 0.8f);
    }
    if (flower) {
        const int petals = 5 + rng.below(3);
        const float r = rng.range(10, 14);
        for (int i = 0; i < petals; ++i) {
            const float a = i * 2 * kPi / petals + rng.range(0, 0.3f);
            const V2 c = top + V2{std::cos(a) * r * 0.8f, std::sin(a) * r * 0.8f};
            // Turning each ellipse by its own angle a makes the long axis point away from the
            // flower's centre. The gold disc drawn afterwards covers the inner ends.
            const Shape petal = transformed(ellipse(c.x, c.y, r * 0.75f, r * 0.45f), c, a);
            pen.body(petal, radial(top, r * 1.8f, {{0, lighten(bloom, 0.5f)}, {1, bloom}}), 1.4f, false);
        }
        pen.fill(circle(top.x, top.y, r * 0.38f), hex(kGoldLight));
        pen.stroke(circle(top.x, top.y, r * 0.38f), 1.2f, hex(kGoldDark));
    } else if (!rootHerb) {
        // Berries.
        const Color berry = hsv(rng.range(-0.03f, 0.08f), 0.8f, 0.85f);
        for (int i = 0; i < 3; ++i) {
            const V2 c = top + V2{(i - 1) * 8.0f, (i == 1 ? -6.0f : 2.0f)};
            pen.body(circle(c.x, c.y, 7), radial(c - V2{2, 2}, 9, {{0, lighten(berry, 0.55f)}, {1, berry}}), 1.5f);
        }
    } else {
        const Color berry = hsv(0.0f, 0.85f, 0.85f);
        for (int i = 0; i < 4; ++i) {
            // i / 2 is an integer division, so the four berries form two pairs: 5 to the left and
            // right at 4 above the top of the stem, then the same at 12 above.
            const V2 c = top + V2{(i % 2 ? 5.0f : -5.0f), -4.0f - (i / 2) * 8.0f};
            pen.body(circle(c.x, c.y, 5), radial(c - V2{1.5f, 1.5f}, 7, {{0, lighten(berry, 0.5f)}, {1, berry}}), 1.2f);
        }
    }
}

void mushroom(const Pen& pen, std::uint32_t seed) {
    // A lingzhi: a flat, kidney-shaped lacquered cap with growth bands on a curved stalk.
    Rng rng(seed);
    // Hue spans -0.05 to 0.08, and about three caps in ten get 0.8 added, which moves them to 0.75
    // to 0.88. hsv is thus handed hues below 0 and has to wrap them; other painters rely on that
    // as well.
    const Color cap = hsv(rng.range(-0.05f, 0.08f) + (rng.uniform() < 0.3f ? 0.8f : 0.0f), rng.range(0.6f, 0.8f),
                          rng.range(0.5f, 0.7f));
    pen.stroke(polyline(cubic({60, 116}, {70, 96}, {54, 80}, {64, 62}), 10), 2.0f, pen.ink);
    pen.fill(polyline(cubic({60, 116}, {70, 96}, {54, 80}, {64, 62}), 9), hsv(0.08f, 0.45f, 0.55f));
    auto capShape = [](float cx, float cy, float rx, float ry) {
        // The notch is cut from the lower edge, where the stalk goes in. For the large cap it is
        // centred at y 56 + 24 * 0.9 = 77.6 and has radii of about 12 and 13, giving the kidney
        // outline.
        return subtract(ellipse(cx, cy, rx, ry), ellipse(cx, cy + ry * 0.9f, rx * 0.28f, ry * 0.55f));
    };
    for (int layer = 0; layer < 2; ++layer) {
        const float cx = layer ? 82.0f : 58.0f, cy = layer ? 78.0f : 56.0f;
        const float rx = layer ? 26.0f : 44.0f, ry = layer ? 14.0f : 24.0f;
        const Shape c = capShape(cx, cy, rx, ry);
        pen.body(c, radial({cx - rx * 0.3f, cy - ry * 0.5f}, rx * 1.3f,
                           {{0, lighten(cap, 0.45f)}, {0.6f, cap}, {1, darken(cap, 0.45f)}}));
        // The bands are rings around the notch with radii of 0.55, 0.75 and 0.95 of rx. Cutting
        // them with the cap shape keeps the parts below and beside it from showing.
        for (int i = 1; i < 4; ++i)
            pen.stroke(intersect(ring(cx, cy + ry * 0.9f, rx * (0.35f + 0.2f * i), 1.6f), c), 1.0f,
                       lighten(cap, 0.55f), 0.75f);
        pen.stroke(c, 2.4f, hex(kGoldLight), 0.45f);
    }
    sparkle(pen, 96, 30, 8, hex(kGoldLight));
}

void crystal(const Pen& pen, std::uint32_t seed, bool nugget, Color tint) {
    Rng rng(seed);
    if (nugget) {
        std::vector<V2> pts;
        const int n = 11;
        for (int i = 0; i < n; ++i) {
            const float a = i * 2 * kPi / n;
            // Each of the 11 corners gets its own radius between 26 and 42, which makes the lump
            // uneven. The factors 1.15 and 0.85 then stretch it sideways and flatten it.
            const float r = 34 + rng.range(-8, 8);
            pts.push_back({64 + std::cos(a) * r * 1.15f, 72 + std::sin(a) * r * 0.85f});
        }
        const Shape rock = polygon(pts);
        pen.body(rock, radial({50, 56}, 70, {{0, lighten(tint, 0.4f)}, {0.6f, tint}, {1, darken(tint, 0.45f)}}));
        pen.bevel(rock, 8, 0.9f);
        for (int i = 0; i < 7; ++i) {
            const V2 c{rng.range(40, 88), rng.range(54, 92)};
            const float r = rng.range(2, 4.5f);
            pen.fill(circle(c.x, c.y, r), hex(kGoldLight), 0.9f);
            pen.stroke(circle(c.x, c.y, r), 0.8f, hex(kGoldDark), 0.6f);
        }
        sparkle(pen, 86, 50, 9, Color{1, 1, 1, 1});
        return;
    }
    const int n = 3 + rng.below(3);
    std::vector<std::pair<float, float>> spikes;  // angle, length
    // Spikes fan out evenly about the vertical, 0.42 radians apart, with up to 0.1 of jitter. Four
    // spikes start from -0.63, -0.21, 0.21 and 0.63; for an odd count the middle one starts from
    // 0.
    for (int i = 0; i < n; ++i) spikes.push_back({(i - (n - 1) / 2.0f) * 0.42f + rng.range(-0.1f, 0.1f), rng.range(42, 62)});
    // Shortest first, so the longest spikes are painted last and stand in front.
    std::sort(spikes.begin(), spikes.end(), [](auto a, auto b) { return a.second < b.second; });
    for (auto [ang, len] : spikes) {
        const float w = len * 0.32f;
        const V2 base{64, 110};
        // The outline is built upright with its foot at 0, 0 and its tip at 0, -len; place then
        // turns it by ang and moves it to base. face is the left half of the same outline and gets
        // a white veil that reads as a lit facet.
        std::vector<V2> pts = {{-w / 2, 0}, {-w / 2, -len + w * 0.7f}, {0, -len}, {w / 2, -len + w * 0.7f}, {w / 2, 0}};
        std::vector<V2> face = {{-w / 2, 0}, {-w / 2, -len + w * 0.7f}, {0, -len}, {0, 0}};
        auto place = [&](std::vector<V2> p) {
            for (V2& q : p) q = base + V2{q.x * std::cos(ang) - q.y * std::sin(ang), q.x * std::sin(ang) + q.y * std::cos(ang)};
            return p;
        };
        const Shape prism = polygon(place(pts));
        const Color c = mix(tint, hsv(rng.uniform(), 0.4f, 0.9f), 0.15f);
        // The gradient is given in final coordinates: after the turn the tip 0, -len lands at
        // sin(ang) * len, -cos(ang) * len from base, so the light end follows each spike's own
        // tip.
        pen.body(prism, linear(base, base + V2{std::sin(ang) * len, -std::cos(ang) * len},
                               {{0, darken(c, 0.35f)}, {1, lighten(c, 0.45f)}}));
        pen.fill(polygon(place(face)), Color{1, 1, 1, 1}, 0.22f);
        pen.stroke(prism, 2.0f, pen.ink, 0.85f);
    }
    // The rock goes on last to hide the flat feet of the spikes, which all meet at 64, 110.
    pen.body(ellipse(64, 110, 34, 9), hex(0x6A5A4A), 1.6f, false);
    sparkle(pen, 84, 38, 10, Color{1, 1, 1, 1});
}

void beastPart(const Pen& pen, std::uint32_t seed, const std::vector<std::string>& tok) {
    // The tests run in a fixed order and the first match returns, so a name with two of the words
    // takes the earlier branch: beast_fur_core is painted as a pelt, not as a core. Whatever
    // matches nothing, claws and teeth included, ends up as the crescent at the bottom.
    auto any = [&](std::initializer_list<const char*> words) {
        for (const auto& t : tok)
            for (const char* w : words)
                if (has(t, w)) return true;
        return false;
    };
    Rng rng(seed);
    const Color ivory = hsv(0.11f, 0.18f, 0.94f);
    if (any({"bone", "skull"})) {
        const Shape bone = unite(unite(segment({38, 90}, {90, 38}, 14), unite(circle(32, 88, 10), circle(40, 98, 10))),
                                 unite(circle(88, 30, 10), circle(98, 40, 10)));
        pen.body(bone, ivory);
        pen.bevel(bone, 6, 0.8f);
        return;
    }
    if (any({"feather", "plume"})) {
        const Color c = hsv(rng.uniform(), 0.55f, 0.8f);
        std::vector<V2> vane = cubic({40, 104}, {20, 60}, {60, 20}, {96, 18});
        append(vane, cubic({96, 18}, {96, 56}, {70, 96}, {40, 104}));
        vane.pop_back();
        const Shape v = polygon(vane);
        pen.body(v, linear({40, 104}, {96, 18}, {{0, darken(c, 0.3f)}, {0.6f, c}, {1, lighten(c, 0.5f)}}));
        for (int i = 1; i < 9; ++i) {
            const V2 p = V2{36, 108} + (V2{92, 22} - V2{36, 108}) * (i / 9.0f);
            pen.stroke(segment(p, p + V2{-14, -6}, 0.8f), 0.8f, darken(c, 0.4f), 0.7f);
            pen.stroke(segment(p, p + V2{8, 10}, 0.8f), 0.8f, darken(c, 0.4f), 0.7f);
        }
        pen.stroke(polyline(quad({30, 116}, {60, 70}, {92, 22}), 2.4f), 1.0f, pen.ink);
        return;
    }
    if (any({"scale", "shell"})) {
        const Color c = hsv(rng.range(0.4f, 0.6f), 0.5f, 0.7f);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3 - (row == 2 ? 1 : 0); ++col) {
                // The middle row is shifted by half a step of 24 so the scales interlock: x is 40,
                // 64, 88, then 52, 76, 100, and the last row has only 40 and 64. Rows are painted
                // from the top, so each lower row overlaps the one above.
                const float x = 40 + col * 24 + (row % 2) * 12, y = 44 + row * 22;
                const Shape s = intersect(circle(x, y, 16), roundRect(x - 20, y - 20, 40, 36, 0));
                pen.body(s, radial({x - 4, y - 6}, 22, {{0, lighten(c, 0.5f)}, {1, darken(c, 0.2f)}}), 1.8f);
            }
        return;
    }
    if (any({"hide", "skin", "fur", "pelt", "leather"})) {
        const Color c = hsv(rng.range(0.05f, 0.1f), 0.55f, rng.range(0.5f, 0.7f));
        std::vector<V2> pts;
        for (int i = 0; i < 16; ++i) {
            const float a = i * 2 * kPi / 16;
            // Every fourth corner reaches about 46 instead of 36, which pulls the hide out at four
            // places: top, bottom, left and right.
            const float r = (i % 4 == 0 ? 46 : 36) + rng.range(-4, 4);
            pts.push_back({64 + std::cos(a) * r, 66 + std::sin(a) * r * 0.8f});
        }
        const Shape pelt = polygon(pts);
        pen.body(pelt, radial({58, 58}, 56, {{0, lighten(c, 0.25f)}, {1, darken(c, 0.25f)}}));
        for (int i = 0; i < 4; ++i)
            pen.fill(polygon(leafPoints({40.0f + i * 14, 44}, {46.0f + i * 14, 86}, 4)), darken(c, 0.5f), 0.7f);
        return;
    }
    if (any({"blood", "essence"})) {
        const Color c = hsv(0.99f, 0.8f, 0.75f);
        std::vector<V2> drop = cubic({64, 18}, {60, 40}, {30, 60}, {30, 82});
        append(drop, cubic({30, 82}, {30, 124}, {98, 124}, {98, 82}));
        append(drop, cubic({98, 82}, {98, 60}, {68, 40}, {64, 18}));
        drop.pop_back();
        const Shape d = polygon(drop);
        pen.glow(d, c, 10, 0.45f);
        pen.body(d, radial({52, 72}, 50, {{0, lighten(c, 0.4f)}, {1, darken(c, 0.3f)}}));
        pen.fill(ellipse(50, 76, 6, 11), Color{1, 1, 1, 1}, 0.55f);
        return;
    }
    if (any({"core", "pearl", "dan", "orb", "crystal"})) {
        const Color c = hsv(rng.uniform(), 0.6f, 0.85f);
        pen.glow(circle(64, 66, 30), c, 22, 0.6f);
        pen.body(circle(64, 66, 30), radial({54, 54}, 44, {{0, lighten(c, 0.7f)}, {0.5f, c}, {1, darken(c, 0.4f)}}));
        pen.stroke(polyline(cubic({44, 70}, {54, 50}, {74, 84}, {84, 60}), 2), 2, lighten(c, 0.6f), 0.6f);
        pen.fill(ellipse(54, 52, 8, 5), Color{1, 1, 1, 1}, 0.7f);
        return;
    }
    // Fang, claw or horn: a curved crescent.
    const bool horn = any({"horn", "antler"});
    const Color c = horn ? hsv(0.08f, 0.35f, 0.75f) : ivory;
    std::vector<V2> pts = cubic({34, 112}, {30, 60}, {60, 26}, {100, 16});
    append(pts, cubic({100, 16}, {76, 40}, {62, 76}, {66, 112}));
    pts.pop_back();
    const Shape fang = polygon(pts);
    pen.body(fang, linear({34, 112}, {100, 16}, {{0, darken(c, 0.25f)}, {1, lighten(c, 0.3f)}}));
    // Horn and fang share one outline; a horn only differs in colour and in these four growth
    // rings. They shorten towards the tip, from a width of 18 - 10 * 0.2 = 16 down to 10.
    if (horn)
        for (int i = 1; i < 5; ++i) {
            const float t = i / 5.0f;
            const V2 a = V2{34, 112} + (V2{84, 30} - V2{34, 112}) * t;
            pen.stroke(segment(a, a + V2{18 - 10 * t, 2}, 1), 1.2f, darken(c, 0.4f), 0.7f);
        }
    // The red mount is painted last and covers the cut end of the tooth at y 112.
    pen.fill(roundRect(30, 104, 40, 12, 5), hex(kCinnabar));
    pen.stroke(roundRect(30, 104, 40, 12, 5), 1.6f, pen.ink);
}

const std::array<std::uint32_t, 8> kPillColors = {0xD8402A, 0xE2A23A, 0x3FAE7E, 0x4D8FD6, 0x9A5BD0, 0xF1EAD6, 0xE06D9A, 0x6FC9C0};

void pill(const Pen& pen, std::uint32_t seed, int tier, std::optional<Color> named) {
    Rng rng(seed);
    // A colour word in the name wins; otherwise the seed itself picks from the palette. Neither
    // uses the random sequence, so the number of pills for a seed stays the same whichever
    // applies.
    const Color c = named ? *named : hex(kPillColors[seed % kPillColors.size()]);
    const int count = 1 + rng.below(3);
    pen.glow(circle(64, 70, 34), c, 28, 0.5f);
    // A little jade dish under the pills.
    pen.body(ellipse(64, 104, 42, 11), linear({0, 94}, {0, 116}, {{0, hex(kJadeLight)}, {1, hex(kJadeDark)}}), 1.8f);
    pen.fill(ellipse(64, 101, 34, 6), hex(kJadeDark), 0.5f);
    // Only the first count entries of the array are used; the rest are zero points that fill up
    // the fixed size. A single pill gets a radius of 26, two or three get 18 to fit on the dish.
    const std::array<V2, 3> at = count == 1 ? std::array<V2, 3>{V2{64, 72}, {}, {}}
                               : count == 2 ? std::array<V2, 3>{V2{50, 82}, V2{78, 72}, {}}
                                            : std::array<V2, 3>{V2{46, 86}, V2{82, 86}, V2{64, 62}};
    const float r = count == 1 ? 26.0f : 18.0f;
    for (int i = 0; i < count; ++i) {
        const V2 p = at[i];
        const Shape ball = circle(p.x, p.y, r);
        pen.body(ball, radial(p - V2{r * 0.35f, r * 0.4f}, r * 1.6f,
                              {{0, lighten(c, 0.75f)}, {0.45f, c}, {1, darken(c, 0.45f)}}),
                 2.0f);
        pen.stroke(polyline(cubic(p + V2{-r * 0.6f, r * 0.1f}, p + V2{-r * 0.2f, -r * 0.6f}, p + V2{r * 0.2f, r * 0.6f},
                                  p + V2{r * 0.6f, -r * 0.1f}),
                            1.5f),
                   1.6f, lighten(c, 0.5f), 0.55f);
        pen.fill(ellipse(p.x - r * 0.35f, p.y - r * 0.42f, r * 0.28f, r * 0.17f), Color{1, 1, 1, 1}, 0.8f);
    }
    // Higher tiers earn sparkles: none up to tier 2, one for 3 and 4, two from 5. A tier cell that
    // could not be read is 0 and adds none.
    if (tier >= 3) sparkle(pen, 96, 34, 9, hex(kGoldLight));
    if (tier >= 5) sparkle(pen, 30, 44, 7, hex(kGoldLight));
}

void gourd(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Color c = hsv(rng.range(0.06f, 0.12f), 0.6f, 0.8f);
    // The two bulbs and the short neck become one shape before painting, so the shading runs
    // across the joints; the cinnabar sash then covers the waist.
    const Shape g = unite(circle(64, 86, 28), unite(circle(64, 46, 18), roundRect(56, 50, 16, 20, 4)));
    pen.body(g, radial({52, 70}, 60, {{0, lighten(c, 0.45f)}, {1, darken(c, 0.3f)}}));
    pen.fill(roundRect(50, 62, 28, 7, 3), hex(kCinnabar));
    pen.stroke(roundRect(50, 62, 28, 7, 3), 1.4f, pen.ink);
    pen.body(roundRect(58, 20, 12, 12, 3), hex(0x8A5A30), 1.6f);
    pen.fill(ellipse(52, 80, 6, 12), Color{1, 1, 1, 1}, 0.4f);
}

void sword(const Pen& pen, std::uint32_t seed, bool spear) {
    Rng rng(seed);
    const std::array<std::uint32_t, 5> blades = {0xC9D3DD, 0x9FD8C4, 0xE6CE86, 0xA9C6EE, 0xE2B3B3};
    const Color blade = hex(blades[seed % blades.size()]);
    const Color tassel = hsv(rng.range(-0.02f, 0.05f) + (rng.uniform() < 0.3f ? 0.5f : 0.0f), 0.75f, 0.8f);
    // Drawn upright around the centre, then turned 45 degrees.
    const V2 c{64, 64};
    const float ang = kPi / 4;
    // Only shapes passed through T are turned. Gradients and points given directly are already in
    // final coordinates: the blade ends up pointing to the upper right, so its light-to-dark
    // gradient runs from 40, 40 to 88, 88, straight across the steel.
    auto T = [&](Shape s) { return transformed(std::move(s), c, ang); };
    if (spear) {
        pen.body(T(roundRect(61, 30, 6, 98, 3)), hex(0x7A4B2A), 1.6f);
        pen.body(T(polygon({{64, 0}, {72, 18}, {68, 34}, {60, 34}, {56, 18}})),
                 linear({56, 0}, {72, 0}, {{0, lighten(blade, 0.3f)}, {1, darken(blade, 0.3f)}}));
        // Five thin strips fan out from under the head, from 10 left to 10 right of the shaft.
        // They go through T and so turn with it, unlike the sword's tassel, which hangs down.
        for (int i = 0; i < 5; ++i) pen.body(T(polygon(leafPoints({64, 36}, {54.0f + i * 5, 56}, 2.5f))), tassel, 1.0f, false);
        pen.body(T(roundRect(57, 33, 14, 6, 2)), hex(kGold), 1.4f);
        return;
    }
    const Shape bladeS = T(polygon({{64, 2}, {71, 14}, {70, 80}, {58, 80}, {57, 14}}));
    pen.body(bladeS, linear(V2{40, 40}, V2{88, 88}, {{0, lighten(blade, 0.45f)}, {0.5f, blade}, {1, darken(blade, 0.35f)}}));
    pen.fill(T(polygon({{64, 10}, {65.5f, 14}, {65.5f, 76}, {62.5f, 76}, {62.5f, 14}})), darken(blade, 0.25f), 0.6f);
    const Shape guard = T(polygon({{44, 80}, {64, 86}, {84, 80}, {80, 90}, {64, 94}, {48, 90}}));
    pen.body(guard, linear({0, 80}, {0, 94}, {{0, hex(kGoldLight)}, {1, hex(kGoldDark)}}), 1.8f);
    const Shape grip = T(roundRect(59, 93, 10, 22, 3));
    pen.body(grip, hex(0x3A2A22), 1.6f);
    for (int i = 0; i < 4; ++i) pen.stroke(T(segment({59, 97.0f + i * 5}, {69, 95.0f + i * 5}, 1)), 1.2f, hex(0x8A6A4A), 0.8f);
    pen.body(T(circle(64, 118, 5)), hex(kGold), 1.6f);
    // Tassel hanging from the pommel.
    const V2 k2 = c + V2{-54 * std::sin(ang), 54 * std::cos(ang)};
    for (int i = 0; i < 4; ++i)
        pen.body(polygon(leafPoints(k2, k2 + V2{-10.0f + i * 3.0f, 18.0f - i * 1.5f}, 2.2f)), tassel, 0.9f, false);
    pen.fill(circle(k2.x, k2.y, 3), hex(kGold));
    sparkle(pen, 96, 24, 8, Color{1, 1, 1, 1});
}

void robe(const Pen& pen, std::uint32_t seed, std::optional<Color> named) {
    Rng rng(seed);
    const Color c = named ? *named : hsv(rng.uniform(), rng.range(0.3f, 0.6f), rng.range(0.55f, 0.8f));
    const Color trim = rng.uniform() < 0.5f ? hex(kGold) : hex(0xEDE4D0);
    const Shape r = polygon({{44, 18}, {64, 26}, {84, 18}, {118, 44}, {108, 60}, {92, 50}, {96, 116}, {32, 116}, {36, 50},
                             {20, 60}, {10, 44}});
    pen.body(r, linear({0, 18}, {0, 116}, {{0, lighten(c, 0.2f)}, {1, darken(c, 0.25f)}}));
    pen.stroke(polyline({{44, 18}, {70, 62}}, 4), 4, trim);
    pen.stroke(polyline({{84, 18}, {58, 62}}, 4), 4, trim);
    pen.fill(roundRect(34, 64, 60, 10, 2), darken(c, 0.45f));
    pen.stroke(roundRect(34, 64, 60, 10, 2), 1.4f, pen.ink);
    pen.fill(circle(64, 69, 5), hex(kJadeLight));
    pen.stroke(circle(64, 69, 5), 1.2f, pen.ink);
    for (int i = 0; i < 3; ++i) {
        const float x = 42.0f + i * 20;
        pen.stroke(polyline(quad({x, 104}, {x + 5, 96}, {x + 10, 104}), 1.2f), 1.4f, trim, 0.8f);
    }
    pen.stroke(segment({32, 112}, {96, 112}, 3), 3, trim, 0.9f);
}

void necklace(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Color bead = hsv(rng.uniform(), 0.45f, 0.8f);
    for (int i = 0; i <= 14; ++i) {
        // i runs through 15 beads and a from 0.05 to 0.95 of a half turn, so the string stays open
        // at the neck. The middle bead, i = 7, lands at 64, 72, exactly the upper edge of the jade
        // disc.
        const float a = kPi * (0.05f + 0.9f * i / 14.0f);
        const V2 p{64 - std::cos(a) * 40, 20 + std::sin(a) * 52};
        pen.body(circle(p.x, p.y, 5), radial(p - V2{1.5f, 1.5f}, 7, {{0, lighten(bead, 0.6f)}, {1, bead}}), 1.2f, false);
    }
    const Color jade = hsv(rng.range(0.35f, 0.5f), 0.45f, 0.75f);
    const Shape disc = subtract(circle(64, 92, 20), circle(64, 92, 6));
    pen.body(disc, radial({58, 86}, 28, {{0, lighten(jade, 0.5f)}, {1, darken(jade, 0.2f)}}));
    pen.stroke(ring(64, 92, 14, 1), 1, lighten(jade, 0.5f), 0.7f);
    pen.fill(roundRect(60, 112, 8, 12, 2), hex(kCinnabar));
}

void bracelet(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Color c = rng.uniform() < 0.5f ? hsv(rng.range(0.35f, 0.5f), 0.5f, 0.75f) : hex(kGold);
    // The hole's centre lies 2 higher than the band's, so the band is 11 thick at the top and 15
    // at the bottom, which suggests depth.
    const Shape band = subtract(ellipse(64, 68, 46, 34), ellipse(64, 66, 32, 21));
    pen.body(band, linear({0, 30}, {0, 104}, {{0, lighten(c, 0.5f)}, {0.5f, c}, {1, darken(c, 0.35f)}}));
    pen.bevel(band, 6, 0.8f);
    for (int i = 0; i < 3; ++i) {
        const V2 p{44.0f + i * 20, 98.0f - (i == 1 ? -2.0f : 4.0f)};
        pen.body(circle(p.x, p.y, 5), hex(kCinnabar), 1.2f, false);
    }
}

void ringIcon(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Color gem = hsv(rng.uniform(), 0.65f, 0.9f);
    const Shape band = subtract(ellipse(64, 80, 36, 30), ellipse(64, 80, 26, 20));
    pen.body(band, linear({30, 50}, {98, 110}, {{0, hex(kGoldLight)}, {0.5f, hex(kGold)}, {1, hex(kGoldDark)}}));
    pen.body(polygon({{48, 52}, {80, 52}, {74, 60}, {54, 60}}), hex(kGold), 1.6f, false);
    const Shape g = polygon({{64, 20}, {80, 34}, {74, 54}, {54, 54}, {48, 34}});
    pen.glow(g, gem, 14, 0.5f);
    pen.body(g, radial({58, 30}, 34, {{0, lighten(gem, 0.7f)}, {1, darken(gem, 0.3f)}}), 1.8f, false);
    pen.fill(polygon({{64, 20}, {48, 34}, {64, 38}}), Color{1, 1, 1, 1}, 0.35f);
    sparkle(pen, 84, 24, 8, Color{1, 1, 1, 1});
}

void boots(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Color c = hsv(rng.uniform(), rng.range(0.3f, 0.55f), rng.range(0.45f, 0.7f));
    const Shape b = polygon({{40, 18}, {74, 18}, {74, 80}, {112, 92}, {116, 112}, {34, 112}, {36, 70}});
    pen.body(b, linear({0, 18}, {0, 112}, {{0, lighten(c, 0.25f)}, {1, darken(c, 0.2f)}}));
    pen.fill(roundRect(30, 106, 90, 10, 4), hex(0xEDE4D0));
    pen.stroke(roundRect(30, 106, 90, 10, 4), 1.6f, pen.ink);
    pen.fill(roundRect(38, 18, 38, 10, 3), hex(kGold));
    pen.stroke(roundRect(38, 18, 38, 10, 3), 1.4f, pen.ink);
    // A cloud scroll on the side.
    pen.stroke(polyline(cubic({48, 76}, {48, 60}, {68, 60}, {64, 72}), 2), 2, hex(kGoldLight), 0.8f);
    pen.stroke(polyline(cubic({64, 72}, {60, 82}, {80, 86}, {88, 84}), 2), 2, hex(kGoldLight), 0.8f);
}

void book(const Pen& pen, std::uint32_t seed, const std::string& name, bool scroll) {
    Rng rng(seed);
    const Color cover = hsv(rng.uniform(), rng.range(0.35f, 0.6f), rng.range(0.4f, 0.62f));
    const std::string glyph = firstGlyph(name);
    if (scroll) {
        const Shape paper = roundRect(30, 26, 68, 80, 2);
        pen.body(paper, linear({0, 26}, {0, 106}, {{0, hex(kPaper)}, {1, hex(kParchment)}}), 1.8f);
        for (int i = 0; i < 4; ++i) pen.stroke(segment({44.0f + i * 12, 44}, {44.0f + i * 12, 94}, 1.5f), 1.5f, hex(kInkSoft), 0.5f);
        for (float y : {22.0f, 106.0f}) {
            pen.body(roundRect(22, y - 6, 84, 12, 6), linear({0, y - 6}, {0, y + 6}, {{0, lighten(cover, 0.3f)}, {1, darken(cover, 0.3f)}}), 1.8f);
            pen.body(circle(20, y, 5), hex(kGold), 1.4f, false);
            pen.body(circle(108, y, 5), hex(kGold), 1.4f, false);
        }
        if (!glyph.empty()) pen.text(glyph, 28, 64, 66, hex(kCinnabar), 0.85f);
        return;
    }
    // Pages seen at the edge, then the cover, thread binding and a title strip.
    pen.body(roundRect(30, 20, 72, 96, 4), hex(kPaper), 1.8f);
    // The page block above has the same size as this cover but is shifted by 6 and 4, so once the
    // cover lies on top only a strip at the right and bottom shows.
    const Shape c = roundRect(24, 16, 72, 96, 4);
    pen.body(c, linear({24, 16}, {96, 112}, {{0, lighten(cover, 0.25f)}, {1, darken(cover, 0.3f)}}));
    for (int i = 0; i < 5; ++i) {
        const float y = 24.0f + i * 20;
        pen.fill(circle(32, y, 1.8f), hex(kPaper));
        pen.stroke(segment({24, y}, {32, y}, 1.2f), 1.2f, hex(kPaper), 0.8f);
    }
    const Shape strip = roundRect(52, 26, 30, 66, 2);
    pen.fill(strip, hex(kPaper));
    pen.stroke(strip, 1.4f, pen.ink, 0.7f);
    if (!glyph.empty()) pen.text(glyph, 24, 67, 50, pen.ink);
    pen.fill(roundRect(58, 70, 18, 16, 2), hex(kCinnabar));
    // The seal comes from the palette's entry 4, the card type for books, so the icon carries
    // whatever seal is set there.
    pen.text(palette::kCardKinds[4].seal, 12, 67, 78, hex(kPaper));
}

// Takes no seed, so every cauldron looks alike and so does every forge; only the flag selects
// between the two.
void cauldron(const Pen& pen, bool forge) {
    const Color bronze = hex(forge ? 0x7E6A58 : 0xA8743C);
    if (!forge) {
        // Fire beneath and a wisp of smoke.
        for (int i = 0; i < 3; ++i) {
            const float x = 46.0f + i * 18;
            // The flame tips reach up to y 88 while the bowl, painted later, comes down to 98, so
            // the fire seems to lick at its underside.
            std::vector<V2> fl = cubic({x - 9, 118}, {x - 10, 104}, {x - 2, 100}, {x, 88});
            append(fl, cubic({x, 88}, {x + 4, 100}, {x + 10, 104}, {x + 9, 118}));
            fl.pop_back();
            pen.glow(polygon(fl), hex(0xFF9A3A), 8, 0.5f);
            pen.fill(polygon(fl), linear({0, 88}, {0, 118}, {{0, hex(0xFFE08A)}, {1, hex(0xE0502A)}}));
        }
        pen.stroke(polyline(cubic({64, 28}, {52, 18}, {76, 12}, {62, 2}), 4), 4, Color{1, 1, 1, 1}, 0.35f);
    }
    if (forge) {
        const Shape tower = unite(roundRect(30, 40, 68, 76, 10), ellipse(64, 42, 34, 24));
        pen.body(tower, linear({30, 0}, {98, 0}, {{0, lighten(bronze, 0.3f)}, {1, darken(bronze, 0.35f)}}));
        pen.bevel(tower, 6, 0.7f);
        const Shape mouth = roundRect(46, 70, 36, 30, 12);
        pen.glow(mouth, hex(0xFF8A2A), 10, 0.7f);
        pen.fill(mouth, radial({64, 92}, 30, {{0, hex(0xFFF0A0)}, {0.6f, hex(0xFF8A2A)}, {1, hex(0xB0301A)}}));
        pen.stroke(mouth, 2, pen.ink);
        pen.body(roundRect(56, 8, 16, 22, 3), darken(bronze, 0.2f), 1.8f);
        for (int i = 0; i < 3; ++i) sparkle(pen, 40.0f + i * 24, 20.0f + (i % 2) * 10, 5, hex(0xFFD27A));
        pen.fill(roundRect(26, 112, 76, 8, 3), darken(bronze, 0.5f));
        return;
    }
    for (float x : {42.0f, 86.0f}) pen.body(roundRect(x - 4, 82, 8, 24, 3), darken(bronze, 0.25f), 1.6f);
    // The ellipse alone would close at the top; cutting it at y 46 gives an open bowl, and the
    // gold rim drawn at that height hides the cut.
    const Shape bowl = intersect(ellipse(64, 58, 44, 40), roundRect(0, 46, 128, 60, 0));
    pen.body(bowl, linear({20, 0}, {108, 0}, {{0, lighten(bronze, 0.3f)}, {0.5f, bronze}, {1, darken(bronze, 0.4f)}}));
    pen.body(ellipse(64, 46, 46, 9), hex(kGold), 2.0f, false);
    pen.fill(ellipse(64, 46, 38, 5), hex(0x3A2414));
    for (float x : {26.0f, 102.0f}) pen.stroke(ring(x, 38, 7, 4), 2.0f, pen.ink);
    for (float x : {26.0f, 102.0f}) pen.fill(ring(x, 38, 7, 4), hex(kGold));
    pen.text("丹", 22, 64, 70, hex(kGoldLight), 0.9f);
}

void mapIcon(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Shape paper = polygon({{18, 28}, {46, 22}, {82, 30}, {110, 22}, {110, 100}, {82, 108}, {46, 100}, {18, 106}});
    pen.body(paper, linear({0, 22}, {0, 108}, {{0, hex(kPaper)}, {1, hex(kParchmentDark)}}));
    pen.fill(polygon({{46, 22}, {82, 30}, {82, 108}, {46, 100}}), Color{0, 0, 0, 1}, 0.07f);
    const Color land = hsv(rng.range(0.25f, 0.45f), 0.35f, 0.55f);
    for (int i = 0; i < 3; ++i) {
        const float x = rng.range(30, 90), y = rng.range(50, 82);
        pen.fill(polygon({{x - 14, y + 8}, {x, y - 12}, {x + 14, y + 8}}), land, 0.8f);
        pen.stroke(polyline({{x - 14, y + 8}, {x, y - 12}, {x + 14, y + 8}}, 1.4f), 1.4f, pen.ink, 0.8f);
    }
    // The route ends at 96, 44, where the star is drawn, so the two have to move together. The
    // seed varies only the places and the colour of the hills.
    pen.stroke(polyline(cubic({26, 96}, {50, 70}, {70, 100}, {96, 44}, 20), 2), 2.2f, hex(kCinnabar), 0.9f);
    pen.fill(star(96, 44, 7, 3, 5), hex(kCinnabar));
    pen.fill(roundRect(24, 34, 14, 14, 2), hex(kCinnabar), 0.85f);
}

// A blueprint shows what it makes: every blueprint makes a furnace, an
// alchemy cauldron or a forge (an anvil under a hammer), never a weapon.
void blueprintIcon(const Pen& pen, std::uint32_t seed, const std::vector<std::string>& tok, const std::string& name) {
    Rng rng(seed);
    // Forge needs the whole token forge or eqpmt in the icon name, or one of two characters
    // anywhere in the display name. Everything else becomes a cauldron, so blueprint1 with the
    // name 图纸 shows one.
    const bool forge = std::find(tok.begin(), tok.end(), "forge") != tok.end() ||
                       std::find(tok.begin(), tok.end(), "eqpmt") != tok.end() ||
                       name.find("器") != std::string::npos || name.find("熔") != std::string::npos;
    const Shape sheet = roundRect(20, 20, 88, 90, 3);
    pen.body(sheet, linear({0, 20}, {0, 110}, {{0, hex(0x3F64A8)}, {1, hex(0x2A4478)}}));
    for (int i = 1; i < 6; ++i) {
        pen.stroke(segment({20, 20.0f + i * 15}, {108, 20.0f + i * 15}, 0.6f), 0.6f, Color{1, 1, 1, 1}, 0.18f);
        pen.stroke(segment({20.0f + i * 15, 20}, {20.0f + i * 15, 110}, 0.6f), 0.6f, Color{1, 1, 1, 1}, 0.18f);
    }
    const Color line{0.92f, 0.95f, 1.0f, 1.0f};
    if (!forge) {
        pen.stroke(intersect(ellipse(64, 58, 30, 26), roundRect(0, 52, 128, 60, 0)), 2, line);
        pen.stroke(segment({34, 52}, {94, 52}, 2), 2, line);
        pen.stroke(segment({46, 80}, {42, 96}, 2), 2, line);
        pen.stroke(segment({82, 80}, {86, 96}, 2), 2, line);
        pen.stroke(polyline(cubic({64, 46}, {56, 38}, {72, 34}, {64, 26}, 8), 1.4f), 1.4f, line, 0.7f);
    } else {
        // The anvil: a flat top with a horn, a waist and a foot.
        pen.stroke(polyline({{30, 66}, {92, 66}, {92, 74}, {78, 74}, {72, 86}, {84, 96}, {44, 96}, {56, 86},
                             {50, 74}, {40, 74}, {30, 66}}, 2), 2, line);
        // The hammer above it, tilted.
        pen.stroke(segment({52, 56}, {80, 30}, 2), 2, line);
        pen.stroke(roundRect(70 + rng.uniform() * 2, 22, 22, 12, 2), 2, line);
    }
    pen.stroke(circle(88, 90, 8), 1.5f, line, 0.8f);
    pen.fill(roundRect(14, 16, 100, 10, 5), hex(kParchmentDark));
    pen.stroke(roundRect(14, 16, 100, 10, 5), 1.6f, pen.ink);
    pen.fill(circle(64, 21, 3), hex(kCinnabar));
}

void realmIcon(const Pen& pen, std::uint32_t seed, const std::string& name) {
    // hashFloat gets the seed and a fixed number instead of the next value of a running sequence.
    // The colour therefore stays the same whatever else is added to this painter.
    const Color c = hsv(hashFloat(seed, 7), 0.5f, 0.85f);
    pen.glow(circle(64, 64, 46), c, 16, 0.6f);
    const Shape disc = subtract(circle(64, 64, 48), circle(64, 64, 0));
    pen.body(disc, radial({50, 48}, 70, {{0, lighten(c, 0.55f)}, {0.6f, c}, {1, darken(c, 0.45f)}}));
    pen.stroke(ring(64, 64, 40, 2), 2, hex(kGoldLight), 0.9f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        pen.fill(circle(64 + std::cos(a) * 44, 64 + std::sin(a) * 44, 2.2f), hex(kGoldLight));
    }
    std::string g = firstGlyph(name);
    if (g.empty()) g = "境";
    // Masks are drawn in pixels, not in design units, so the character's size and the centre are
    // multiplied by pen.k here by hand. A mask without width is not drawn.
    const Mask m = Glyphs::text(g, static_cast<int>(46 * pen.k));
    if (m.w > 0) {
        // The blur needs room, so the copy gets a margin of 8 before it is softened. Being larger
        // than m, the halo is centred by its own size; both then share the middle of the disc.
        Mask halo = padded(m, 8);
        blur(halo, 6);
        drawMask(pen.img, halo, 64 * pen.k - halo.w / 2.0f, 64 * pen.k - halo.h / 2.0f, darken(c, 0.7f), 0.9f);
        drawMask(pen.img, m, 64 * pen.k - m.w / 2.0f, 64 * pen.k - m.h / 2.0f, hex(kGoldLight));
    }
}

void workshop(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    // About four roofs in ten have 0.55 added and move from the 0.3 to 0.5 range to 0.85 to 1.05.
    // The top of that lies above 1, so hsv must wrap hues on this side too.
    const Color roof = hsv(rng.range(0.3f, 0.5f) + (rng.uniform() < 0.4f ? 0.55f : 0.0f), 0.45f, 0.5f);
    pen.body(roundRect(20, 100, 88, 14, 2), hex(0x9A8A74));
    for (float x : {34.0f, 56.0f, 72.0f, 94.0f}) pen.body(roundRect(x - 4, 62, 8, 40, 1), hex(kCinnabarDark), 1.4f, false);
    pen.fill(roundRect(38, 66, 52, 34, 1), hex(0x3A2A22), 0.9f);
    pen.fill(roundRect(52, 72, 24, 28, 1), hex(0xF2C46A), 0.8f);
    const Shape r = polygon({{8, 58}, {22, 50}, {40, 30}, {88, 30}, {106, 50}, {120, 58}, {100, 64}, {28, 64}});
    pen.body(r, linear({0, 30}, {0, 64}, {{0, lighten(roof, 0.3f)}, {1, darken(roof, 0.35f)}}));
    pen.stroke(segment({40, 30}, {88, 30}, 3), 3, hex(kGold));
    pen.body(roundRect(56, 18, 16, 12, 2), hex(kGold), 1.4f, false);
    pen.body(roundRect(48, 36, 32, 12, 1), hex(kPaper), 1.2f, false);
}

void gift(const Pen& pen, std::uint32_t seed) {
    Rng rng(seed);
    const Color c = hsv(rng.range(-0.02f, 0.03f), 0.75f, 0.8f);
    const Shape box = roundRect(24, 52, 80, 62, 4);
    pen.body(box, linear({0, 52}, {0, 114}, {{0, lighten(c, 0.2f)}, {1, darken(c, 0.25f)}}));
    pen.body(roundRect(18, 40, 92, 18, 4), lighten(c, 0.1f));
    pen.fill(roundRect(58, 40, 12, 74, 1), hex(kGold));
    pen.stroke(roundRect(58, 40, 12, 74, 1), 1.2f, pen.ink, 0.7f);
    pen.body(polygon(leafPoints({64, 40}, {38, 22}, 9)), hex(kGold), 1.6f, false);
    pen.body(polygon(leafPoints({64, 40}, {90, 22}, 9)), hex(kGold), 1.6f, false);
    pen.body(circle(64, 40, 6), hex(kGoldLight), 1.4f, false);
    sparkle(pen, 100, 30, 8, hex(kGoldLight));
}

void spiritStones(const Pen& pen) {
    const Color c = hex(0x7FD6F0);
    // The largest stone is last in both arrays, so it is painted over the other two. The arrays
    // are read in step by index and have to keep the same length and order.
    const std::array<V2, 3> at = {V2{44, 84}, V2{84, 86}, V2{64, 56}};
    const std::array<float, 3> sz = {22, 20, 26};
    pen.glow(circle(64, 74, 36), c, 22, 0.45f);
    for (int i = 0; i < 3; ++i) {
        const V2 p = at[i];
        const float s = sz[i];
        const Shape gem = polygon({{p.x, p.y - s}, {p.x + s * 0.8f, p.y - s * 0.25f}, {p.x + s * 0.55f, p.y + s * 0.8f},
                                   {p.x - s * 0.55f, p.y + s * 0.8f}, {p.x - s * 0.8f, p.y - s * 0.25f}});
        pen.body(gem, linear(p - V2{s, s}, p + V2{s, s}, {{0, hex(0xE8FBFF)}, {0.5f, c}, {1, hex(0x2E7FA8)}}), 1.8f);
        pen.fill(polygon({{p.x, p.y - s}, {p.x - s * 0.8f, p.y - s * 0.25f}, {p.x - s * 0.1f, p.y}}), Color{1, 1, 1, 1}, 0.45f);
    }
    sparkle(pen, 92, 40, 9, Color{1, 1, 1, 1});
    sparkle(pen, 30, 58, 6, Color{1, 1, 1, 1});
}

void coins(const Pen& pen) {
    for (int i = 0; i < 3; ++i) {
        // Centres go from 48, 90 to 80, 54 in steps of about 24, less than the coin's diameter of
        // 44, so each coin overlaps the one before.
        const V2 p{48.0f + i * 16, 90.0f - i * 18};
        const Shape coin = subtract(circle(p.x, p.y, 22), roundRect(p.x - 6, p.y - 6, 12, 12, 1));
        pen.body(coin, radial(p - V2{6, 8}, 34, {{0, hex(kGoldLight)}, {0.6f, hex(kGold)}, {1, hex(kGoldDark)}}));
        pen.stroke(ring(p.x, p.y, 16, 1.5f), 1.4f, hex(kGoldDark), 0.8f);
    }
}

void orb(const Pen& pen, std::uint32_t seed) {
    const Color c = hsv(0.45f + hashFloat(seed, 3) * 0.2f, 0.55f, 0.95f);
    pen.glow(circle(64, 64, 30), c, 26, 0.7f);
    pen.fill(circle(64, 64, 30), radial({56, 54}, 40, {{0, Color{1, 1, 1, 1}}, {0.4f, c}, {1, darken(c, 0.4f)}}));
    for (int i = 0; i < 3; ++i) {
        // The three strokes start a third of a turn apart and share one offset from the seed, so
        // the pattern turns as a whole but stays symmetrical. Each bends towards the centre on its
        // way to a point 2.2 radians further on.
        const float a = i * 2 * kPi / 3 + hashFloat(seed, 9);
        const V2 p0{64 + std::cos(a) * 24, 64 + std::sin(a) * 24};
        const V2 p1{64 + std::cos(a + 2.2f) * 24, 64 + std::sin(a + 2.2f) * 24};
        pen.stroke(polyline(quad(p0, {64, 64}, p1), 2), 2, Color{1, 1, 1, 1}, 0.5f);
    }
    sparkle(pen, 90, 36, 9, Color{1, 1, 1, 1});
    sparkle(pen, 36, 92, 6, Color{1, 1, 1, 1});
}

void monster(const Pen& pen, std::uint32_t seed, const std::vector<std::string>& tok, const std::string& name) {
    // Looks in the icon's tokens and also in the display name, so a creature with a plain icon
    // name is still recognised by its Chinese name. The groups below are tried in order:
    // fox_spirit is painted as a ghost, because spirit is tested before the beast heads and their
    // fox.
    auto any = [&](std::initializer_list<const char*> words) {
        for (const auto& t : tok)
            for (const char* w : words)
                if (has(t, w)) return true;
        for (const char* w : words)
            if (has(name, w)) return true;
        return false;
    };
    Rng rng(seed);
    const Color hue = hsv(rng.uniform(), 0.45f, 0.55f);
    // Medallion: an ink-wash disc with a jade rim.
    const Shape disc = circle(64, 64, 60);
    pen.fill(disc, radial({64, 50}, 70, {{0, lighten(hue, 0.35f)}, {0.7f, darken(hue, 0.35f)}, {1, darken(hue, 0.7f)}}));
    for (int i = 0; i < 3; ++i) {
        const float y = 86.0f + i * 10;
        pen.fill(intersect(disc, polygon({{0, y + 20}, {30, y - 4}, {56, y + 10}, {90, y - 8}, {128, y + 16}, {128, 128}, {0, 128}})),
                 darken(hue, 0.55f + i * 0.1f), 0.5f);
    }
    const Color eye = rng.uniform() < 0.5f ? hex(0xFFD24A) : hex(0xFF5A3A);
    // Disc hue, eye and body colours are drawn before the kind is chosen, so adding a new kind or
    // moving a word between groups leaves them unchanged.
    const Color body = hsv(rng.uniform(), rng.range(0.25f, 0.5f), rng.range(0.3f, 0.5f));
    auto eyes = [&](V2 l, V2 r, float s) {
        for (V2 p : {l, r}) {
            pen.glow(ellipse(p.x, p.y, s, s * 0.55f), eye, 6, 0.8f);
            pen.fill(ellipse(p.x, p.y, s, s * 0.55f), eye);
            // The pupil is narrower than the iris but nearly as high, a slit: for s = 6 the iris
            // has radii 6 and 3.3, the pupil 1.5 and 3.
            pen.fill(ellipse(p.x, p.y, s * 0.25f, s * 0.5f), pen.ink);
        }
    };
    if (any({"snake", "serpent", "python", "viper", "cobra", "eel", "dragon", "jiao", "蛇", "蛟", "龙"})) {
        const auto coil = cubic({24, 110}, {120, 110}, {10, 60}, {70, 50}, 30);
        pen.stroke(polyline(coil, 20), 3, pen.ink);
        pen.fill(polyline(coil, 18), linear({0, 40}, {0, 120}, {{0, lighten(body, 0.3f)}, {1, body}}));
        for (std::size_t i = 2; i < coil.size(); i += 3)
            pen.stroke(circle(coil[i].x, coil[i].y, 4), 1, lighten(body, 0.5f), 0.6f);
        const Shape head = ellipse(76, 42, 20, 14);
        pen.body(head, lighten(body, 0.15f));
        eyes({70, 38}, {84, 38}, 4.5f);
        pen.stroke(polyline({{92, 48}, {102, 52}, {98, 56}, {106, 58}}, 1.5f), 1.6f, hex(kCinnabar));
        if (any({"dragon", "jiao", "蛟", "龙"})) {
            pen.body(polygon({{66, 30}, {58, 10}, {72, 28}}), hex(kGoldLight), 1.4f, false);
            pen.body(polygon({{84, 30}, {92, 10}, {80, 28}}), hex(kGoldLight), 1.4f, false);
        }
    } else if (any({"bird", "eagle", "crow", "crane", "hawk", "phoenix", "bat", "owl", "鸟", "鹰", "鸦", "蝠", "雕"})) {
        const Color w = body;
        for (float side : {-1.0f, 1.0f}) {
            std::vector<V2> wing = cubic({64, 64}, {64 + side * 30, 30}, {64 + side * 50, 34}, {64 + side * 58, 20});
            append(wing, cubic({64 + side * 58, 20}, {64 + side * 50, 60}, {64 + side * 40, 80}, {64, 84}));
            wing.pop_back();
            pen.body(polygon(wing), linear({0, 20}, {0, 84}, {{0, lighten(w, 0.3f)}, {1, darken(w, 0.2f)}}));
        }
        pen.body(ellipse(64, 74, 14, 22), lighten(w, 0.1f));
        pen.body(circle(64, 50, 12), lighten(w, 0.2f));
        pen.body(polygon({{58, 54}, {70, 54}, {64, 68}}), hex(kGold), 1.4f, false);
        eyes({59, 47}, {69, 47}, 3.5f);
    } else if (any({"spider", "scorpion", "centipede", "insect", "蛛", "蝎", "蜈", "虫"})) {
        // Four pairs of legs, each bent at a knee that lies higher than the foot. They are drawn
        // before the body so that it covers their roots.
        for (int i = 0; i < 4; ++i)
            for (float side : {-1.0f, 1.0f}) {
                const V2 a{64, 66.0f + i * 5};
                const V2 knee{64 + side * (30 + i * 2), 40.0f + i * 14};
                const V2 foot{64 + side * (50 - i * 2), 70.0f + i * 12};
                pen.stroke(polyline({a, knee, foot}, 3), 3.2f, darken(body, 0.4f));
            }
        pen.body(ellipse(64, 84, 20, 22), body);
        pen.body(circle(64, 58, 14), lighten(body, 0.1f));
        pen.fill(polygon(leafPoints({64, 74}, {64, 98}, 6)), hex(kCinnabar), 0.8f);
        eyes({58, 55}, {70, 55}, 3.5f);
    } else if (any({"ghost", "spirit", "wraith", "demon", "fiend", "yao", "gui", "corpse", "zombie", "skeleton", "鬼", "魂", "魔", "妖", "尸"})) {
        const Color g = hsv(rng.range(0.45f, 0.75f), 0.3f, 0.9f);
        std::vector<V2> w = cubic({36, 110}, {30, 70}, {36, 24}, {64, 22});
        append(w, cubic({64, 22}, {92, 24}, {98, 70}, {92, 110}));
        // These points make the ragged hem, alternating between 100 and 112. The outline ends at
        // 44, 100 and not at its start, so unlike the closed curves elsewhere no last point is
        // dropped.
        append(w, {{84, 100}, {76, 112}, {64, 100}, {52, 112}, {44, 100}});
        const Shape ghost = polygon(w);
        pen.glow(ghost, g, 14, 0.6f);
        pen.body(ghost, linear({0, 22}, {0, 112}, {{0, lighten(g, 0.4f)}, {1, withAlpha(g, 0.6f)}}));
        pen.fill(ellipse(52, 56, 7, 10), pen.ink);
        pen.fill(ellipse(76, 56, 7, 10), pen.ink);
        pen.fill(circle(52, 58, 2.5f), eye);
        pen.fill(circle(76, 58, 2.5f), eye);
        pen.fill(ellipse(64, 80, 6, 8), pen.ink, 0.8f);
    } else {
        // A beast head; wolves, foxes, tigers, bears and boars differ in ears, stripes and tusks.
        const bool bear = any({"bear", "熊"}), boar = any({"boar", "pig", "猪"}), fox = any({"fox", "狐"});
        const bool tiger = any({"tiger", "leopard", "虎", "豹"}), ape = any({"ape", "monkey", "猿", "猴"});
        Color fur = body;
        // These are separate tests, so the last match decides the fur: a name with both tiger and
        // bear gets bear brown but keeps the stripes. A wolf, which has no test of its own, keeps
        // the seeded body colour.
        if (tiger) fur = hex(0xD08A3A);
        if (fox) fur = hex(0xD8703A);
        if (bear) fur = hex(0x5A4030);
        if (boar) fur = hex(0x6A5048);
        if (ape) fur = hex(0x7A6452);
        const float earH = fox ? 34 : bear ? 12 : 24;
        for (float side : {-1.0f, 1.0f}) {
            const Shape ear = bear ? circle(64 + side * 32, 36, 13)
                                   : polygon({{64 + side * 20, 44}, {64 + side * 40, 44 - earH}, {64 + side * 42, 56}});
            pen.body(ear, darken(fur, 0.15f));
            if (!bear) pen.fill(polygon({{64 + side * 25, 46}, {64 + side * 38, 50 - earH}, {64 + side * 38, 54}}), hex(0xE8A8A0), 0.6f);
        }
        const Shape head = ellipse(64, 66, 36, 32);
        pen.body(head, radial({56, 52}, 50, {{0, lighten(fur, 0.3f)}, {1, darken(fur, 0.2f)}}));
        if (tiger)
            for (int i = 0; i < 3; ++i) {
                pen.fill(polygon(leafPoints({64, 36.0f + i * 2}, {64, 50.0f + i * 2}, 2.5f)), pen.ink, 0.8f);
                for (float side : {-1.0f, 1.0f})
                    pen.fill(polygon(leafPoints({64 + side * 34, 58.0f + i * 8}, {64 + side * 20, 60.0f + i * 8}, 2.5f)), pen.ink, 0.8f);
            }
        const Shape snout = ellipse(64, 82, boar ? 18 : 16, boar ? 13 : 12);
        pen.body(snout, lighten(fur, ape ? 0.45f : 0.3f), 1.6f, false);
        pen.fill(ellipse(64, 76, boar ? 9 : 6, 4), pen.ink);
        // A boar's tusks rise from y 90 to 72; every other beast head gets fangs that hang from 90
        // to 100.
        if (boar)
            for (float side : {-1.0f, 1.0f})
                pen.body(polygon({{64 + side * 12, 90}, {64 + side * 24, 72}, {64 + side * 18, 92}}), hex(0xF2EAD6), 1.2f, false);
        else
            for (float side : {-1.0f, 1.0f})
                pen.body(polygon({{64 + side * 6, 90}, {64 + side * 9, 100}, {64 + side * 11, 90}}), hex(0xF2EAD6), 1.0f, false);
        pen.stroke(polyline({{54, 92}, {64, 88}, {74, 92}}, 1.5f), 1.6f, pen.ink, 0.8f);
        eyes({50, 60}, {78, 60}, 6);
    }
    pen.stroke(ring(64, 64, 60, 4), 3, hex(kGoldDark));
    pen.stroke(ring(64, 64, 60, 2), 2, hex(kGold));
}

void generic(const Pen& pen, std::uint32_t seed, const std::string& name, Color c) {
    const Shape seal = roundRect(22, 22, 84, 84, 14);
    pen.glow(seal, c, 12, 0.4f);
    pen.body(seal, radial({48, 44}, 90, {{0, lighten(c, 0.45f)}, {1, darken(c, 0.35f)}}));
    pen.bevel(seal, 8, 0.8f);
    pen.stroke(roundRect(30, 30, 68, 68, 9), 1.6f, hex(kGoldLight), 0.8f);
    std::string g = firstGlyph(name);
    if (g.empty()) {
        pen.fill(star(64, 64, 24, 9, 4, hashFloat(seed, 5) * 0.8f), hex(kGoldLight));
    } else {
        // A dark copy, one unit right and two down, is set under the light character as a shadow.
        pen.text(g, 44, 65, 66, darken(c, 0.75f), 0.8f);
        pen.text(g, 44, 64, 64, hex(kGoldLight));
    }
}

}  // namespace

std::string firstGlyph(const std::string& s) {
    if (s.empty()) return {};
    const auto c = static_cast<unsigned char>(s[0]);
    // The first byte of a UTF-8 character tells its length: 丹 starts with 0xE4, and 0xE4 >> 4 is
    // 0xE, so three bytes are taken. A stray continuation byte counts as 1, and the cut below
    // never runs past the end of a shortened string.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (c < 0x80) return {};  // only Chinese characters make good emblems
    return s.substr(0, std::min(n, s.size()));
}

// Answers from the most specific evidence to the least: card type 0 is a monster at once, then
// telling words, then the first known token, then a character in the display name, and last the
// card type. Each step returns, so later ones matter only when the earlier found nothing. The
// returned words must match those paintIcon compares with; an unknown one falls to the generic
// seal there.
std::string iconCategory(const std::string& icon, const std::string& name, int cardType) {
    const auto tok = tokens(icon);
    static const std::vector<std::pair<std::vector<const char*>, const char*>> byWord = {
        {{"mushroom", "lingzhi", "fungus", "zhi"}, "mushroom"},
        {{"herb", "grass", "flower", "plant", "leaf", "lotus", "ginseng", "root", "fruit", "vine", "cao", "hua"}, "herb"},
        {{"gourd", "potion", "elixir", "bottle", "vial"}, "gourd"},
        {{"pill", "medicine", "dan"}, "pill"},
        {{"ore", "iron", "copper", "metal", "silver", "mithril", "nugget"}, "nugget"},
        {{"crystal", "jade", "gem", "stone", "quartz", "spar", "amber"}, "crystal"},
        {{"beast", "bone", "fang", "claw", "horn", "hide", "fur", "pelt", "scale", "feather", "blood", "core", "tooth"}, "beast"},
        {{"spear", "halberd", "glaive"}, "spear"},
        {{"sword", "blade", "saber", "dagger", "weapon", "jian"}, "sword"},
        {{"robe", "armor", "armour", "cloth", "garment", "vest"}, "robe"},
        {{"necklace", "pendant", "amulet", "talisman"}, "necklace"},
        {{"bracelet", "bangle"}, "bracelet"},
        {{"ring"}, "ring"},
        {{"boots", "boot", "shoes", "shoe"}, "boots"},
        {{"scroll", "sutra"}, "scroll"},
        {{"book", "manual", "technique", "art", "skill"}, "book"},
        {{"furnace", "cauldron", "ding"}, "furnace"},
        {{"map", "explore", "region", "land"}, "map"},
        {{"blueprint", "recipe", "pattern", "design"}, "blueprint"},
        {{"realm", "level"}, "realm"},
        {{"workshop", "field", "mine", "farm", "garden", "manufactory", "pavilion"}, "workshop"},
        {{"gift", "box", "package", "envelope"}, "gift"},
        {{"coin", "currency", "money", "lingshi"}, "stones"},
        {{"qi", "orb", "essence", "exp"}, "orb"},
        {{"monster", "wolf", "snake", "tiger", "fox", "bear", "boar", "ape", "spider", "ghost", "demon", "bird", "eagle",
          "dragon", "bat", "serpent"}, "monster"},
    };
    if (cardType == 0) return "monster";
    // A few words say more than the prefix: herb_purple_lingzhi is a mushroom, ore_red_crystal a crystal.
    static const std::vector<std::pair<const char*, const char*>> specific = {
        {"lingzhi", "mushroom"}, {"mushroom", "mushroom"}, {"fungus", "mushroom"}, {"gourd", "gourd"},
        {"crystal", "crystal"}, {"spear", "spear"}, {"scroll", "scroll"}, {"sutra", "scroll"}};
    // This pass looks at every token before the prefix gets a say. It also returns without the
    // refinements below, so spirit_crystal is a crystal, while spirit_stone goes on and becomes
    // stones.
    for (const auto& t : tok)
        for (const auto& [w, cat] : specific)
            if (t == w) return cat;
    // The first token decides (its category prefix); later tokens only when the first says nothing.
    for (std::size_t i = 0; i < tok.size(); ++i)
        for (const auto& [words, cat] : byWord)
            for (const char* w : words)
                if (tok[i] == w) {
                    const std::string c = cat;
                    // Words of the furnace group stand for both kinds, so card type 9 or a token
                    // eqpmt turns the answer into a forge: furnace_eqpmt with type 8 gives forge
                    // as well.
                    if (c == "furnace" && (cardType == 9 || std::find(tok.begin(), tok.end(), "eqpmt") != tok.end()))
                        return "forge";
                    if (c == "crystal" && std::find(tok.begin(), tok.end(), "spirit") != tok.end()) return "stones";
                    return c;
                }
    static const std::vector<std::pair<const char*, const char*>> byName = {
        {"剑", "sword"}, {"刀", "sword"}, {"枪", "spear"}, {"袍", "robe"}, {"衣", "robe"}, {"甲", "robe"},
        {"链", "necklace"}, {"坠", "necklace"}, {"镯", "bracelet"}, {"戒", "ring"}, {"靴", "boots"}, {"鞋", "boots"},
        {"芝", "mushroom"}, {"菇", "mushroom"}, {"参", "herb"}, {"草", "herb"}, {"花", "herb"}, {"果", "herb"},
        {"丹", "pill"}, {"矿", "nugget"}, {"铁", "nugget"}, {"晶", "crystal"}, {"石", "crystal"}, {"玉", "crystal"},
        {"骨", "beast"}, {"牙", "beast"}, {"皮", "beast"}, {"角", "beast"}, {"羽", "beast"}, {"血", "beast"},
    };
    // The table's order decides, not the position in the name: 玉剑 is a sword because 剑 is listed
    // before 玉. A new word has to stand before those it should outrank.
    for (const auto& [word, cat] : byName)
        if (name.find(word) != std::string::npos) return cat;
    // Last resort by card type. Type 3 has no entry and, like any number outside the list, becomes
    // generic.
    switch (cardType) {
        case 1: return "map";
        case 2: return "stones";
        case 4: return "book";
        case 5: return "blueprint";
        case 6: return "herb";
        case 7: return "nugget";
        case 8: return "furnace";
        case 9: return "forge";
        case 10: return "pill";
        case 11: return "sword";
        case 12: return "workshop";
        case 13: return "realm";
        case 14: return "orb";
        case 15: return "gift";
        default: return "generic";
    }
}

Image paintIcon(const std::string& category, const std::string& icon, const std::string& name, int tier, int size) {
    Image img(size, size);
    Pen pen{img, size / kS};
    // The seed depends on the icon name alone, so two cards with the same icon name start from the
    // same random values; the display name is used only when the icon name is empty.
    const std::uint32_t seed = hashString(icon.empty() ? name : icon);
    const auto tok = tokens(icon);
    const std::string& c = category;
    if (c == "herb") herb(pen, seed, tok);
    else if (c == "mushroom") mushroom(pen, seed);
    else if (c == "gourd") gourd(pen, seed);
    else if (c == "pill") pill(pen, seed, tier, colourWord(tok));
    else if (c == "nugget") {
        const bool gold = std::find(tok.begin(), tok.end(), "gold") != tok.end();
        const bool copper = std::find(tok.begin(), tok.end(), "copper") != tok.end();
        const auto named = colourWord(tok);
        // gold and copper are checked first, since gold is also a colour word and would otherwise
        // get the greyed tint. Other named colours are mixed 45 percent towards grey, so an ore
        // looks duller than a crystal of that colour; a name without one gets a bluish grey from
        // the seed.
        const Color tint = gold ? hex(0xC89A3A) : copper ? hex(0xB0683A)
                         : named ? mix(*named, hex(0x6A6A70), 0.45f) : hsv(hashFloat(seed, 2) * 0.2f + 0.55f, 0.15f, 0.55f);
        crystal(pen, seed, true, tint);
    } else if (c == "crystal") {
        const auto named = colourWord(tok);
        crystal(pen, seed, false, named ? *named : hsv(hashFloat(seed, 4), 0.5f, 0.8f));
    }
    else if (c == "beast") beastPart(pen, seed, tok);
    else if (c == "sword") sword(pen, seed, false);
    else if (c == "spear") sword(pen, seed, true);
    else if (c == "robe") robe(pen, seed, colourWord(tok));
    else if (c == "necklace") necklace(pen, seed);
    else if (c == "bracelet") bracelet(pen, seed);
    else if (c == "ring") ringIcon(pen, seed);
    else if (c == "boots") boots(pen, seed);
    else if (c == "book") book(pen, seed, name, false);
    else if (c == "scroll") book(pen, seed, name, true);
    else if (c == "furnace") cauldron(pen, false);
    else if (c == "forge") cauldron(pen, true);
    else if (c == "map") mapIcon(pen, seed);
    else if (c == "blueprint") blueprintIcon(pen, seed, tok, name);
    else if (c == "realm") realmIcon(pen, seed, name);
    else if (c == "workshop") workshop(pen, seed);
    else if (c == "gift") gift(pen, seed);
    else if (c == "stones") spiritStones(pen);
    else if (c == "coins") coins(pen);
    else if (c == "orb") orb(pen, seed);
    else if (c == "monster") monster(pen, seed, tok, name);
    else generic(pen, seed, name, hsv(hashFloat(seed, 6), 0.45f, 0.6f));
    return img;
}

void makeIcons(Output& out, const std::vector<IconRequest>& requests) {
    constexpr int kIcon = 128;
    constexpr int kMonster = 192;
    out.image("Textures/Icons/currency.qoi", paintIcon("stones", "currency", "灵石", 1, kIcon), "icon",
            "spirit stones: currency cards, prices, rewards");
    out.image("Textures/Icons/blueprint1.qoi", paintIcon("blueprint", "blueprint1", "图纸", 1, kIcon), "icon",
            "every blueprint card and row");
    out.image("Textures/Icons/furnace_medicine.qoi", paintIcon("furnace", "furnace_medicine", "丹炉", 1, kIcon), "icon",
            "alchemy furnace (card type 8)");
    out.image("Textures/Icons/furnace_eqpmt.qoi", paintIcon("forge", "furnace_eqpmt", "器炉", 1, kIcon), "icon",
            "forging furnace (card type 9)");
    // The four fixed pictures above are entered at the start, so a table row cannot paint over
    // them: a type 8 card with the icon furnace_medicine leads to the same path and is passed
    // over.
    std::set<std::string> done = {"Textures/Icons/currency.qoi", "Textures/Icons/blueprint1.qoi",
                                  "Textures/Icons/furnace_medicine.qoi", "Textures/Icons/furnace_eqpmt.qoi"};
    for (const IconRequest& r : requests) {
        const std::string cat = iconCategory(r.icon, r.name, r.cardType);
        const int size = r.cardType == 0 ? kMonster : kIcon;
        // Painted on first need and then reused, so a type 13 card that goes to extralevels/ and
        // to the root is drawn once and written twice. If all its paths are taken, nothing is
        // painted.
        std::optional<Image> img;
        for (const std::string& folder : iconFoldersFor(r.cardType)) {
            const std::string rel = "Textures/Icons/" + folder + r.icon + ".qoi";
            // insert reports false for a path already there. The first request for a path thus
            // fixes name, tier and picture; later cards with the same file share it.
            if (!done.insert(rel).second) continue;
            if (!img) img = paintIcon(cat, r.icon, r.name, r.tier, size);
            out.image(rel, *img, r.cardType == 0 ? "monster" : "icon",
                    "card type " + std::to_string(r.cardType) + ", drawn as " + cat + (r.name.empty() ? "" : ": " + r.name));
        }
        out.line("icon", r.icon + "\t" + std::to_string(r.cardType) + "\t" + cat);
    }
}

}  // namespace lingka::assetgen

namespace lingka::assetgen {

// requests is copied into the job, so the caller's vector may go away before the job runs; out is
// held by reference and must outlive it. All requests stay in one job because makeIcons keeps its
// set of paths locally: split jobs would not see each other's paths.
void addIconJobs(Jobs& jobs, Output& out, const std::vector<IconRequest>& requests) {
    jobs.push_back([&out, requests] { makeIcons(out, requests); });
}

}  // namespace lingka::assetgen
