/*
 * Plays a timed clip made of a pulsing seal, a progress bar and a countdown, all driven by one
 * routine that onShow starts. The screen neither pays nor removes itself: closing early, by button
 * or back key, only calls onCloseEarly_, and whoever created it must act on that and take the
 * screen away.
 */
#include "ui/rewards/VideoStandIn.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

VideoStandIn::VideoStandIn(double seconds, std::function<void()> onCloseEarly)
    : Screen("VideoStandIn", true), seconds_(seconds), onCloseEarly_(std::move(onCloseEarly)) {
    // Above the popups, below the warnings: a refusal still shows.
    setLayer(theme::layerWarnings - 1);
    auto& back = add<Panel>(theme::woodDark, "clipBack");
    back.fillParent();
    back.setSwallowsPointer(true);

    auto& glow = add<Image>(theme::img::glowSoft, "clipGlow");
    glow.pinAt({0.5f, 0.42f}, {0, 0}, {760, 760});
    glow.setColor(theme::gold);
    seal_ = &add<Image>(theme::menuCardFace(70004), "clipSeal");
    seal_->pinAt({0.5f, 0.42f}, {0, 0}, {340, 440});

    auto& title = add<Text>("天道机缘 · 演示视频", theme::fontTitle, "clipTitle");
    title.pinAt({0.5f, 0.16f}, {0, 0}, {900, 90});
    title.setAlign(HAlign::Center, VAlign::Middle);
    title.setColor(theme::goldLight);

    auto& hint = add<Text>("看完视频即可获得奖励，中途关闭没有奖励", theme::fontSmall, "clipHint");
    hint.pinAt({0.5f, 0.66f}, {0, 0}, {960, 70});
    hint.setAlign(HAlign::Center, VAlign::Middle);
    hint.setColor(theme::textOnDark);

    auto& track = add<Image>(theme::img::progressBack, "clipTrack");
    track.pinAt({0.5f, 0.72f}, {0, 0}, {760, 44});
    track.setSlices(theme::barSlices);
    bar_ = &add<Image>(theme::img::progressFill, "clipBar");
    // Same place and size as the track, so the growing fill covers it exactly.
    bar_->pinAt({0.5f, 0.72f}, {0, 0}, {760, 44});
    bar_->setSlices(theme::barSlices);
    bar_->setFillAmount(0);

    left_ = &add<Text>("", theme::fontBody, "clipLeft");
    left_->pinAt({0.5f, 0.77f}, {0, 0}, {760, 70});
    left_->setAlign(HAlign::Center, VAlign::Middle);
    left_->setColor(theme::goldLight);

    auto& close = add<Button>("关闭", theme::fontButton, "clipClose");
    theme::styleSecondary(close);
    close.pinAt({0.5f, 0.86f}, {0, 0}, {300, 112});
    onClickWithSound(close, [this] {
        if (onCloseEarly_) onCloseEarly_();
    });
}

void VideoStandIn::onShow() { run(countdown()); }

bool VideoStandIn::onBack() {
    // The back key closes a video as its close button does.
    if (onCloseEarly_) onCloseEarly_();
    return true;
}

// Adds up the real time of each frame instead of counting frames, so the speed does not depend on
// the frame rate. With 15 seconds and 3.2 played, 11.8 are left, shown as 12, and the bar stands
// at about 0.21.
Routine VideoStandIn::countdown() {
    double played = 0;
    while (true) {
        const double left = std::max(0.0, seconds_ - played);
        left_->setText(left > 0 ? "剩余 " + std::to_string(static_cast<int>(std::ceil(left))) + " 秒" : "奖励发放中…");
        bar_->setFillAmount(static_cast<float>(std::min(1.0, played / seconds_)));
        // The seal swings between 0.96 and 1.04 of its size, about once every 2.1 seconds.
        seal_->setScale(1.0f + 0.04f * static_cast<float>(std::sin(played * 3.0)));
        // Tested after the labels are set, so the last pass leaves a full bar and the closing text
        // on screen.
        if (left <= 0) co_return;
        played += co_await nextFrame(TimeKind::Real);
    }
}

}  // namespace lingka::ui
