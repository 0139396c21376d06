/*
 * Shows one furnace's record from RunData and passes dropped materials on to it; the record and
 * its cycle are not kept here. Kind and instanceId together find the furnace, so the id is stored
 * before anything else in set-up. refresh writes the texts and ends in showCycle, which shows or
 * hides the bar and the highlight. A drop comes in through feedWith and goes on to takeMaterial.
 */
#include "ui/cards/FurnaceCard.h"

#include "core/EventManager.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/BreathingEffect.h"
#include "ui/kit/Theme.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

FurnaceCard::FurnaceCard(BoardView& pool, int type, std::string name, std::string valueLabel, FurnaceKind k)
    : CatalogueCard(pool, type, false, std::move(name)), kind(k), valueLabel_(std::move(valueLabel)) {
    popupIndex = 2;
    // Along the bottom of the icon well, right of the type seal in its corner.
    constexpr float seal = 26;
    // Moved 26 in from the left and made 26 narrower, the strip still ends at the well's right
    // edge.
    const engine::Rect strip = onFace({iconWell.x + seal, iconWell.bottom() - 24, iconWell.w - seal, 24});
    madeBack_ = &add<engine::Panel>(engine::Color{0x1E, 0x1A, 0x17, 150}, "madeBack");
    madeBack_->setRect(strip);
    txtMade_ = &add<engine::Text>("", 18, "txtMade");
    txtMade_->setRect(strip);
    txtMade_->setAlign(engine::HAlign::Center, engine::VAlign::Middle);
    txtMade_->setWrap(false);
    txtMade_->setColor(theme::textOnDark);

    // The cycle's bar lies over the top of the icon well.
    const engine::Rect bar = onFace({iconWell.x + 4, iconWell.y - 2, iconWell.w - 8, 14});
    barBack_ = &add<engine::Image>(theme::img::progressBack, "cycleBarBack");
    barBack_->setRect(bar);
    barBack_->setSlices(theme::barSlices);
    barFill_ = &add<engine::Image>(theme::img::barEnergy, "cycleBar");
    barFill_->setRect(bar);
    barFill_->setSlices(theme::barSlices);
    barBack_->setVisible(false);
    barFill_->setVisible(false);
    breathing_ = std::make_unique<BreathingEffect>(pool.app().scheduler(), *imgIcon);
}

// Defined here because the header only declares BreathingEffect, and unique_ptr needs the full
// type to delete it.
FurnaceCard::~FurnaceCard() = default;

// Puts out the pulse and the bar first, so the next furnace shown on this card does not start with
// the last one's cycle.
void FurnaceCard::recycle() {
    breathing_->StopBreathing();
    barBack_->setVisible(false);
    barFill_->setVisible(false);
    CatalogueCard::recycle();
}

void FurnaceCard::setFurnaceData(int uniqueId) {
    instanceId = uniqueId;
    setCommonCard(commonCardId);
    // A card set up again finds its furnace already producing; the cycle runs on.
    if (RunData::instance().startFurnaceIfReady(kind, instanceId) == FurnaceReadiness::started) board_.startFurnaceClock();
    refresh();
}

void FurnaceCard::refresh() {
    const std::optional<FurnaceView> furnace = RunData::instance().getFurnaceView(kind, instanceId);
    // Without its record the card shows its name only and stays idle.
    madeBack_->setVisible(furnace.has_value());
    txtMade_->setVisible(furnace.has_value());
    if (!furnace) {
        showBand("");
        showCycle();
        return;
    }
    txtMade_->setText("已生产:" + std::to_string(furnace->productNum) + "个");
    showBand(valueLabel_ + ":" + std::to_string(furnace->materialValue) + "/" + std::to_string(furnace->condition));
    showCycle();
}

void FurnaceCard::showCycle(bool bar) {
    const std::optional<double> progress = RunData::instance().furnaceCycleProgress(kind, instanceId);
    barBack_->setVisible(progress.has_value());
    barFill_->setVisible(progress.has_value());
    if (!progress) {
        breathing_->StopBreathing();
        return;
    }
    // The fill is what is left of the cycle: at progress 0.25 the bar is 0.75 full.
    if (bar) barFill_->setFillAmount(static_cast<float>(1.0 - *progress));
    // This is called many times during one cycle, so a pulse already running is left alone.
    if (!breathing_->breathing()) breathing_->StartBreathing();
}

bool FurnaceCard::takeMaterial(CatalogueCard& material) {
    RunData& run = RunData::instance();
    // The material's view may be made again by the board while the rule runs.
    const int materialId = material.commonCardId;
    const GoodsResult fed = run.feedFurnace(kind, instanceId, materialId);
    if (fed.done) {
        if (kind == FurnaceKind::medicine)
            AudioManager::instance().PlayFurnaceMedicineSound();
        else
            AudioManager::instance().PlayFurnaceEquipmentSound();
    }
    // The notice is checked apart from done, so a feed that worked can bring one too.
    if (fed.notice) EventManager::instance().callShowWarningPopup(fed.notice->text, fed.notice->isWarning);
    // The clock belongs to the board, so what counts is whether any furnace produces, not just
    // this one.
    if (run.anyFurnaceProducing()) board_.startFurnaceClock();
    // True needs both a feed and no record left: if 3 of a stack of 5 go in, the record is still
    // found and the answer is false.
    return fed.done && run.findMaterial(materialId) == nullptr;
}

bool FurnaceCard::feedWith(CatalogueCard& target, CatalogueCard& material) {
    // A card that is not a furnace fails the cast, and the drop gives false with nothing fed.
    auto* furnace = dynamic_cast<FurnaceCard*>(&target);
    return furnace && furnace->takeMaterial(material);
}

}  // namespace lingka::ui
