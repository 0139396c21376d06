/*
 * Shows how far a map is explored and turns a tap into goods, a battle or a warning. The record
 * stays in RunData and showProgress reads it afresh, so set-up, refresh and the end of a battle
 * all lead there. mapId chooses the record, and the card listens for battle results from setUp
 * until recycle.
 */
#include "ui/cards/MapCard.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

MapCard::MapCard(BoardView& pool) : CatalogueCard(pool, 50000, false, "MapCard") {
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

void MapCard::setUp(int lastField) {
    mapId = lastField;
    setExploreCardData();
    // The handler holds this card, so the subscription is kept as a member and reset in recycle; a
    // pooled card then hears no battles.
    battleOver_ = EventManager::instance().battleOver.subscribe(
        [this](const int& ecId, const bool& isPlayerWin) { OnBattleOver(ecId, isPlayerWin); });
}

void MapCard::setExploreCardData() {
    setCommonCard(commonCardId);
    // A positive subId in the catalogue replaces the id given to setUp; without one that id
    // stands.
    if (catalogueCard && catalogueCard->subId > 0) mapId = catalogueCard->subId;
    if (const ExploreCard* row = RunData::mapRow(mapId); row && !row->name.empty()) setTitle(row->name);
    showProgress();
}

void MapCard::refresh() { showProgress(); }

void MapCard::recycle() {
    CatalogueCard::recycle();
    battleOver_.reset();
    mapId = 0;
    isBoss = false;
}

void MapCard::showProgress() {
    const MapRecord* map = RunData::instance().findMap(mapId);
    // A map without a record is drawn from a default one, and no record is added for it.
    const MapRecord blank;
    const MapRecord& shown = map ? *map : blank;
    // Both flags are needed: a map explored to the end keeps its full bar until the boss is
    // beaten.
    const bool finished = shown.isComplete == 1 && shown.finishBoss == 1;
    barBack_->setVisible(!finished);
    barFill_->setVisible(!finished);
    barFill_->setFillAmount(progressFill(shown));
    txtCount->setColor(finished ? theme::textBody : theme::textOnDark);
    showBand(progressText(shown));
}

std::string MapCard::progressText(const MapRecord& map) { return RunData::mapProgressText(map); }

float MapCard::progressFill(const MapRecord& map) {
    if (map.isComplete == 1) return 1;
    // The cast comes before the division to keep the fraction: 125 of 1000 gives 0.125. Values out
    // of range are held to 0 and 1.
    return std::clamp(static_cast<float>(map.progress) / completeProgress, 0.0f, 1.0f);
}

void MapCard::onTap() {
    const engine::Rect r = worldRect();
    const ExploreTap tap = RunData::instance().tapMap(mapId, CardRect{r.x, r.y, r.w, r.h});
    EventManager& events = EventManager::instance();
    if (!tap.done) {
        events.callShowWarningPopup(*tap.refusal(), true);
        return;
    }
    switch (tap.kind) {
        case ExploreTap::Kind::drop: AudioManager::instance().PlayExploreRewardSound(); return;
        case ExploreTap::Kind::battle:
            // Set before the event goes out, so a handler that looks at this card already finds
            // the right value.
            isBoss = tap.isBoss;
            events.callExploreCardBattle(mapId, tap.monster, tap.isBoss);
            return;
    }
}

void MapCard::OnBattleOver(int ecId, bool) {
    // Battles of other maps arrive here too and must not clear this card's isBoss.
    if (ecId != mapId) return;
    // The confirm of the battle already wrote the result into the map's record.
    isBoss = false;
    showProgress();
}

}  // namespace lingka::ui
