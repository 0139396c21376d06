// A workshop card (灵脉, 灵药园, 矿脉): one per kind. While its workshop
// works the band counts down the cycle ("{0}分{1}秒", "{0}秒"); the count is
// only a display, the harvest is reckoned from the clock when its popup opens.
#pragma once

#include <string>

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class ManufactoryCard final : public CatalogueCard {
public:
    explicit ManufactoryCard(BoardView& pool);
    void setUp(int) override { setManufactoryData(); }
    void setManufactoryData();

    // 120 → "2分0秒", 59 → "59秒".
    static std::string countdownText(int seconds);

private:
    int remaining_ = 0;  // seconds shown
    engine::RoutineHandle countdown_;
};

}  // namespace lingka::ui
