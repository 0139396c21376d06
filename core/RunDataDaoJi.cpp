// DaoJi realm. For now only the current row the attributes read; experience,
// levels and the popup's rules join it here.
#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

void RunData::setDaoJiAttrs() {
    cntDaoji = ExtraLevelDaoJi{};  // level 0: a blank row, never a table row
    const int level = playerData.daojiData.level;
    if (level <= 0) return;
    for (const auto& row : ProgressData::instance().extraDaoJi) {
        if (row.level == level) {
            cntDaoji = row;
            return;
        }
    }
    logError("找不到道基等级数据: " + std::to_string(level));
}

}  // namespace lingka
