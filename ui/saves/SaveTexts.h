// How a save's summary reads in the 存档管理 popups.
#pragma once

#include <cstdint>
#include <string>

#include "core/saves/TransferCode.h"

namespace lingka::ui::savetext {

// "2026-01-08 08:00" in the game's clock.
std::string dateText(std::int64_t unixSeconds);
// "炼气三层 · 3级"
std::string realmAndLevel(const SaveSummary& s);
// "林清玄 · 炼气三层 · 3级 · 灵石 1234"
std::string summaryLine(const SaveSummary& s);

}  // namespace lingka::ui::savetext
