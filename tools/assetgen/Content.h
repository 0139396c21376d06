// The icon names the content tables ask for. Missing or partial tables give
// fewer names, never an error: the fixed art is made regardless.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lingka::assetgen {

struct IconRequest {
    std::string icon;     // as in the table, trimmed
    std::string name;     // the card's display name (may be empty)
    int cardType = 0;     // 1..15 for catalogue cards, 0 for monsters
    int tier = 0;
};

// Reads common_card.csv (13 cells a row) and npc_data.csv (13 cells a row).
std::vector<IconRequest> readIconRequests(const std::filesystem::path& dataDir);

// The folders (under Textures/Icons/) where the game looks for a card type's icon.
std::vector<std::string> iconFoldersFor(int cardType);

bool isSafeIconName(const std::string& icon);

}  // namespace lingka::assetgen
