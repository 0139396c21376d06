/*
 * Formats a player record's attributes as display strings, keeping no state.
 */
#include "ui/player/AttrText.h"

#include <cmath>
#include <cstdio>

namespace lingka::ui {

// Dividing by 10.0 rather than 10 keeps the decimal: 125 becomes "12.5%" and 5 becomes "0.5%".
std::string chanceText(int thousandths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", thousandths / 10.0);
    return buf;
}

std::array<std::string, 10> finalAttrTexts(const PlayerRecord& p) {
    char cd[16];
    // %g drops trailing zeros, so an interval of 5 prints "5" and 2.5 prints "2.5".
    std::snprintf(cd, sizeof cd, "%g", static_cast<double>(p.expInterval));
    return {std::to_string(p.finalExpValue) + "/" + cd + "秒",
            std::to_string(p.finalAttack),
            std::to_string(p.finalDefense),
            std::to_string(p.finalHealth),
            chanceText(p.finalDodge),
            chanceText(p.finalAccurate),
            chanceText(p.finalCrit),
            chanceText(p.finalCritDamage),
            chanceText(p.finalDoubleHitChance),
            chanceText(p.finalReflectChance)};
}

std::string healthText(const PlayerRecord& p) {
    return std::to_string(p.currentHealth) + "/" + std::to_string(p.finalHealth);
}

}  // namespace lingka::ui
