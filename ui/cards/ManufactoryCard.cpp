/*
 * Shows a repeating countdown on the band while the workshop works, or else the workshop's name.
 * Set-up fills the card, asks RunData to activate the workshop, then reads back whether it is
 * active to choose between the two.
 */
#include "ui/cards/ManufactoryCard.h"

#include "core/RunData.h"

namespace lingka::ui {

ManufactoryCard::ManufactoryCard(BoardView& pool) : CatalogueCard(pool, 50011, true, "ManufactoryCard") { popupIndex = 7; }

std::string ManufactoryCard::countdownText(int seconds) {
    if (seconds < 60) return std::to_string(seconds) + "秒";
    return std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

void ManufactoryCard::setManufactoryData() {
    // Stops the loop of an earlier set-up, so that two loops do not both step remaining_.
    countdown_.cancel();
    setCommonCard(commonCardId);
    const int type = catalogueCard ? catalogueCard->subId : 0;
    RunData& run = RunData::instance();
    // The workshop starts working the first time its card is on the board.
    run.activateManufactory(type);
    if (!run.isManufactoryActive(type)) {
        if (type >= 1 && type <= static_cast<int>(RunData::manufactoryTypeNames.size()))
            showBand(std::string(RunData::manufactoryTypeNames[static_cast<std::size_t>(type - 1)]));
        return;
    }
    remaining_ = RunData::manufactoryCycleSeconds;
    showBand(countdownText(remaining_));
    countdown_ = start([](ManufactoryCard& card) -> engine::Routine {
        while (true) {
            co_await engine::waitGame(1);
            // After 1 the count goes straight back to the full cycle, so 0 is not shown.
            card.remaining_ = card.remaining_ > 1 ? card.remaining_ - 1 : RunData::manufactoryCycleSeconds;
            card.showBand(countdownText(card.remaining_));
        }
    }(*this));
}

}  // namespace lingka::ui
