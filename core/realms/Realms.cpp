// What the seven realms share beyond their cards (the board's rules) and
// their own sections: the realm tip of the player screen.
#include "core/RunData.h"

#include <string>

namespace lingka {

int RunData::nextRealmTipIdx() const {
    for (std::size_t i = 0; i < tipLevels.size(); ++i)
        if (playerData.mainLevel < tipLevels[i]) return static_cast<int>(i);
    return 0;
}

std::string RunData::getLevelTipText() const {
    const int level = playerData.mainLevel;
    if (level >= maxMainLevel) return "<color=red>破尽万法，道临绝顶！恭喜道友，成就此界至高境界</color>";
    const int idx = nextRealmTipIdx();
    const auto k = static_cast<std::size_t>(idx);
    // Past the last realm level (91 to 99) the next goal is the top itself.
    if (level >= tipLevels.back())
        return "提升<color=red>" + std::to_string(maxMainLevel - level) + "</color>级可达<color=purple>道临绝顶</color>之境";
    return "提升<color=red>" + std::to_string(tipLevels[k] - level) + "</color>级可解锁<color=purple>" +
           std::string(tipLevelNames[k]) + "</color>境界卡";
}

}  // namespace lingka
