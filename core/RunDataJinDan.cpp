// JinDan realm. For now only the new player's five attribute levels and values.
#include "core/RunData.h"

namespace lingka {

void RunData::initJinDanAttrs() {
    auto& jd = playerData.jindanData;
    // Appends rather than resets, so it expects lists that are still empty.
    jd.levels.insert(jd.levels.end(), 5, 0);
    jd.attrValues.insert(jd.attrValues.end(), 5, 0);
}

}  // namespace lingka
