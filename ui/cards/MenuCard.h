// A menu card: the map collection, the storage ring, the market, the
// player's own card and the rewarded-video shop. A tap opens its screen
// through the main screen. The player's card carries the cultivation
// control: "开始修炼" starts automatic cultivation, then a bar drains once
// per cultivation cycle and "突破境界" appears when the next level is earned.
#pragma once

#include "ui/cards/DraggableCard.h"

namespace lingka::engine {
class Button;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class MenuCard final : public DraggableCard {
public:
    explicit MenuCard(BoardView& pool);

    int menuType = 0;  // 70000 to 70004
    int poolKey() const override { return menuKey; }
    void recycle() override;

    void setMenuCardData(int mType);
    // The player's name on the player's card.
    void refreshPlayerName();
    bool isCharacterCard() const;
    // The cultivation button: start cultivating, or break through.
    void onCultivate();

    static constexpr double expCheckInterval = 0.25;  // seconds of game time

protected:
    void onTap() override;

private:
    void showCultivation();
    void startProgressLoop();

    engine::Image* face_ = nullptr;
    engine::Text* txtTitle_ = nullptr;
    engine::Text* titleShadow_ = nullptr;
    engine::Button* btnAutoExp_ = nullptr;
    engine::Image* barBack_ = nullptr;
    engine::Image* barFill_ = nullptr;
    engine::RoutineHandle barLoop_;
};

}  // namespace lingka::ui
