/*
 * Places nodes, fits one-line texts into their bands and finds the icon image for a catalogue
 * card. iconPath turns a card type into an ordered list of candidate paths, and firstExisting
 * picks from it, remembering every lookup until the process ends. Text widths are estimated from
 * the characters, not measured.
 */
#include "ui/cards/CardLayout.h"

#include <algorithm>
#include <map>

#include "engine/Assets.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace lingka::ui::cardlayout {

using engine::Rect;
using engine::Vec2;

void placeCentred(engine::Node& node, const Rect& r) {
    engine::Anchoring a;
    a.pivot = {0.5f, 0.5f};
    a.pos = r.center();
    a.size = r.size();
    node.setAnchoring(a);
}

void setFittedText(engine::Text& text, std::string_view value, int fontSize, float width) {
    // A CJK character is about one font size wide, a digit or a Latin letter half that.
    float ems = 0;
    // decodeUtf8 moves i on, so the loop has no step of its own.
    for (std::size_t i = 0; i < value.size();) ems += engine::decodeUtf8(value, i) < 0x80 ? 0.55f : 1.0f;
    // In 136 units eight CJK characters get 136 / 8 = 17. Empty text counts as one em, which
    // avoids dividing by zero. Because 12 is the floor, a very long text can still run past width.
    // fontSize must not be below 12, or the clamp has no valid range.
    const int fitted = std::clamp(static_cast<int>(width / std::max(ems, 1.0f)), 12, fontSize);
    text.setFontSize(fitted);
    text.setText(std::string(value));
}

std::string shownName(std::string_view name, std::size_t maxChars) {
    const std::string clean = engine::sanitizeUtf8(name);
    if (engine::countCodePoints(clean) <= maxChars) return clean;
    // The ellipsis counts towards the limit: with maxChars 8, nine characters become seven and
    // "…". maxChars must be at least 1 here.
    return engine::truncateUtf8(clean, maxChars - 1) + "…";
}

std::string firstExisting(engine::Assets& assets, std::initializer_list<std::string> paths) {
    // The kit does not change while the game runs; each path is looked up once.
    static std::map<std::pair<std::string, std::string>, bool> known;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        // The root is part of the key, so assets under another root get answers of their own. A
        // missing image is remembered too.
        const auto key = std::make_pair(assets.root().string(), path);
        auto it = known.find(key);
        if (it == known.end()) it = known.emplace(key, assets.findImage(path).has_value()).first;
        if (it->second) return path;
    }
    return {};
}

std::string iconPath(engine::Assets& assets, const CommonCard& card) {
    const std::string base = "Textures/Icons/";
    const std::string& icon = card.icon;
    // An empty icon name yields "", which firstExisting skips, so just the fixed fallback, if the
    // type has one, is tried.
    auto in = [&](const char* folder) { return icon.empty() ? std::string() : base + folder + icon; };
    switch (card.cardType) {
        case 1: return firstExisting(assets, {in("explodes/")});
        case 2: return firstExisting(assets, {in("materials/"), base + "currency"});
        case 3:
        case 6:
        case 7: return firstExisting(assets, {in("materials/")});
        case 4: return firstExisting(assets, {in("books/")});
        case 5: return firstExisting(assets, {in(""), base + "blueprint1"});
        case 8: return firstExisting(assets, {in(""), base + "furnace_medicine"});
        case 9: return firstExisting(assets, {in(""), base + "furnace_eqpmt"});
        case 10: return firstExisting(assets, {in("medicines/")});
        case 11: return firstExisting(assets, {in("eqpmts/")});
        case 12: return firstExisting(assets, {in(""), in("materials/")});
        case 13: return firstExisting(assets, {in("extralevels/"), in("")});
        case 14: return firstExisting(assets, {in("materials/"), in("")});
        case 15: return firstExisting(assets, {in("")});
        default: return {};
    }
}

}  // namespace lingka::ui::cardlayout
