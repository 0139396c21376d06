// How a save's summary reads in the 存档管理 popups.
#pragma once

#include <cstdint>
#include <string>

#include "core/saves/TransferCode.h"
#include "engine/Geometry.h"
#include "engine/Text.h"

namespace lingka::ui::savetext {

// A line of the popups: one colour, drawn smaller (to two thirds) rather than past its box.
engine::Text& addLine(engine::Node& parent, std::string text, const engine::Rect& r, int size, engine::Color colour,
                      engine::HAlign align, std::string name = {});

// "2026-01-08 08:00" in the game's clock.
std::string dateText(std::int64_t unixSeconds);
// "炼气三层 · 3级"
std::string realmAndLevel(const SaveSummary& s);
// "林清玄 · 炼气三层 · 3级 · 灵石 1234"
std::string summaryLine(const SaveSummary& s);

}  // namespace lingka::ui::savetext
