/*
 * Builds the popup from top to bottom in the constructor: the letter, a divider, a heading, one
 * row per entry of RunData::giftCardRewards, then two buttons below the last row. The claim button
 * has two jobs, chosen at each press by isGiftCardUnclaimed(): it claims the reward and keeps the
 * popup open, or, once the reward is taken, removes the card from its board slot and asks for the
 * popup to close. Its label only mirrors that state and is not consulted by the handler.
 */
#include "ui/rewards/GiftCardPopup.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/rewards/GiftRewardItem.h"
#include "ui/shell/PopupHost.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;


void GiftCardPopup::registerPopup() {
    PopupHost::registerCardPopup(cardType, [](App& app, const CardPopupRequest& r) {
        return std::make_unique<GiftCardPopup>(app, r.ccId, r.boardSlot);
    });
}

GiftCardPopup::GiftCardPopup(App& app, int ccId, int boardSlot)
    : PopupFrame(RunData::cardNameOf(ccId).empty() ? "仙缘礼帖" : RunData::cardNameOf(ccId),
                 frameSize, 0, "GiftCardPopup"),
      app_(app) {
    Node& b = body();
    const float w = frameSize.x - 112;
    // An id without a card gives null, and the letter then stays blank.
    const CommonCard* card = RunData::getCommonCardById(ccId);
    auto& letter = addLabel(b, card ? card->desc : "", {20, 10, w - 40, 170}, theme::fontBody, theme::textBody,
                            HAlign::Left, VAlign::Top, "letter");
    letter.setWrap(true);
    auto& rule = b.add<Image>(theme::img::divider, "divider");
    rule.setRect({(w - 600) / 2, 196, 600, 24});
    auto& heading = addLabel(b, "礼帖奖励", {0, 230, w, 60}, theme::fontBody, theme::textTitle, HAlign::Center);
    heading.setWrap(false);
    // y runs down the rows and places the buttons: two rows of 140 end at 580, so the buttons
    // start at 630. frameSize does not grow with the list.
    float y = 300;
    for (const Goods& g : RunData::giftCardRewards) {
        auto& row = b.add<GiftRewardItem>(app_);
        row.setPos({(w - GiftRewardItem::size.x) / 2, y});
        row.setItemData(g.ccId, g.num);
        y += GiftRewardItem::size.y;
    }
    rewardBtn_ = &b.add<Button>("领取", theme::fontButton, "zRewardBtn");
    theme::stylePrimary(*rewardBtn_);
    rewardBtn_->setRect({w / 2 - 290, y + 50, 260, 110});
    onClickWithSound(*rewardBtn_, [this] { onClaimGift(); });
    auto& review = b.add<Button>("去评价", theme::fontButton, "zReviewBtn");
    theme::styleSecondary(review);
    review.setRect({w / 2 + 30, y + 50, 260, 110});
    onClickWithSound(review, [this] { onOpenReview(); });
    // Sets the claim button's label, so it has to come after rewardBtn_ is made.
    setGiftCardData(boardSlot);
}

void GiftCardPopup::setGiftCardData(int boardSlot) {
    boardSlot_ = boardSlot;
    rewardBtn_->label().setText(RunData::instance().isGiftCardUnclaimed() ? "领取" : "关闭");
}

const std::string& GiftCardPopup::rewardLabel() const { return rewardBtn_->label().text(); }

void GiftCardPopup::onClaimGift() {
    RunData& run = RunData::instance();
    auto& events = EventManager::instance();
    if (run.isGiftCardUnclaimed()) {
        // The reward is the player's once, whichever gift card gives it.
        if (const std::optional<std::string> r = run.claimGiftCard().refusal()) {
            // A refusal leaves the label and the card as they were, so the button can be pressed
            // again.
            events.callShowWarningPopup(*r, true);
            return;
        }
        AudioManager::instance().PlayExploreRewardSound();
        events.callShowWarningPopup("领取成功", false);
        rewardBtn_->label().setText("关闭");
        return;
    }
    // Also reached on the first press when another gift card already gave the reward.
    run.removeGiftCard(boardSlot_);
    events.callCloseCardPopup();
}

void GiftCardPopup::onOpenReview() {
    // The opener takes plain web addresses only and never starts a shell.
    auto* urls = app_.platform().urls.get();
    // A platform without an opener and an opener that fails end in the same warning.
    if (urls && urls->open(std::string(RunData::tapReviewUrl))) {
        logInfo("打开评价页面");
        return;
    }
    logWarning("无法打开评价页面");
    EventManager::instance().callShowWarningPopup("无法打开评价页面", true);
}

}  // namespace lingka::ui
