/*
 * Builds image paths from card types, menu values and tiers, and applies the kit's looks and row
 * layout to buttons. Values outside the known range still give a usable path, so callers need not
 * check first.
 */
#include "ui/kit/Theme.h"

#include <cstdio>

#include "engine/Button.h"
#include "engine/Text.h"

namespace lingka::ui::theme {

namespace {
std::string twoDigits(const char* prefix, int n) {
    char buf[64];
    // Pads to two digits to match the file names: type 7 ends in "07".
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}
}  // namespace

std::string cardFrame(int cardType) {
    if (cardType < 1 || cardType > 15) return img::cardEmpty;
    return twoDigits("Textures/Cards/card_type_", cardType);
}

std::string menuCardFace(int menuValue) {
    if (menuValue < 70000 || menuValue > 70004) return img::cardBack;
    return "Textures/Cards/menu_" + std::to_string(menuValue);
}

// Tiers are clamped where card types fall back to a plain image: tier 0 uses glow 1, tier 9 uses
// glow 7.
std::string tierGlow(int tier) { return "Textures/Cards/tier_glow_" + std::to_string(std::clamp(tier, 1, 7)); }

std::string tierBadge(int tier) { return "Textures/Cards/tier_badge_" + std::to_string(std::clamp(tier, 1, 7)); }

std::string itemFrame(int cardType) {
    if (cardType < 1 || cardType > 15) return img::itemFramePlain;
    return twoDigits("Textures/Frames/item_frame_", cardType);
}

void stylePrimary(engine::Button& b) {
    b.setImages(img::btnPrimary, img::btnPrimaryPressed, img::btnPrimaryDisabled, buttonSlices);
    b.label().setColor(paper);
}

void styleSecondary(engine::Button& b) {
    b.setImages(img::btnSecondary, img::btnSecondaryPressed, img::btnSecondaryDisabled, buttonSlices);
    b.label().setColor(textTitle);
}

void layoutButtonRow(const std::vector<engine::Button*>& buttons, float w, float h, float gap, float y) {
    const auto n = static_cast<float>(buttons.size());
    const float total = n * w + (n - 1) * gap;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Anchored at the bottom centre with a bottom-left pivot, so x is a button's left edge.
        // Three buttons of 240 with a gap of 30 total 780 and start at -390, -120 and 150.
        const float x = -total / 2 + static_cast<float>(i) * (w + gap);
        buttons[i]->setAnchoring({{0.5f, 1}, {0.5f, 1}, {0, 1}, {x, y}, {w, h}});
    }
}

void styleClose(engine::Button& b) {
    b.setImages(img::btnClose, img::btnClosePressed);
    b.label().setText("");
}

}  // namespace lingka::ui::theme
