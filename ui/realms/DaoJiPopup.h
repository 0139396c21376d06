// The DaoJi popup: the level's name, the growth towards the next level, the
// six gains of the current level and the video level (three a day). Growth
// comes from realm-experience cards dropped on the DaoJi card.
#pragma once

#include <array>

#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class DaoJiPopup final : public PopupFrame {
public:
    explicit DaoJiPopup(engine::App& app);

    // Opened from the realm card ccId in board slot boardSlot; refreshes everything.
    void setDaoJiData(int ccId, int boardSlot);
    void updateDailyTimes();
    void updateUpgradeExp();
    void updateAttrs();
    void onVideoUpgrade();

    // The value text of gain row attrIdx (0 to 5) at the current level: "0" at level 0.
    static std::string attrValueText(int attrIdx);

private:
    engine::Text* txtLevel_ = nullptr;
    engine::Text* txtDaoJiExp_ = nullptr;
    engine::Image* expFill_ = nullptr;
    engine::Text* txtDailyTimes_ = nullptr;
    std::array<engine::Text*, 6> attrValues_{};
    int ccId_ = 0;
    int boardSlot_ = 0;
};

}  // namespace lingka::ui
