/*
 * Shows a realm-experience stack and, when it is let go over the realm, turns it into DaoJi
 * experience. The gain comes back from feedDaoJi, and the notice is built from it before the
 * attribute and HUD events go out.
 */
#include "ui/cards/RealmExpCard.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "ui/shell/AudioManager.h"

namespace lingka::ui {

RealmExpCard::RealmExpCard(BoardView& pool) : CatalogueCard(pool, 50013, true, "RealmExpCard") {
    popupIndex = 0;
}

void RealmExpCard::setExtraLevelExpData() {
    setCommonCard(commonCardId);
    updateExtraLevelExpData();
}

void RealmExpCard::updateExtraLevelExpData() { showCount(RunData::instance().materialCount(commonCardId)); }

void RealmExpCard::dropOn(CardView* target) {
    CatalogueCard::dropOn(target);
    // Plays after any drop, whether it fed, swapped or went home, and uses nothing of the card
    // itself.
    AudioManager::instance().PlayDragEndSound();
}

bool RealmExpCard::feedCard(CatalogueCard& target, DropAction action) {
    RunData& run = RunData::instance();
    if (action != DropAction::feedRealm || !run.findMaterial(commonCardId))
        return CatalogueCard::feedCard(target, action);
    const int ccId = commonCardId;
    const int before = run.playerData.daojiData.level;
    const std::int64_t exp = run.feedDaoJi(ccId);
    auto& events = EventManager::instance();
    const int after = run.playerData.daojiData.level;
    std::string notice = "道基成长+" + std::to_string(exp);
    // The name is added only when the level rose and its row is found; otherwise the notice gives
    // the gain alone.
    if (after > before)
        if (const ExtraLevelDaoJi* row = run.daojiRow()) notice += "，道基提升至" + row->name;
    events.callShowWarningPopup(notice, false);
    events.callUpdatePlayerAttrById(0);
    events.callUpdateHUDExp();
    return true;
}

}  // namespace lingka::ui
