// The texts of the player's ten final attributes, in the order of
// RunData::commonAttrs: cultivation per tick, attack, defense, health, and
// six chances in thousandths shown as percentages with one decimal.
#pragma once

#include <array>
#include <string>

#include "core/data/PlayerRecord.h"

namespace lingka::ui {

std::array<std::string, 10> finalAttrTexts(const PlayerRecord& p);
// Health as the player screen shows it: current / maximum.
std::string healthText(const PlayerRecord& p);
// A thousandths value as "12.5%".
std::string chanceText(int thousandths);

}  // namespace lingka::ui
