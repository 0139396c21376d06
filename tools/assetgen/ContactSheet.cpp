// Pages of thumbnails of everything drawn, to look the art over at a glance.
// They are written next to the manifest and are not used by the game.
#include <cstdio>

#include "Generators.h"
#include "Palette.h"

namespace lingka::assetgen {

void writeContactSheet(const Output& out) {
    const std::vector<Thumb> thumbs = out.thumbs();
    constexpr int kCell = 164, kLabel = 18, kCols = 8, kRows = 8;
    const Color bgA = hex(0xD8CCB0), bgB = hex(0xC8BA9A);
    std::size_t i = 0;
    int page = 0;
    while (i < thumbs.size()) {
        ++page;
        Image sheet(kCols * kCell, kRows * (kCell + kLabel));
        for (int y = 0; y < sheet.h(); ++y)
            for (int x = 0; x < sheet.w(); ++x) sheet.at(x, y) = ((x / 12 + y / 12) % 2) ? bgA : bgB;
        for (int slot = 0; slot < kCols * kRows && i < thumbs.size(); ++slot, ++i) {
            const Thumb& t = thumbs[i];
            const int cx = (slot % kCols) * kCell, cy = (slot / kCols) * (kCell + kLabel);
            draw(sheet, t.image, cx + (kCell - t.image.w()) / 2.0f, cy + (kCell - t.image.h()) / 2.0f);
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
