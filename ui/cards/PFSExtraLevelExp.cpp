/*
 * Keeps the count of a realm-experience stack on its card and spends the stack on the DaoJi. A
 * realm drop goes through RunData first, and only then are the notice, the player's attributes and
 * the HUD brought up to date.
 */
#include "ui/cards/PFSExtraLevelExp.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "ui/AudioManager.h"

namespace lingka::ui {

PFSExtraLevelExp::PFSExtraLevelExp(CardsPool& pool) : PFSCommonCard(pool, 50013, true, "PFSExtraLevelExp") {
    cPopupIdx = 0;
}

void PFSExtraLevelExp::setExtraLevelExpData() {
    setCommonCard(commonCardId);
    updateExtraLevelExpData();
}

void PFSExtraLevelExp::updateExtraLevelExpData() { showCount(RunData::instance().getSMaterialNumByCCId(commonCardId)); }

void PFSExtraLevelExp::dropOn(PFSCardObj* target) {
    PFSCommonCard::dropOn(target);
    AudioManager::Ins().PlayDragEndSound();
}

bool PFSExtraLevelExp::feedCard(PFSCommonCard& target, DropAction action) {
    RunData& run = RunData::instance();
    // Other actions, and a stack whose record is gone, are left to the base class.
    if (action != DropAction::feedRealm || !run.getSMaterialByCCId(commonCardId))
        return PFSCommonCard::feedCard(target, action);
    const int ccId = commonCardId;
    // Read before feeding to spot a level gained: 3 before and 4 after adds the new name to the
    // notice.
    const int before = run.playerData.daojiData.level;
    const std::int64_t exp = run.feedDaoJi(ccId);
    auto& events = EventManager::instance();
    const int after = run.playerData.daojiData.level;
    std::string notice = "道基成长+" + std::to_string(exp);
    if (after > before)
        if (const ExtraLevelDaoJi* row = run.getDaoJiData()) notice += "，道基提升至" + row->name;
    events.callShowWarningPopup(notice, false);
    events.callUpdatePlayerAttrById(0);
    events.callUpdateHUDExp();
    return true;
}

}  // namespace lingka::ui
