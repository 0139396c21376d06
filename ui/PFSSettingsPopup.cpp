/*
 * Builds the settings panel once, hidden, from the volumes in the run's player data; after that it
 * is only shown and hidden. Moving a slider changes just the percentage beside it, and letting go
 * hands the volume to RunData and announces it through EventManager. A gift code goes to RunData,
 * which decides and grants; on success a second frame listing the goods is built over the
 * settings. Closing that frame leaves the settings open, so the back key takes off one layer at a
 * time.
 */
#include "ui/PFSSettingsPopup.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/MyUtils.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "ui/AudioManager.h"
#include "ui/KitSlider.h"
#include "ui/PFSGiftItem.h"
#include "ui/PopupFrame.h"
#include "ui/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
// The text belongs to parent. The returned reference lets the constructor keep the two percentage
// labels and fill them later.
Text& label(Node& parent, const std::string& text, const Rect& r, HAlign h = HAlign::Left) {
    auto& t = parent.add<Text>(text, theme::fontBody, "label");
    t.setRect(r);
    t.setAlign(h, VAlign::Middle);
    t.setColor(theme::textTitle);
    return t;
}
}  // namespace

PFSSettingsPopup::PFSSettingsPopup(App& app) : Screen("PFSSettingsPopup"), app_(app) {
    setLayer(theme::layerPopup);
    auto& dim = add<Panel>(theme::backdrop, "backdrop");
    dim.fillParent();
    // Presses beside the frame stop here instead of reaching the screen below.
    dim.setSwallowsPointer(true);

    auto& frame = add<PopupFrame>("设置", Vec2{900, 1000}, 0, "settingsFrame");
    Node& body = frame.body();
    const PlayerGameData& p = RunData::instance().playerData;

    label(body, "音乐", {20, 20, 150, 90});
    bgmSlider_ = &body.add<KitSlider>(clampVolume(p.bgmVolume), "bgmSlider");
    bgmSlider_->setRect({170, 20, 470, 90});
    bgmValue_ = &label(body, "", {650, 20, 130, 90}, HAlign::Right);
    label(body, "音效", {20, 140, 150, 90});
    soundsSlider_ = &body.add<KitSlider>(clampVolume(p.soundsVolume), "soundsSlider");
    soundsSlider_->setRect({170, 140, 470, 90});
    soundsValue_ = &label(body, "", {650, 140, 130, 90}, HAlign::Right);
    // The value labels were made empty and the change handlers are not attached yet, so the
    // starting percentages are written by hand.
    showPercent(*bgmValue_, bgmSlider_->value());
    showPercent(*soundsValue_, soundsSlider_->value());
    bgmSlider_->onChanged = [this](float v) { showPercent(*bgmValue_, v); };
    soundsSlider_->onChanged = [this](float v) { showPercent(*soundsValue_, v); };
    // Storing and announcing wait for the release, so one drag leads to one update instead of one
    // for each step of the way.
    bgmSlider_->onReleased = [this](float v) { OnBGMSliderReleased(v); };
    soundsSlider_->onReleased = [this](float v) { OnSoundsSliderReleased(v); };

    auto& rule1 = body.add<Image>(theme::img::divider, "divider");
    rule1.setRect({94, 262, 600, 24});

    label(body, "兑换码", {20, 300, 400, 70});
    auto& box = body.add<Image>(theme::img::inputBox, "inputBox");
    box.setRect({20, 380, 520, 96});
    box.setSlices(theme::inputSlices);
    giftCodeInput_ = &body.add<TextInput>("请输入兑换码", theme::fontBody, "giftCodeInput");
    giftCodeInput_->setRect({20, 380, 520, 96});
    // Box and border have alpha 0 because the image added just before, at the same rectangle,
    // draws them.
    giftCodeInput_->boxColor = engine::Color{0, 0, 0, 0};
    giftCodeInput_->borderColor = engine::Color{0, 0, 0, 0};
    // The rounded box is the image; a square focus border would sit across its corners.
    giftCodeInput_->focusColor = engine::Color{0, 0, 0, 0};
    giftCodeInput_->maxLength = 20;
    // Submitting from the field and pressing the button beside it run the same method, so both
    // follow the same rules.
    giftCodeInput_->onSubmit = [this](const std::string&) { zGiftCodeRewardBtn(); };
    auto& redeem = body.add<Button>("兑换", theme::fontButton, "zGiftCodeRewardBtn");
    theme::stylePrimary(redeem);
    redeem.setRect({560, 372, 228, 112});
    onClickWithSound(redeem, [this] { zGiftCodeRewardBtn(); });

    auto& rule2 = body.add<Image>(theme::img::divider, "divider");
    rule2.setRect({94, 540, 600, 24});

    auto& exit = body.add<Button>("退出游戏", theme::fontButton, "exitGame");
    theme::styleSecondary(exit);
    exit.setRect({234, 610, 320, 112});
    onClickWithSound(exit, [this] {
        // The handler is optional; while none is set, the button leaves the game running.
        if (onExitGame) onExitGame();
    });

    auto& version = body.add<Text>("灵卡 " + std::string(RunData::qmvsVersion), theme::fontSmall, "version");
    version.setRect({0, 770, 788, 60});
    version.setAlign(HAlign::Center, VAlign::Middle);
    version.setColor(theme::inkSoft);

    auto& close = add<Button>("", theme::fontButton, "zCloseSettings");
    theme::styleClose(close);
    // The close button is a child of the screen, not of the frame, so it is placed from the
    // frame's resting rectangle and does not scale with the pop-in. At 96 wide and starting 78
    // before the right edge, it hangs 18 past that edge and 30 above the top.
    const Rect r = frame.restingRect();
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    onClickWithSound(close, [this] { togglePopup(false); });

    // The rewards of a redeemed code, over the settings.
    gcRewardsPopup_ = &add<Node>("gcRewardsPopup");
    gcRewardsPopup_->fillParent();
    auto& dim2 = gcRewardsPopup_->add<Panel>(engine::Color{0, 0, 0, 110}, "gcDim");
    dim2.fillParent();
    dim2.setSwallowsPointer(true);
    gcRewardsPopup_->setVisible(false);

    // The first togglePopup(true) depends on this: it returns early when the screen is already
    // visible.
    setVisible(false);
}

// Rounds to the nearest whole percent, where a plain cast would cut off: 0.666 shows as 67%, not
// 66%.
void PFSSettingsPopup::showPercent(Text& text, float value) {
    text.setText(std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

// Asking for the state the panel is already in does nothing, so a repeated open replays neither
// the sound nor the animation.
void PFSSettingsPopup::togglePopup(bool show) {
    if (show == visible()) return;
    setVisible(show);
    if (!show) {
        // The code field may still hold the focus; dropping it keeps typed keys from going to a
        // hidden field.
        uiRoot().setFocus(nullptr);
        return;
    }
    AudioManager::Ins().PlayPopupOpenSound();
    Node* frame = find("settingsFrame");
    if (!frame) return;
    // The animation holds a reference it checks on every step, not a bare pointer, because the
    // frame could be gone before the tween ends.
    NodeRef target = frame->ref();
    routines().add(scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [target](float e) {
        if (Node* n = target.get()) {
            n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
            // Opacity runs ahead of the scale and is full at e = 0.625. OutBack carries e past 1
            // for a moment, which the scale follows as an overshoot and the clamp keeps out of the
            // opacity.
            n->setOpacity(std::clamp(e * 1.6f, 0.0f, 1.0f));
        }
    }));
}

// RunData is updated before the event goes out, so a listener that reads the volume back from
// there gets the new one.
void PFSSettingsPopup::OnBGMSliderReleased(float value) {
    RunData::instance().updateBGMVolume(value);
    EventManager::instance().callChangeBGMVolume(value);
}

void PFSSettingsPopup::OnSoundsSliderReleased(float value) {
    RunData::instance().updateSoundsVolume(value);
    EventManager::instance().callChangeSoundsVolume(value);
}

// Reached from the button and from the field. An empty code skips only the log line; RunData still
// judges it and supplies the refusal to show.
void PFSSettingsPopup::zGiftCodeRewardBtn() {
    auto& events = EventManager::instance();
    const std::string typed = giftCodeInput_->value();
    if (!typed.empty()) logInfo("兑换码: " + MyUtils::upperAscii(typed));
    // The rule checks, marks and grants in one step; the panel only shows it.
    const RunData::GiftCodeResult result = RunData::instance().redeemGiftCode(typed);
    if (!result.done) {
        // The refusal text is read only on this branch, where the redemption was not done. The
        // typed code stays in the field so the player can correct it.
        events.callShowWarningPopup(*result.refusal(), true);
        return;
    }
    // The panel is made for its rows: one to three.
    if (Node* old = gcRewardsPopup_->find("gcFrame")) old->destroyLater();
    // The frame grows by one row height for each good, over a fixed 330 for the rest. The rows
    // start at 30 and the button at rowsHeight + 50, which leaves a gap of 20 between them for any
    // number of rows.
    const float rowsHeight = PFSGiftItem::size.y * static_cast<float>(result.goods.size());
    auto& gcFrame = gcRewardsPopup_->add<PopupFrame>("兑换成功", Vec2{800, 330 + rowsHeight}, -330, "gcFrame");
    gcRewardsContainer_ = &gcFrame.body().add<Node>("gcRewardsContainer");
    gcRewardsContainer_->setRect({34, 30, PFSGiftItem::size.x, rowsHeight});
    float y = 0;
    for (const Goods& g : result.goods) {
        auto& row = gcRewardsContainer_->add<PFSGiftItem>(app_);
        row.setPos({0, y});
        row.setItemData(g.ccId, g.num);
        y += PFSGiftItem::size.y;
    }
    auto& ok = gcFrame.body().add<Button>("确定", theme::fontButton, "zCloseRewardsContainer");
    theme::stylePrimary(ok);
    ok.setRect({214, rowsHeight + 50, 280, 112});
    onClickWithSound(ok, [this] { zCloseRewardsContainer(); });
    // Only a success empties the field. The focus goes too, so keys do not reach the field
    // underneath the rewards.
    giftCodeInput_->setValue("");
    uiRoot().setFocus(nullptr);
    gcRewardsPopup_->setVisible(true);
    AudioManager::Ins().PlayExploreRewardSound();
    events.callShowWarningPopup("兑换成功", false);
}

// Usually called by the button inside the frame being removed, hence the deferred destruction: the
// click handler must finish first. The container goes with its frame, so its pointer is cleared
// here.
void PFSSettingsPopup::zCloseRewardsContainer() {
    if (Node* frame = gcRewardsPopup_->find("gcFrame")) frame->destroyLater();
    gcRewardsContainer_ = nullptr;
    gcRewardsPopup_->setVisible(false);
}

bool PFSSettingsPopup::rewardsShown() const { return gcRewardsPopup_->visible(); }

// Returns false only while hidden, leaving the key to others. With rewards showing, the first
// press closes those and the second closes the settings.
bool PFSSettingsPopup::onBack() {
    if (!visible()) return false;
    if (rewardsShown()) {
        zCloseRewardsContainer();
        return true;
    }
    togglePopup(false);
    return true;
}

}  // namespace lingka::ui
