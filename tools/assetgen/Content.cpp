/*
 * Collects the icon names that two comma-separated tables ask for and tells which folders each
 * card type's picture goes to. A table is read whole, cut into one flat list of cells and then
 * walked in strides of the column count, so a line with a missing or extra cell shifts the rows
 * after it. Card rows come first in the result, then monster rows, and duplicates stay in.
 */
#include "Content.h"

#include <fstream>
#include <sstream>

namespace lingka::assetgen {

namespace {

// The tables are one flat run of cells split at every comma and line feed.
std::vector<std::string> cellsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::vector<std::string> cells;
    std::string cell;
    for (char c : text) {
        if (c == ',' || c == '\n') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The text after the last separator counts as a cell too, so a file ending in a line feed
    // yields one extra empty cell.
    cells.push_back(cell);
    return cells;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n\v\f");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(b, e - b + 1);
}

int toInt(const std::string& s) {
    try {
        return std::stoi(trim(s));
    } catch (...) {
        // A blank cell, a word or a number too large for int all count as 0.
        return 0;
    }
}

template <typename F>
void forRows(const std::filesystem::path& file, std::size_t columns, F&& f) {
    const auto cells = cellsOf(file);
    const std::size_t rows = cells.size() / columns;
    // Rows 0 to 2 are skipped. Four lines of 13 cells with a closing line feed give 53 cells, 53 /
    // 13 = 4 rows, and only row 3 reaches f.
    for (std::size_t r = 3; r < rows; ++r) f(&cells[r * columns]);
}

}  // namespace

bool isSafeIconName(const std::string& icon) {
    if (icon.empty() || icon.size() > 80) return false;
    for (char c : icon) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::vector<IconRequest> readIconRequests(const std::filesystem::path& dataDir) {
    std::vector<IconRequest> out;
    const auto texts = dataDir / "Texts";
    forRows(texts / "common_card.csv", 13, [&](const std::string* row) {
        IconRequest r{trim(row[5]), trim(row[1]), toInt(row[2]), toInt(row[4])};
        // An unreadable card type has become 0 and is dropped here, which keeps 0 free to mean a
        // monster.
        if (r.cardType >= 1 && r.cardType <= 15 && isSafeIconName(r.icon)) out.push_back(r);
    });
    forRows(texts / "npc_data.csv", 13, [&](const std::string* row) {
        IconRequest r{trim(row[2]), trim(row[1]), 0, 0};
        if (isSafeIconName(r.icon)) out.push_back(r);
    });
    return out;
}

std::vector<std::string> iconFoldersFor(int cardType) {
    switch (cardType) {
        case 0: return {"monsters/"};
        case 1: return {"explodes/"};
        case 2:
        case 3:
        case 6:
        case 7: return {"materials/"};
        case 4: return {"books/"};
        case 10: return {"medicines/"};
        case 11: return {"eqpmts/"};
        case 13: return {"extralevels/", ""};
        case 14: return {"materials/", ""};
        default: return {""};  // blueprints, furnaces, workshops, gifts: straight under Textures/Icons/
    }
}

}  // namespace lingka::assetgen
