// The balance run's charts: level against day (the design and every run
// played on the same tables, days and seed), and the stones and energy of
// each day. Drawn with the engine's chart onto PNG files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "balance/BalanceBot.h"

namespace lingka::app {

// Writes the charts of `result` into `out`, with the run's level list
// (<name>-levels.csv) that the other run's level chart reads back. Returns
// the file names written, for the report to link; `error` tells what failed.
std::vector<std::string> writeBalanceCharts(const BalanceResult& result, const std::filesystem::path& out,
                                            const std::string& fontFile, std::string& error);

}  // namespace lingka::app
