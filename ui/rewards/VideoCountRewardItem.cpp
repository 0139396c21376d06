/*
 * Shows one reward for a number of watched videos as a button. The constructor builds an empty
 * row, and setRewardData fills it and can be called again whenever the record or the watched count
 * changes. The record is kept in claimed_ so that a tap can pass it to the detail panel.
 */
#include "ui/rewards/VideoCountRewardItem.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

VideoCountRewardItem::VideoCountRewardItem(App& app, int rewardIdx) : Button("", theme::fontSmall, "VideoCountRewardItem"), rewardIdx_(rewardIdx) {
    theme::styleSecondary(*this);
    setSize(rowSize);
    txtTimes_ = &addLabel(*this, "", {24, 0, 190, rowSize.y}, theme::fontBody, theme::textTitle, HAlign::Center);
    txtTimes_->setWrap(false);
    icon_ = &add<ItemIcon>(app, "imgIcon");
    icon_->setRect({226, 17, 116, 116});
    icon_->setHitTestable(false);
    txtName_ = &addLabel(*this, "", {362, 22, 280, 56}, theme::fontBody, theme::textTitle);
    txtName_->setWrap(false);
    txtNumber_ = &addLabel(*this, "", {362, 80, 280, 46}, theme::fontSmall, theme::textBody);
    txtNumber_->setWrap(false);
    txtState_ = &addLabel(*this, "", {648, 0, 176, rowSize.y}, theme::fontSmall, theme::textBody, HAlign::Center);
    txtState_->setWrap(false);
    // Stamp and state text are both centred on x 736, so setRewardData shows just one of them at a
    // time.
    goGot_ = &add<Image>(theme::img::markClaimed, "goGot");
    goGot_->setRect({680, 19, 112, 112});
    goGot_->setHitTestable(false);
    onClickWithSound(*this, [this] { onShowDetail(); });
}

void VideoCountRewardItem::setRewardData(const VideoCountReward& row, int record, int watched) {
    claimed_ = record;
    txtTimes_->setText("累积" + std::to_string(row.count) + "次");
    icon_->setCard(row.ccId);
    // 280 is the width of txtName_'s box in the constructor; keep the two equal.
    cardlayout::setFittedText(*txtName_, row.name, theme::fontBody, 280);
    txtNumber_->setText("数量:" + std::to_string(row.number));
    goGot_->setScale(record != 0 ? 1.0f : 0.0f);
    txtState_->setVisible(record == 0);
    // Also runs for a claimed row, whose state text is hidden by then. With a count of 10, 10
    // watched reads as claimable, 7 gives "7/10", and a negative count is shown as "0/10".
    if (watched >= row.count) {
        txtState_->setText("可领取");
        txtState_->setColor(theme::jadeDark);
    } else {
        txtState_->setText(std::to_string(std::max(watched, 0)) + "/" + std::to_string(row.count));
        txtState_->setColor(theme::inkSoft);
    }
}

void VideoCountRewardItem::onShowDetail() { EventManager::instance().callShowRewardDetail(1, rewardIdx_, claimed_); }

}  // namespace lingka::ui
