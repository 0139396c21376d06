// The content checker: reads the 22 tables the way the game does and checks
// each cell, each table and the tables against each other, reporting every
// problem it finds (not just the first) with its table, line and column.
//
// What it checks, beyond what the reader already refuses (cell counts and
// cells that do not parse):
//   - ids are unique; keys that the rules read by position (levels, DaoJi,
//     JinDan, YuanYing and HuaShen levels, maps, shop floors, sign-in days,
//     video-count and gift-code rows, workshop levels) run without gaps;
//   - every id a cell names exists and has a card type that the cell's rule
//     can handle; every card's subId resolves in its detail table;
//   - list cells follow their sub-format (each element ended by ";", fields
//     joined by "_", count ranges min "-" max with 1 <= min <= max), lottery
//     weights are >= 0 with a positive sum, chances lie in their range, and
//     the colour markup of revealed texts is closed;
//   - divisors and periods are positive and capacities hold what one product
//     or one unit of material needs;
//   - every map is reachable through the chain of bosses, and every card can
//     be obtained somewhere;
//   - cards that take a slot of their own are never granted more than one at
//     a time, and goods that travel the stacking path are stackable.
//
// Messages are in Chinese, like every diagnostic of the tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Services.h"
#include "core/data/Tables.h"

namespace lingka {

// Catalogue ids that rules and popups name in code.
namespace fixed_ids {
inline constexpr int kFirstMapCard = 1;  // the new board's "c-50000-1-1"
// The gift card popup's reward: ids and counts.
inline constexpr std::array<int, 3> kGiftCardRewardIds{3, 119, 128};
inline constexpr std::array<int, 3> kGiftCardRewardNums{10000, 30, 30};
}  // namespace fixed_ids

struct DataCheckReport {
    std::vector<TableError> problems;  // in table load order, then by line and column
    int tables = 0;                    // tables found
    int rows = 0;                      // data rows that parsed

    bool clean() const { return problems.empty(); }
    // One line: "数据检查通过：22 张表，2345 行数据，没有发现问题" or the problem count.
    std::string summary() const;
};

// Reads "Texts/<name>" for the 22 tables from `texts` and checks them.
DataCheckReport checkContent(TextResources& texts);

}  // namespace lingka
