// A map: its name, its picture and how far it is explored ("探索完成" once
// the boss is beaten, "挑战Boss" when the boss waits, else a percentage on
// the bar). A tap spends energy and drops goods or starts a battle; let go
// over the map collection it is put away there.
#pragma once

#include <string>

#include "core/EventManager.h"
#include "core/data/PlayerRecord.h"
#include "ui/cards/CatalogueCard.h"

namespace lingka::engine {
class Image;
}

namespace lingka::ui {

class MapCard final : public CatalogueCard {
public:
    explicit MapCard(BoardView& pool);

    int mapId = 0;        // explore-card id
    bool isBoss = false;  // a boss battle started here is running
    static constexpr int completeProgress = 1000;

    void setUp(int lastField) override;
    void setExploreCardData();
    // The progress again (after a battle changed it).
    void refresh() override;
    void recycle() override;
    // The map's battle ended (raised when the battle screen closes).
    void OnBattleOver(int ecId, bool isPlayerWin);

    // The progress line of a map: "探索完成", "挑战Boss", or the percentage
    // in its shortest form ("12.5%", "30%").
    static std::string progressText(const MapRecord& map);
    static float progressFill(const MapRecord& map);

protected:
    void onTap() override;

private:
    void showProgress();
    engine::Image* barBack_ = nullptr;
    engine::Image* barFill_ = nullptr;
    Subscription battleOver_;
};

}  // namespace lingka::ui
