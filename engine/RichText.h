// The rich-text markup of the game's texts: <color=#RRGGBB>, <color=#RRGGBBAA>
// or <color=name> ... </color>, and <i> ... </i>, nested freely. A tag is only
// ever taken whole; anything that is not one of these tags (an unknown tag, a
// bad colour, a closing tag with nothing open) is shown as the text it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace lingka::engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the text node's own colour
    bool italic = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Adjacent runs of the same style are merged; no run is empty.
std::vector<TextRun> parseRichText(std::string_view markup);
// What a reader sees: the runs' texts joined.
std::string plainText(std::string_view markup);
// The colour names the markup accepts (red, green, yellow, purple, ...).
std::optional<Color> namedColor(std::string_view name);

}  // namespace lingka::engine
