// Where the parts of a card view sit, and which image of the art kit shows a
// catalogue card's icon. A view's rectangle reaches 16 units beyond the card
// on every side, so the tier glow and the highlights are drawn (and culled)
// with it; the card itself is the face rectangle inside.
#pragma once

#include <string>
#include <string_view>

#include "core/data/Tables.h"
#include "engine/Geometry.h"

namespace lingka::engine {
class Assets;
class Node;
class Text;
}  // namespace lingka::engine

namespace lingka::ui::cardlayout {

inline constexpr engine::Vec2 viewSize{202, 252};
inline constexpr engine::Rect face{16, 16, 170, 220};
inline constexpr engine::Rect glow{0, 0, 202, 252};
// On the card (the face's own coordinates), as the kit draws its bands.
inline constexpr engine::Rect titleBand{14, 14, 142, 30};
inline constexpr engine::Rect iconWell{29, 56, 112, 112};
inline constexpr engine::Rect countBand{22, 176, 126, 28};
inline constexpr engine::Rect badge{128, 2, 40, 40};
inline constexpr int titleFont = 22;
inline constexpr int countFont = 22;

// A rectangle of the card in the view's coordinates.
inline engine::Rect onFace(engine::Rect r) { return {r.x + face.x, r.y + face.y, r.w, r.h}; }

// Places a node in its parent's rectangle with its pivot at the centre, so
// that scaling it keeps it centred.
void placeCentred(engine::Node& node, const engine::Rect& r);

// A one-line text centred in its band that shrinks a long name to fit.
inline constexpr std::size_t kShownNameChars = 8;
void setFittedText(engine::Text& text, std::string_view value, int fontSize, float width);
// A player's name as a card or a screen row shows it: a save can hold any
// name, so past maxChars it is cut and ends in "…".
std::string shownName(std::string_view name, std::size_t maxChars = kShownNameChars);

// The icon image of a catalogue card by its card type, falling back to the
// kit's generic image of the kind; "" when the kit has none.
std::string iconPath(engine::Assets& assets, const CommonCard& card);
// The first of the paths that exists in the kit, or "".
std::string firstExisting(engine::Assets& assets, std::initializer_list<std::string> paths);

}  // namespace lingka::ui::cardlayout
