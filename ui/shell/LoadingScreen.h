// The first screen of every start: the title over the loading bar, the
// sign-in and compliance check running beside it, then the version text and
// the way in. The load sequence has run before it is made (the game passes
// what it found); the bar takes 3.8 s for a new player and 2.6 s for a
// returning one, in three linear phases. Enter leads a new player into the
// intro story and a returning one into the main game. A device clock before
// the release shows the clock tip and "关闭", which quits without a save.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Routines.h"
#include "engine/Screen.h"

namespace lingka::engine {
class App;
class Button;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class LoginCompliance;

class LoadingScreen final : public engine::Screen {
public:
    static constexpr double kNewPlayerSeconds = 3.8;
    static constexpr double kReturningSeconds = 2.6;
    static constexpr const char* kCheaterTip = "检测到设备时间早于游戏开放时间，\n请校准系统时间后再进入游戏。";

    struct Ways {
        std::function<void()> enterMainGame;  // startMainGame, the main screen up
        std::function<void()> showGameStory;  // the intro story up, showGameStory
    };

    // isCheater: the clock check failed and nothing was loaded. The sign-in
    // is shared: its answers may outlive this screen.
    LoadingScreen(engine::App& app, std::shared_ptr<LoginCompliance> login, bool isCheater, Ways ways);
    ~LoadingScreen() override;

    void onShow() override;
    void onHide() override;
    bool onBack() override;

    // The fill of the bar after `elapsed` seconds of a bar of `total`.
    static float fillAt(double elapsed, double total);

    // The enter button: quits for a cheater, else the story or the main game. Once.
    void onEnter();

    // What a test looks at.
    double totalSeconds() const { return total_; }
    float fill() const;
    bool barDone() const { return barDone_; }
    bool enterShown() const;
    const engine::Button& enterButton() const { return *enterBtn_; }

private:
    engine::Routine barRoutine();
    engine::Routine answerTimeout(int attempt);
    void beginSignIn(bool otherAccount);
    // The buttons and the state line, from the bar and the sign-in as they are now.
    void refresh();

    engine::App& app_;
    std::shared_ptr<LoginCompliance> loginShared_;
    LoginCompliance& login_;
    Ways ways_;
    bool isCheater_;
    double total_;
    bool barDone_ = false;
    bool entered_ = false;

    engine::Text* txtGameVersion_ = nullptr;
    engine::Image* imgLoadProgress_ = nullptr;
    engine::Image* imgFilled_ = nullptr;
    engine::Text* txtLoading_ = nullptr;
    engine::Button* enterBtn_ = nullptr;
    engine::Text* txtCheaterTip_ = nullptr;
    engine::Node* tipPlate_ = nullptr;
    engine::Text* txtLoginTip_ = nullptr;
    engine::Text* txtLoginState_ = nullptr;
    engine::Button* reloginBtn_ = nullptr;
    engine::Button* switchBtn_ = nullptr;
    engine::Button* quitBtn_ = nullptr;
};

}  // namespace lingka::ui
