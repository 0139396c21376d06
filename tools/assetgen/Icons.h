// Item, card and monster icons, drawn by category and varied by a hash of the name.
#pragma once

#include <string>
#include <vector>

#include "Content.h"
#include "Output.h"

namespace lingka::assetgen {

// What an icon name (or, failing that, the card name and type) asks to be drawn as.
std::string iconCategory(const std::string& icon, const std::string& name, int cardType);

// Draws one icon of `size` px; name and tier only add detail.
Image paintIcon(const std::string& category, const std::string& icon, const std::string& name, int tier, int size);

// The fixed icons and one icon per requested name, in every folder the game may look in.
void makeIcons(Output& out, const std::vector<IconRequest>& requests);

std::string firstGlyph(const std::string& utf8);

}  // namespace lingka::assetgen
