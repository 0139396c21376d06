// The settings: music and sound volume sliders, stored when a drag ends
// (a tap on the track changes nothing), the gift-code entry, 存档管理 and
// the way out of the game. Part of the main screen for its whole life: it reads the
// stored volumes once, when it is made, and is shown and hidden after that.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Screen.h"

namespace lingka::engine {
class App;
class Text;
class TextInput;
}  // namespace lingka::engine

namespace lingka::ui {

class KitSlider;

class SettingsPopup final : public engine::Screen {
public:
    explicit SettingsPopup(engine::App& app);

    void togglePopup(bool show);
    bool shown() const { return visible(); }

    // The end of a drag on either slider.
    void OnBGMSliderReleased(float value);
    void OnSoundsSliderReleased(float value);
    // The redeem button: a refusal is warned; a code redeemed shows its
    // rewards (granted by the rule) in the reward panel.
    void onRedeemCode();
    // The reward panel's button: the rows go, the panel hides.
    void onCloseCodeRewards();
    bool rewardsShown() const;

    // What the exit button does (the main screen's exit question).
    std::function<void()> onExitGame;
    // What 存档管理 opens.
    std::function<void()> onOpenSaves;

    KitSlider& bgmSlider() { return *bgmSlider_; }
    KitSlider& soundsSlider() { return *soundsSlider_; }
    engine::TextInput& giftCodeInput() { return *giftCodeInput_; }

    bool onBack() override;

private:
    void showPercent(engine::Text& label, float value);
    engine::App& app_;
    KitSlider* bgmSlider_;
    KitSlider* soundsSlider_;
    engine::Text* bgmValue_;
    engine::Text* soundsValue_;
    engine::TextInput* giftCodeInput_;
    engine::Node* gcRewardsPopup_;
    engine::Node* gcRewardsContainer_ = nullptr;  // the rows, while the panel shows
};

}  // namespace lingka::ui
