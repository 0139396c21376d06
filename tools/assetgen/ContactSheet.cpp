// Pages of thumbnails of everything drawn, to look the art over at a glance.
// They are written next to the manifest and are not used by the game.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "Generators.h"
#include "Palette.h"

namespace lingka::assetgen {

namespace {

// Reads back a file just written, as an image.
Image load(const Output& out, const std::string& rel) {
    // Each surface is held with SDL_FreeSurface as its deleter, so both are freed on the early
    // returns as well. A file that can't be read gives an empty image, which callers can tell by a
    // width of 0.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> raw(IMG_Load((out.root() / rel).string().c_str()), SDL_FreeSurface);
    if (!raw) return {};
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which the
    // indexing below relies on.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0),
                                                           SDL_FreeSurface);
    if (!s) return {};
    Image img(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            // Colours are multiplied by alpha on loading: a red of 255 with alpha 51 becomes 0.2,
            // not 1.
            img.at(x, y) = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a, row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    return img;
}

// Draws a 9-slice image stretched to w x h with equal insets.
void nine(Image& dst, const Image& src, float x, float y, float w, float h, int inset) {
    if (src.w() == 0) return;
    const int sw = src.w(), sh = src.h();
    // Both axes are cut at the inset from each end, in the source and in the target. Corners keep
    // their size, edges stretch one way and the middle both: an 800 x 480 target with inset 72 has
    // a 656 x 336 middle. The target must be at least two insets wide and high.
    const float xs[4] = {0, static_cast<float>(inset), static_cast<float>(sw - inset), static_cast<float>(sw)};
    const float ys[4] = {0, static_cast<float>(inset), static_cast<float>(sh - inset), static_cast<float>(sh)};
    const float dx[4] = {x, x + inset, x + w - inset, x + w};
    const float dy[4] = {y, y + inset, y + h - inset, y + h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int pw = static_cast<int>(xs[i + 1] - xs[i]), ph = static_cast<int>(ys[j + 1] - ys[j]);
            Image part(pw, ph);
            for (int py = 0; py < ph; ++py)
                for (int px = 0; px < pw; ++px) part.at(px, py) = src.at(static_cast<int>(xs[i]) + px, static_cast<int>(ys[j]) + py);
            drawScaled(dst, part, dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]);
        }
}

}  // namespace

// A mock of the main screen made only of generated files: how the pieces fit together.
void writeMockScreen(const Output& out, const std::vector<std::pair<std::string, std::string>>& cards) {
    using namespace palette;
    // Everything is read back from disk, so the game's images must be written before this is
    // called. Without the background nothing is made.
    Image screen = load(out, "Textures/Backgrounds/bg_main.qoi");
    if (screen.w() == 0) return;
    draw(screen, load(out, "Textures/UI/hud_panel.qoi"), 0, 0);
    const Image plaque = load(out, "Textures/UI/level_plaque.qoi");
    draw(screen, plaque, 30, 30);
    drawText(screen, "境界:炼气三层", 30, 180, 78, hex(kTextOnDark));
    const Image back = load(out, "Textures/UI/progress_back.qoi"), exp = load(out, "Textures/UI/bar_fill_exp.qoi"),
                energy = load(out, "Textures/UI/bar_fill_energy.qoi");
    draw(screen, back, 360, 44), drawScaled(screen, exp, 360, 44, 260, 36);
    drawText(screen, "修为:3.2万/8万", 22, 560, 62, hex(kTextOnDark));
    draw(screen, back, 360, 104), drawScaled(screen, energy, 360, 104, 330, 36);
    drawText(screen, "灵力:42/50", 22, 560, 122, hex(kTextOnDark));
    drawScaled(screen, load(out, "Textures/Icons/currency.qoi"), 800, 30, 64, 64);
    drawText(screen, "灵石:12800", 26, 950, 62, hex(kGoldLight));
    drawScaled(screen, load(out, "Textures/UI/icon_settings.qoi"), 990, 110, 60, 60);
    const Image well = load(out, "Textures/Backgrounds/slot_well.qoi"), empty = load(out, "Textures/Cards/card_empty.qoi");
    for (int slot = 0; slot < 24; ++slot) {
        // Four columns and six rows: slot 5 is at 305,560 and the last, 23, at 795,1480.
        const float x = 60.0f + (slot % 4) * 245, y = 330.0f + (slot / 4) * 230;
        if (y > 1480) break;
        draw(screen, well, x - 8, y - 8);
        if (slot >= static_cast<int>(cards.size())) {
            draw(screen, empty, x, y);
            continue;
        }
        // The pair holds the paths of a frame and an icon; with an empty icon only the frame is
        // drawn.
        const auto& [frame, icon] = cards[slot];
        // Drawn before the frame so it shines from behind; the 16 px offset is the margin of the
        // overlay.
        if (slot == 5) draw(screen, load(out, "Textures/Cards/tier_glow_5.qoi"), x - 16, y - 16);
        draw(screen, load(out, frame), x, y);
        // The offset and size match the inner ring of the icon well in cardFrame.
        if (!icon.empty()) drawScaled(screen, load(out, icon), x + 31, y + 56, 108, 108);
        const std::string title = icon.empty() ? "" : icon.substr(icon.find_last_of('/') + 1);
        drawText(screen, icon.empty() ? "" : "灵卡之物", 20, x + 85, y + 29, hex(kTextOnDark));
        if (!icon.empty()) drawText(screen, "数量:12", 18, x + 85, y + 190, hex(kTextBody));
    }
    const Image popup = load(out, "Textures/UI/popup_frame.qoi");
    // Painted after the grid, so the popup covers the lower cards.
    nine(screen, popup, 140, 1180, 800, 480, 72);
    draw(screen, load(out, "Textures/UI/popup_title.qoi"), 280, 1140);
    drawText(screen, "聚气丹", 36, 540, 1178, hex(kPaper));
    draw(screen, load(out, "Textures/UI/btn_close.qoi"), 880, 1150);
    draw(screen, load(out, "Textures/Frames/item_frame_10.qoi"), 190, 1260);
    // Falls back to the furnace icon; when several cards have a medicine icon, the last one wins.
    std::string pillIcon = "Textures/Icons/furnace_medicine.qoi";
    for (const auto& card : cards)
        if (card.second.find("/medicines/") != std::string::npos) pillIcon = card.second;
    drawScaled(screen, load(out, pillIcon), 200, 1270, 100, 100);
    drawText(screen, "服用后修为大增，灵力充盈。", 28, 600, 1300, hex(kTextBody));
    drawText(screen, "卖出可获得50灵石", 26, 560, 1350, hex(kTextBody));
    draw(screen, load(out, "Textures/UI/btn_primary_normal.qoi"), 220, 1500);
    drawText(screen, "服用", 36, 380, 1550, hex(kPaper));
    draw(screen, load(out, "Textures/UI/btn_secondary_normal.qoi"), 540, 1500);
    drawText(screen, "卖出", 36, 700, 1550, hex(kTextTitle));
    draw(screen, load(out, "Textures/UI/bubble_warning.qoi"), 180, 1020);
    drawText(screen, "灵力不足", 34, 560, 1070, hex(kCinnabar));
    // Written through an Output of its own under contact, which leaves out untouched.
    Output scratch(out.root() / "contact");
    scratch.png("mock_main.png", screen, "sheet");
}

void writeContactSheet(const Output& out) {
    const std::vector<Thumb> thumbs = out.thumbs();
    constexpr int kCell = 164, kLabel = 18, kCols = 8, kRows = 8;
    const Color bgA = hex(0xD8CCB0), bgB = hex(0xC8BA9A);
    std::size_t i = 0;
    int page = 0;
    // Each pass fills one page of up to 64 cells and moves i on, so 65 thumbs make two pages and
    // none make no file.
    while (i < thumbs.size()) {
        ++page;
        Image sheet(kCols * kCell, kRows * (kCell + kLabel));
        // A checkerboard of 12 px squares lets transparent areas show.
        for (int y = 0; y < sheet.h(); ++y)
            for (int x = 0; x < sheet.w(); ++x) sheet.at(x, y) = ((x / 12 + y / 12) % 2) ? bgA : bgB;
        for (int slot = 0; slot < kCols * kRows && i < thumbs.size(); ++slot, ++i) {
            const Thumb& t = thumbs[i];
            const int cx = (slot % kCols) * kCell, cy = (slot / kCols) * (kCell + kLabel);
            // Centres the thumb in its cell; one larger than 164 px would run into its neighbours.
            draw(sheet, t.image, cx + (kCell - t.image.w()) / 2.0f, cy + (kCell - t.image.h()) / 2.0f);
            // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the entire
            // group name is kept.
            const std::string folder = t.group.substr(t.group.find_last_of('/') + 1);
            drawText(sheet, folder + "/" + t.label, 11, cx + kCell / 2.0f, cy + kCell + kLabel / 2.0f, hex(palette::kInk));
        }
        char name[64];
        std::snprintf(name, sizeof name, "contact_sheet_%02d.png", page);
        Output scratch(out.root() / "contact");
        scratch.png(name, sheet, "sheet");
    }
}

}  // namespace lingka::assetgen
