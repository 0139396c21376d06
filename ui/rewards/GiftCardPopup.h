// The gift card's popup: the card's letter, its fixed reward (taken once per
// player, not once per card) and the way to the store's review page. Once
// the reward is taken the button reads "关闭" and removes the card.
#pragma once

#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
}  // namespace lingka::engine

namespace lingka::ui {

class GiftCardPopup final : public PopupFrame {
public:
    static constexpr int cardType = 15;  // RunData::giftCardType
    static constexpr engine::Vec2 frameSize{880, 1060};

    GiftCardPopup(engine::App& app, int ccId, int boardSlot);
    static void registerPopup();

    void setGiftCardData(int boardSlot);
    void onClaimGift();
    void onOpenReview();
    const std::string& rewardLabel() const;

private:
    engine::App& app_;
    engine::Button* rewardBtn_;
    int boardSlot_ = -1;
};

}  // namespace lingka::ui
