// Manifest lines that name no file: the palette, for text and panels drawn in code,
// and the layout of a card face.
#include <cstdio>

#include "Generators.h"
#include "Palette.h"

namespace lingka::assetgen {

void writePaletteNotes(Output& out) {
    using namespace palette;
    // Six digits with leading zeros, so 0x00AB12 would come out as #00AB12 and not as a shorter
    // string.
    auto hexText = [](std::uint32_t c) {
        char b[16];
        std::snprintf(b, sizeof b, "#%06X", c);
        return std::string(b);
    };
    const std::pair<const char*, std::uint32_t> colours[] = {
        {"ink", kInk}, {"ink_soft", kInkSoft}, {"paper", kPaper}, {"parchment", kParchment},
        {"parchment_dark", kParchmentDark}, {"jade", kJade}, {"jade_light", kJadeLight}, {"jade_dark", kJadeDark},
        {"cinnabar", kCinnabar}, {"cinnabar_dark", kCinnabarDark}, {"gold", kGold}, {"gold_light", kGoldLight},
        {"gold_dark", kGoldDark}, {"azure", kAzure}, {"wood", kWood}, {"wood_dark", kWoodDark},
        {"text_on_dark", kTextOnDark}, {"text_title", kTextTitle}, {"text_body", kTextBody}, {"text_green", kTextGreen},
    };
    for (const auto& [name, c] : colours) out.line("palette", std::string(name) + "\t" + hexText(c));
    // Entry 0 of the table is a placeholder, so the loop runs from 1 to the last index of the 16
    // entries.
    for (int t = 1; t <= 15; ++t)
        out.line("card_type", std::to_string(t) + "\t" + kCardKinds[t].key + "\t" + hexText(kCardKinds[t].color) + "\t" +
                                  kCardKinds[t].seal);
    for (int t = 1; t <= 7; ++t) out.line("tier", std::to_string(t) + "\t" + kTierName[t] + "\t" + hexText(kTierGlow[t]));
    // The colours are typed out here: #F3E6C4 repeats kTextOnDark and #4E3B2A repeats kTextBody,
    // so a change in the palette must be made here too.
    out.line("layout", "card 170x220: title 14,14,142,30 (text #F3E6C4, 22px); icon 29,56,112,112; count 22,176,126,28 (text #4E3B2A)");
    // The overlay sizes follow from the 170x220 card: 170 + 2 * 16 = 202 and 220 + 2 * 16 = 252,
    // and with a margin of 8, 186 and 236.
    out.line("layout", "glow overlays 202x252 at card -16,-16; slot well 186x236 at card -8,-8");
}

}  // namespace lingka::assetgen
