// What the seven realms share beyond their cards (the board's rules) and
// their own sections: the realm tip of the player screen.
#include "core/RunData.h"

namespace lingka {

int RunData::getIdxByMainLevel() const {
    for (std::size_t i = 0; i < tipLevels.size(); ++i)
        if (playerData.mainLevel < tipLevels[i]) return static_cast<int>(i);
    return 0;
}

}  // namespace lingka
