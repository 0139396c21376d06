/*
 * Shows one sign-in day as a button. setSignRewardData writes the texts and icon of the day, then
 * hands over to showState, which applies what changes later: stamp, border, colour and fade.
 * showState can therefore be called alone when only the record changes. It also stores the record
 * in claimed_, which a tap passes on to the detail panel.
 */
#include "ui/rewards/SignInDayItem.h"

#include "core/EventManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

SignInDayItem::SignInDayItem(App& app, int dayIdx) : Button("", theme::fontSmall, "SignInDayItem"), dayIdx_(dayIdx) {
    theme::styleSecondary(*this);
    setSize(tileSize);
    txtDay_ = &addLabel(*this, "", {6, 10, tileSize.x - 12, 40}, 30, theme::textTitle, HAlign::Center);
    txtDay_->setWrap(false);
    icon_ = &add<ItemIcon>(app, "imgIcon");
    icon_->setRect({(tileSize.x - 104) / 2, 56, 104, 104});
    // Icon and stamp take no hits, so a tap on them reaches the button.
    icon_->setHitTestable(false);
    txtNumber_ = &addLabel(*this, "", {6, 170, tileSize.x - 12, 40}, 26, theme::textBody, HAlign::Center);
    txtNumber_->setWrap(false);
    goSigned_ = &add<Image>(theme::img::markClaimed, "goSigned");
    goSigned_->setRect({(tileSize.x - 112) / 2, 62, 112, 112});
    goSigned_->setHitTestable(false);
    onClickWithSound(*this, [this] { onShowDetail(); });
}

void SignInDayItem::setSignRewardData(const SignReward& row, int record, bool open) {
    txtDay_->setText("第" + std::to_string(row.id) + "天");
    icon_->setCard(row.ccId);
    txtNumber_->setText("数量:" + std::to_string(row.number));
    showState(record, open);
}

void SignInDayItem::showState(int record, bool open) {
    claimed_ = record;
    goSigned_->setScale(record != 0 ? 1.0f : 0.0f);
    // A day that can be claimed now stands out in jade.
    const bool claimable = record == 0 && open;
    // Restyles only when the state flips. claimable_ starts false, matching the plain look from
    // the constructor: record 0 with open true turns the border jade, and a later record 1 takes
    // it off again.
    if (claimable != claimable_) {
        claimable_ = claimable;
        setBorder(claimable ? theme::jade : Color{0, 0, 0, 0}, claimable ? 5.0f : 0.0f);
        txtDay_->setColor(claimable ? theme::jadeDark : theme::textTitle);
    }
    icon_->setOpacity(record != 0 ? 0.55f : 1.0f);
}

void SignInDayItem::onShowDetail() { EventManager::instance().callShowRewardDetail(0, dayIdx_, claimed_); }

}  // namespace lingka::ui
