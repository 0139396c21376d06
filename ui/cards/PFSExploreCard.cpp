/*
 * Shows how far one map is explored and turns a tap into a reward or a battle. Set-up fixes mapId
 * and subscribes to the end of battles; showProgress then redraws bar and text from the map's
 * record at set-up, on refresh and after a battle on this map. The outcome of a tap is decided by
 * RunData, and the card only passes it on as a warning, a sound or a battle event.
 */
#include "ui/cards/PFSExploreCard.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/AudioManager.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

PFSExploreCard::PFSExploreCard(CardsPool& pool) : PFSCommonCard(pool, 50000, false, "PFSExploreCard") {
    const engine::Rect band = onFace(countBand);
    const engine::Rect bar{band.x + 2, band.y + 3, band.w - 4, band.h - 6};
    barBack_ = &add<engine::Image>(theme::img::progressBack, "progressBack");
    barBack_->setRect(bar);
    barBack_->setSlices(theme::barSlices);
    barFill_ = &add<engine::Image>(theme::img::progressFill, "progressFill");
    barFill_->setRect(bar);
    barFill_->setSlices(theme::barSlices);
    // The progress text stays above its bar.
    txtCount->setSiblingIndex(children().size() - 1);
}

void PFSExploreCard::setUp(int lastField) {
    mapId = lastField;
    setExploreCardData();
    // The callback holds this card's pointer, so recycle has to drop the subscription before the
    // card serves another map.
    battleOver_ = EventManager::instance().battleOver.subscribe(
        [this](const int& ecId, const bool& isPlayerWin) { OnBattleOver(ecId, isPlayerWin); });
}

void PFSExploreCard::setExploreCardData() {
    setCommonCard(commonCardId);
    // A positive subId overrides the number given to setUp: with 3 passed in and subId 5, the card
    // shows map 5.
    if (cntCCard && cntCCard->subId > 0) mapId = cntCCard->subId;
    if (const ExploreCard* row = RunData::getExploreCardById(mapId); row && !row->name.empty()) setTitle(row->name);
    showProgress();
}

void PFSExploreCard::refresh() { showProgress(); }

void PFSExploreCard::recycle() {
    PFSCommonCard::recycle();
    battleOver_.reset();
    mapId = 0;
    isBoss = false;
}

void PFSExploreCard::showProgress() {
    const StorageExploreCard* map = RunData::instance().getSExploreCardById(mapId);
    // Stands in for a missing record, so the bar and text are drawn from default values.
    const StorageExploreCard blank;
    const StorageExploreCard& shown = map ? *map : blank;
    // Both flags are needed: a complete map with finishBoss unset still shows its bar, filled to
    // 1.
    const bool finished = shown.isComplete == 1 && shown.finishBoss == 1;
    barBack_->setVisible(!finished);
    barFill_->setVisible(!finished);
    barFill_->setFillAmount(progressFill(shown));
    txtCount->setColor(finished ? theme::textBody : theme::textOnDark);
    showBand(progressText(shown));
}

std::string PFSExploreCard::progressText(const StorageExploreCard& map) { return RunData::getExploreProgressText(map); }

float PFSExploreCard::progressFill(const StorageExploreCard& map) {
    if (map.isComplete == 1) return 1;
    // Half of completeProgress gives 0.5; values below zero or past the end are held to 0 and 1.
    return std::clamp(static_cast<float>(map.progress) / completeProgress, 0.0f, 1.0f);
}

void PFSExploreCard::onTap() {
    const engine::Rect r = worldRect();
    const ExploreTap tap = RunData::instance().exploreCardTap(mapId, CardRect{r.x, r.y, r.w, r.h});
    EventManager& events = EventManager::instance();
    if (!tap.done) {
        events.callShowWarningPopup(*tap.refusal(), true);
        return;
    }
    switch (tap.kind) {
        case ExploreTap::Kind::drop: AudioManager::Ins().PlayExploreRewardSound(); return;
        case ExploreTap::Kind::battle:
            isBoss = tap.isBoss;
            events.callExploreCardBattle(mapId, tap.monster, tap.isBoss);
            return;
    }
}

void PFSExploreCard::OnBattleOver(int ecId, bool) {
    // The event carries the map it belongs to, and results for other maps are ignored.
    if (ecId != mapId) return;
    // The confirm of the battle already wrote the result into the map's record.
    isBoss = false;
    showProgress();
}

}  // namespace lingka::ui
