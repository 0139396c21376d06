/*
 * Activates the card's workshop, then shows either the workshop's name or a repeating countdown,
 * which starts from the full cycle at each set-up.
 */
#include "ui/cards/PFSManufactory.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSManufactory::PFSManufactory(CardsPool& pool) : PFSCommonCard(pool, 50011, true, "PFSManufactory") { cPopupIdx = 7; }

std::string PFSManufactory::countdownText(int seconds) {
    if (seconds < 60) return std::to_string(seconds) + "秒";
    return std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

void PFSManufactory::setManufactoryData() {
    // Comes before the early return: an old countdown would overwrite the name, and beside a new
    // one it would step remaining_ twice a second.
    countdown_.cancel();
    setCommonCard(commonCardId);
    const int type = cntCCard ? cntCCard->subId : 0;
    RunData& run = RunData::instance();
    // The workshop starts working the first time its card is on the board.
    run.activeManufactory(type);
    if (!run.checkManufactoryActive(type)) {
        if (type >= 1 && type <= static_cast<int>(RunData::manufactoryTypeNames.size()))
            showBand(std::string(RunData::manufactoryTypeNames[static_cast<std::size_t>(type - 1)]));
        return;
    }
    remaining_ = RunData::manufactoryCD;
    showBand(countdownText(remaining_));
    // The card is passed as a parameter because a coroutine keeps its parameters, while captures
    // would die with the temporary lambda.
    countdown_ = start([](PFSManufactory& card) -> engine::Routine {
        while (true) {
            co_await engine::waitGame(1);
            // From 1 the count goes straight back to the full cycle, skipping 0.
            card.remaining_ = card.remaining_ > 1 ? card.remaining_ - 1 : RunData::manufactoryCD;
            card.showBand(countdownText(card.remaining_));
        }
    }(*this));
}

}  // namespace lingka::ui
