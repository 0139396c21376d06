#include "ui/PFSSettingsPopup.h"

#include <cmath>

#include "core/EventManager.h"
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
#include "ui/PopupFrame.h"
#include "ui/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
Text& label(Node& parent, const std::string& text, const Rect& r, HAlign h = HAlign::Left) {
    auto& t = parent.add<Text>(text, theme::fontBody, "label");
    t.setRect(r);
    t.setAlign(h, VAlign::Middle);
    t.setColor(theme::textTitle);
    return t;
}
}  // namespace

std::string PFSSettingsPopup::upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

PFSSettingsPopup::PFSSettingsPopup(App& app) : Screen("PFSSettingsPopup"), app_(app) {
    setLayer(theme::layerPopup);
    auto& dim = add<Panel>(theme::backdrop, "backdrop");
    dim.fillParent();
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
    giftCodeInput_->boxColor = Color{0, 0, 0, 0};
    giftCodeInput_->borderColor = Color{0, 0, 0, 0};
    giftCodeInput_->maxLength = 20;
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
        if (onExitGame) onExitGame();
    });

    auto& version = body.add<Text>("灵卡 " + std::string(RunData::qmvsVersion), theme::fontSmall, "version");
    version.setRect({0, 770, 788, 60});
    version.setAlign(HAlign::Center, VAlign::Middle);
    version.setColor(theme::inkSoft);

    auto& close = add<Button>("", theme::fontButton, "zCloseSettings");
    theme::styleClose(close);
    const Rect r = frame.restingRect();
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    onClickWithSound(close, [this] { togglePopup(false); });

    setVisible(false);
}

void PFSSettingsPopup::showPercent(Text& text, float value) {
    text.setText(std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

void PFSSettingsPopup::togglePopup(bool show) {
    if (show == visible()) return;
    setVisible(show);
    if (!show) {
        uiRoot().setFocus(nullptr);
        return;
    }
    AudioManager::Ins().PlayPopupOpenSound();
    Node* frame = find("settingsFrame");
    if (!frame) return;
    NodeRef target = frame->ref();
    routines().add(scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [target](float e) {
        if (Node* n = target.get()) {
            n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
            n->setOpacity(std::clamp(e * 1.6f, 0.0f, 1.0f));
        }
    }));
}

void PFSSettingsPopup::OnBGMSliderReleased(float value) {
    RunData::instance().updateBGMVolume(value);
    EventManager::instance().callChangeBGMVolume(value);
}

void PFSSettingsPopup::OnSoundsSliderReleased(float value) {
    RunData::instance().updateSoundsVolume(value);
    EventManager::instance().callChangeSoundsVolume(value);
}

void PFSSettingsPopup::zGiftCodeRewardBtn() {
    auto& events = EventManager::instance();
    if (giftCodeInput_->value().empty()) {
        events.callShowWarningPopup("请输入兑换码", true);
        return;
    }
    const std::string code = upperAscii(giftCodeInput_->value());
    // The codes of the gift-code table are redeemed once their rules are in.
    logInfo("兑换码: " + code);
    events.callShowWarningPopup("兑换码「" + code + "」暂未开放", true);
}

bool PFSSettingsPopup::onBack() {
    if (!visible()) return false;
    togglePopup(false);
    return true;
}

}  // namespace lingka::ui
