/*
 * Builds the whole settings panel once, hidden, and then shows and hides it with togglePopup.
 * Moving a slider only rewrites its percent text; releasing it stores the volume through RunData
 * and then announces it through EventManager. A redeemed code gets a fresh reward frame inside
 * gcRewardsPopup_, which onBack closes before the settings themselves. Opening the saves and
 * leaving the game are handed to callbacks that the owner sets.
 */
#include "ui/shell/SettingsPopup.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/TextFormat.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/KitSlider.h"
#include "ui/rewards/GiftRewardItem.h"
#include "ui/kit/PopupFrame.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
// Returns the new text so that the percent labels can be kept and rewritten; the plain captions
// ignore the result.
Text& label(Node& parent, const std::string& text, const Rect& r, HAlign h = HAlign::Left) {
    auto& t = parent.add<Text>(text, theme::fontBody, "label");
    t.setRect(r);
    t.setAlign(h, VAlign::Middle);
    t.setColor(theme::textTitle);
    return t;
}
}  // namespace

SettingsPopup::SettingsPopup(App& app) : Screen("SettingsPopup"), app_(app) {
    setLayer(theme::layerPopup);
    auto& dim = add<Panel>(theme::backdrop, "backdrop");
    dim.fillParent();
    dim.setSwallowsPointer(true);

    auto& frame = add<PopupFrame>("设置", Vec2{900, 1000}, 0, "settingsFrame");
    Node& body = frame.body();
    const PlayerRecord& p = RunData::instance().playerData;

    label(body, "音乐", {20, 20, 150, 90});
    bgmSlider_ = &body.add<KitSlider>(clampVolume(p.bgmVolume), "bgmSlider");
    bgmSlider_->setRect({170, 20, 470, 90});
    bgmValue_ = &label(body, "", {650, 20, 130, 90}, HAlign::Right);
    label(body, "音效", {20, 140, 150, 90});
    soundsSlider_ = &body.add<KitSlider>(clampVolume(p.soundsVolume), "soundsSlider");
    soundsSlider_->setRect({170, 140, 470, 90});
    soundsValue_ = &label(body, "", {650, 140, 130, 90}, HAlign::Right);
    // The percent labels are created empty and filled from the sliders rather than from the
    // record, so text and slider agree from the start.
    showPercent(*bgmValue_, bgmSlider_->value());
    showPercent(*soundsValue_, soundsSlider_->value());
    bgmSlider_->onChanged = [this](float v) { showPercent(*bgmValue_, v); };
    soundsSlider_->onChanged = [this](float v) { showPercent(*soundsValue_, v); };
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
    // Fill and border are fully transparent because the inputBox image, set to the same rectangle,
    // already draws the box.
    giftCodeInput_->boxColor = engine::Color{0, 0, 0, 0};
    giftCodeInput_->borderColor = engine::Color{0, 0, 0, 0};
    // The rounded box is the image; a square focus border would sit across its corners.
    giftCodeInput_->focusColor = engine::Color{0, 0, 0, 0};
    giftCodeInput_->maxLength = 20;
    // Submitting from the input and pressing the button run the same method, so both follow the
    // same rules.
    giftCodeInput_->onSubmit = [this](const std::string&) { onRedeemCode(); };
    auto& redeem = body.add<Button>("兑换", theme::fontButton, "zGiftCodeRewardBtn");
    theme::stylePrimary(redeem);
    redeem.setRect({560, 372, 228, 112});
    onClickWithSound(redeem, [this] { onRedeemCode(); });

    auto& rule2 = body.add<Image>(theme::img::divider, "divider");
    rule2.setRect({94, 540, 600, 24});

    auto& saves = body.add<Button>("存档管理", theme::fontButton, "saveManager");
    theme::styleSecondary(saves);
    saves.setRect({54, 610, 320, 112});
    onClickWithSound(saves, [this] {
        // The callback is empty until the owner sets it, and calling an empty std::function would
        // throw; the exit button has the same guard.
        if (onOpenSaves) onOpenSaves();
    });

    auto& exit = body.add<Button>("退出游戏", theme::fontButton, "exitGame");
    theme::styleSecondary(exit);
    exit.setRect({414, 610, 320, 112});
    onClickWithSound(exit, [this] {
        if (onExitGame) onExitGame();
    });

    auto& version = body.add<Text>("灵卡 " + std::string(RunData::versionText), theme::fontSmall, "version");
    version.setRect({0, 770, 788, 60});
    version.setAlign(HAlign::Center, VAlign::Middle);
    version.setColor(theme::inkSoft);

    auto& close = add<Button>("", theme::fontButton, "zCloseSettings");
    theme::styleClose(close);
    const Rect r = frame.restingRect();
    // Overhangs the frame's corner by 18 to the right and 30 above, the same offsets that
    // PopupHost uses.
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    onClickWithSound(close, [this] { togglePopup(false); });

    // The rewards of a redeemed code, over the settings.
    gcRewardsPopup_ = &add<Node>("gcRewardsPopup");
    gcRewardsPopup_->fillParent();
    // This dim is made once and stays; onRedeemCode adds gcFrame beside it, and onCloseCodeRewards
    // removes only that frame.
    auto& dim2 = gcRewardsPopup_->add<Panel>(engine::Color{0, 0, 0, 110}, "gcDim");
    dim2.fillParent();
    dim2.setSwallowsPointer(true);
    gcRewardsPopup_->setVisible(false);

    setVisible(false);
}

// Rounds to the nearest whole percent: 0.456 gives 45.6 and shows 46%, where a plain cast would
// cut it to 45%.
void SettingsPopup::showPercent(Text& text, float value) {
    text.setText(std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

void SettingsPopup::togglePopup(bool show) {
    // A call that changes nothing stops here, so showing an open panel does not replay the sound
    // and the animation.
    if (show == visible()) return;
    setVisible(show);
    if (!show) {
        // Takes the focus away from the gift-code input, which would otherwise keep it while
        // hidden.
        uiRoot().setFocus(nullptr);
        return;
    }
    AudioManager::instance().PlayPopupOpenSound();
    Node* frame = find("settingsFrame");
    if (!frame) return;
    // The tween outlives this call, so it holds a reference that can be tested rather than a raw
    // pointer to the frame.
    NodeRef target = frame->ref();
    routines().add(scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [target](float e) {
        if (Node* n = target.get()) {
            // Scale may pass full size with the overshoot of OutBack, while opacity is clamped and
            // is already full at e = 0.625.
            n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
            n->setOpacity(std::clamp(e * 1.6f, 0.0f, 1.0f));
        }
    }));
}

void SettingsPopup::OnBGMSliderReleased(float value) {
    // Stored before the event goes out, so a listener that reads RunData finds the new volume; the
    // sounds slider keeps the same order.
    RunData::instance().setMusicVolume(value);
    EventManager::instance().callChangeBGMVolume(value);
}

void SettingsPopup::OnSoundsSliderReleased(float value) {
    RunData::instance().setSoundsVolume(value);
    EventManager::instance().callChangeSoundsVolume(value);
}

void SettingsPopup::onRedeemCode() {
    auto& events = EventManager::instance();
    const std::string typed = giftCodeInput_->value();
    // Upper case is for the log line only: the rule below receives the text as typed. An empty
    // entry is not logged but still goes to the rule, which decides on it.
    if (!typed.empty()) logInfo("兑换码: " + TextFormat::upperAscii(typed));
    // The rule checks, marks and grants in one step; the panel only shows it.
    const RunData::GiftCodeResult result = RunData::instance().redeemGiftCode(typed);
    if (!result.done) {
        // The warning text comes from the result, so every result with done false must carry a
        // refusal. The input keeps its text on this path and can be corrected; only a success
        // clears it.
        events.callShowWarningPopup(*result.refusal(), true);
        return;
    }
    // The panel is made for its rows: one to three.
    if (Node* old = gcRewardsPopup_->find("gcFrame")) old->destroyLater();
    // Frame, row container and button position all follow from this height, so a code with more
    // goods makes a taller panel.
    const float rowsHeight = GiftRewardItem::size.y * static_cast<float>(result.goods.size());
    auto& gcFrame = gcRewardsPopup_->add<PopupFrame>("兑换成功", Vec2{800, 330 + rowsHeight}, -330, "gcFrame");
    gcRewardsContainer_ = &gcFrame.body().add<Node>("gcRewardsContainer");
    gcRewardsContainer_->setRect({34, 30, GiftRewardItem::size.x, rowsHeight});
    float y = 0;
    for (const Goods& g : result.goods) {
        auto& row = gcRewardsContainer_->add<GiftRewardItem>(app_);
        row.setPos({0, y});
        row.setItemData(g.ccId, g.num);
        // Rows stack without gaps: the first sits at 0, the second at one item height, the third
        // at two.
        y += GiftRewardItem::size.y;
    }
    auto& ok = gcFrame.body().add<Button>("确定", theme::fontButton, "zCloseRewardsContainer");
    theme::stylePrimary(ok);
    // The rows run from 30 to rowsHeight + 30, so the button starts 20 below the last one.
    ok.setRect({214, rowsHeight + 50, 280, 112});
    onClickWithSound(ok, [this] { onCloseCodeRewards(); });
    giftCodeInput_->setValue("");
    uiRoot().setFocus(nullptr);
    gcRewardsPopup_->setVisible(true);
    AudioManager::instance().PlayExploreRewardSound();
    events.callShowWarningPopup("兑换成功", false);
}

void SettingsPopup::onCloseCodeRewards() {
    if (Node* frame = gcRewardsPopup_->find("gcFrame")) frame->destroyLater();
    // Cleared because it pointed inside the frame that has just been given up for removal.
    gcRewardsContainer_ = nullptr;
    gcRewardsPopup_->setVisible(false);
}

bool SettingsPopup::rewardsShown() const { return gcRewardsPopup_->visible(); }

// Closes one layer for each press: with the rewards open, the first press returns to the settings
// and the second hides them.
bool SettingsPopup::onBack() {
    if (!visible()) return false;
    if (rewardsShown()) {
        onCloseCodeRewards();
        return true;
    }
    togglePopup(false);
    return true;
}

}  // namespace lingka::ui
