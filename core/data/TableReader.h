// Reading of the comma-separated content tables. A table text is a flat
// sequence of cells ending at every "," and every line feed; each line,
// the 3 header lines included, has the table's number of cells. Rows are
// parsed straight into their records; cells are never trimmed, except that
// numbers accept surrounding white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Tables.h"

namespace lingka {

enum class TableReadMode {
    StopAtFirstError,  // the game's load: the first packaging error ends the read
    CollectAllErrors,  // the content checker: report every problem, keep what parsed
};

inline constexpr int kTableHeaderLines = 3;

// A table line without its line end: tables saved with CRLF read like LF ones.
inline std::string_view withoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Appends one record per data line of `text` to `out` and every problem found
// to `errors`; true when there was none. A line with the wrong number of cells
// is reported and skipped, and so is a row with a bad cell.
template <class Record>
bool readTableText(std::string_view text, std::vector<Record>& out, std::vector<TableError>& errors,
                   TableReadMode mode = TableReadMode::StopAtFirstError);

// The flat cell sequence: `text` split on "," and "\n", empty cells kept.
std::vector<std::string_view> formatTextData(std::string_view text);

// True when a cell is empty or only white space: an optional cell reads as 0.
bool isBlankCell(std::string_view cell);

// A 32-bit decimal integer with optional sign and surrounding white space.
// On failure `whyNot` (when given) gets the reason.
std::optional<int> parseIntCell(std::string_view cell, std::string* whyNot = nullptr);

// A finite 64-bit float, "." as the decimal point, surrounding white space allowed.
std::optional<double> parseFloatCell(std::string_view cell, std::string* whyNot = nullptr);

}  // namespace lingka
