// The DaoJi popup: the level's name, the growth towards the next level, the
// six gains of the current level and the video level (three a day). Growth
// comes from realm-experience cards dropped on the DaoJi card.
#pragma once

#include <array>

#include "ui/PopupFrame.h"

namespace lingka::engine {
class App;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PFSPopupDaoJi final : public PopupFrame {
public:
    explicit PFSPopupDaoJi(engine::App& app);

    // Opened from the realm card ccId in board slot cpIdx; refreshes everything.
    void setDaoJiData(int ccId, int cpIdx);
    void updateDailyTimes();
    void updateUpgradeExp();
    void updateAttrs();
    void zADUpgrade();

    // The value text of gain row attrIdx (0 to 5) at the current level: "0" at level 0.
    static std::string attrValueText(int attrIdx);

private:
    engine::Text* txtLevel_ = nullptr;
    engine::Text* txtDaoJiExp_ = nullptr;
    engine::Image* expFill_ = nullptr;
    engine::Text* txtDailyTimes_ = nullptr;
    std::array<engine::Text*, 6> attrValues_{};
    int cntCCId_ = 0;
    int cntCPIdx_ = 0;
};

}  // namespace lingka::ui
