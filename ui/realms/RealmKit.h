// The small pieces every realm popup is built from: labels, the action
// buttons with their count line, the dark box a revealed outcome is shown in,
// and the notices a realm action sends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Text.h"

namespace lingka::engine {
class Button;
class Node;
}  // namespace lingka::engine

namespace lingka::ui::realmkit {

engine::Text& label(engine::Node& parent, const std::string& text, const engine::Rect& r, int fontSize,
                    engine::Color color, engine::HAlign h = engine::HAlign::Left, std::string name = "label");
// A kit button (primary: jade; otherwise parchment) that plays the click and runs handler.
engine::Button& actionButton(engine::Node& parent, const std::string& text, const engine::Rect& r, bool primary,
                             std::string name, std::function<void()> handler);
// The dark box of an outcome: yellow and red markup stay legible on it.
engine::Text& outcomeBox(engine::Node& parent, const engine::Rect& r, const std::string& placeholder);
// count one-line labels in two columns at the top of parent, rows of rowH
// banded every other row; named namePrefix + index, filled later.
std::vector<engine::Text*> attrGrid(engine::Node& parent, int count, float width, float rowH,
                                    const std::string& namePrefix);
// "+" before a gain's text.
std::string plus(const std::string& value);
std::string plus(int value);
// A red warning of a refused action.
void warn(const std::string& text);
// A realm changed the player's attributes (and maybe the experience): the HUD and the player screen follow.
void attrsChanged();

}  // namespace lingka::ui::realmkit
