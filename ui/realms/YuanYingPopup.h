// The YuanYing popup: the level and what it yields, the next level's price in
// pills, the energy roll (three a day) and the video roll (three a day). A
// roll's goods are on the board the moment it is rolled; the reward panel
// only shows them, one row every 0.05 s, so closing early loses nothing.
#pragma once

#include <vector>

#include "core/board/CardEntry.h"
#include "engine/Routines.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Node;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class YuanYingPopup final : public PopupFrame {
public:
    static constexpr double dropInterval = 0.05;  // seconds between two reward rows

    explicit YuanYingPopup(engine::App& app);

    // Opened from the realm card ccId in board slot boardSlot; refreshes everything.
    void setYuanYingData(int ccId, int boardSlot);
    void updateUpgradeExp();
    void updateNormalTimes();
    void updateVideoTimes();
    void onUpgrade();
    void onNormalRoll();
    void onVideoRoll();
    void onCloseRewards();
    bool rewardsShown() const;

private:
    // The panel over the popup, its rows appearing one by one.
    void showRewards(const std::vector<Goods>& drops);
    engine::Routine startDropItems(std::vector<Goods> drops);
    void clearDropItems();

    engine::App& app_;
    engine::Text* txtLevel_ = nullptr;
    engine::Text* txtMaterialInfo_ = nullptr;
    engine::Text* txtProducts_ = nullptr;
    engine::Text* txtNormalTimes_ = nullptr;
    engine::Text* txtVideoTimes_ = nullptr;
    engine::Node* rewardsPopup_ = nullptr;
    engine::Node* rewardsContainer_ = nullptr;
    std::vector<engine::Node*> dropItemList_;
    engine::RoutineGroup roll_;
    int ccId_ = 0;
    int boardSlot_ = 0;
};

}  // namespace lingka::ui
