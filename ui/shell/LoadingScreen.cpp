/*
 * Runs a timed progress bar and the sign-in side by side, and lets the player on when both allow
 * it. The bar follows a fixed schedule and measures no real loading. Each side reports a change by
 * calling refresh(), which works out all visibility again from barDone_, entered_, isCheater_ and
 * the sign-in state, so the two may finish in either order. The enter button then leads through
 * onEnter() to the main game, the story or, with a bad clock, the exit.
 */
#include "ui/shell/LoadingScreen.h"

#include <algorithm>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/LoginCompliance.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr Rect kBarRect{160, 1480, 760, 40};
constexpr Insets kBarSlices{20, 20, 20, 20};
constexpr Vec2 kButtonSize{440, 132};
// The buttons cover the bar's place (1440 to 1572 against 1480 to 1520), which works because
// refresh() hides the bar before it shows any of them.
constexpr float kButtonY = 1440;

// Buttons start hidden; refresh() alone brings them up.
Button& addButton(Node& parent, std::string label, bool primary, Rect r, const char* name) {
    auto& b = parent.add<Button>(std::move(label), theme::fontButton, name);
    if (primary) theme::stylePrimary(b);
    else theme::styleSecondary(b);
    b.setRect(r);
    b.setVisible(false);
    return b;
}

}  // namespace

// Maps time to a fill that runs fast, slow, fast. With a total of 10, an elapsed 1 gives 0.2, 5
// gives 0.5 and 9 gives 0.8. A total of zero or less counts as finished, and times outside the
// range are clamped.
float LoadingScreen::fillAt(double elapsed, double total) {
    if (total <= 0) return 1;
    const double f = std::clamp(elapsed / total, 0.0, 1.0);
    // 0 -> 0.4 over the first fifth, 0.4 -> 0.6 over the next three fifths, 0.6 -> 1 over the last.
    if (f < 0.2) return static_cast<float>(0.4 * f / 0.2);
    if (f < 0.8) return static_cast<float>(0.4 + 0.2 * (f - 0.2) / 0.6);
    return static_cast<float>(std::min(1.0, 0.6 + 0.4 * (f - 0.8) / 0.2));
}

// The login must not be null, as it is dereferenced during construction; the shared pointer kept
// here holds it alive as long as the screen.
LoadingScreen::LoadingScreen(App& app, std::shared_ptr<LoginCompliance> login, bool isCheater, Ways ways)
    : Screen("LoadProgress"),
      app_(app),
      loginShared_(std::move(login)),
      login_(*loginShared_),
      ways_(std::move(ways)),
      isCheater_(isCheater) {
    setLayer(theme::layerMain);
    // Read once here, so the player record has to be loaded before the screen is made.
    total_ = RunData::instance().playerData.enteredMainGame == 1 ? kReturningSeconds : kNewPlayerSeconds;

    auto& bg = add<Image>(theme::img::bgLoading, "background");
    bg.fillParent();
    auto& title = add<Image>(theme::img::titleLingka, "title");
    title.setRect({130, 330, 820, 460});

    imgLoadProgress_ = &add<Image>(theme::img::loadingBack, "imgLoadProgress");
    imgLoadProgress_->setRect(kBarRect);
    imgLoadProgress_->setSlices(kBarSlices);
    imgFilled_ = &imgLoadProgress_->add<Image>(theme::img::loadingFill, "imgFilled");
    imgFilled_->fillParent();
    imgFilled_->setSlices(kBarSlices);
    imgFilled_->setFillAmount(0);
    txtLoading_ = &add<Text>("灵气汇聚中……", theme::fontSmall, "txtLoading");
    txtLoading_->setRect({160, kBarRect.bottom() + 16, 760, 48});
    txtLoading_->setAlign(HAlign::Center, VAlign::Middle);
    txtLoading_->setColor(theme::textOnDark);

    // The clock tip on a sheet of paper, so it reads over the hills.
    auto& plate = add<Image>(theme::img::popupFrame, "tipPlate");
    plate.setSlices(theme::popupFrameSlices);
    plate.setRect({80, 1170, 920, 220});
    tipPlate_ = &plate;
    txtCheaterTip_ = &plate.add<Text>(kCheaterTip, theme::fontBody, "txtCheaterTip");
    txtCheaterTip_->fillParent(50, 30, 50, 30);
    txtCheaterTip_->setAlign(HAlign::Center, VAlign::Middle);
    txtCheaterTip_->setColor(theme::textTitle);
    // Why the way in is closed, in the same place, in the warning colour.
    txtLoginTip_ = &plate.add<Text>("", theme::fontBody, "txtLoginTip");
    txtLoginTip_->fillParent(50, 30, 50, 30);
    txtLoginTip_->setAlign(HAlign::Center, VAlign::Middle);
    txtLoginTip_->setColor(theme::cinnabar);
    tipPlate_->setVisible(false);

    const Rect centre{(kLogicalWidth - kButtonSize.x) / 2, kButtonY, kButtonSize.x, kButtonSize.y};
    enterBtn_ = &addButton(*this, "进入游戏", true, centre, "enterBtn");
    onClickWithSound(*enterBtn_, [this] { onEnter(); });
    reloginBtn_ = &addButton(*this, "重新登录", true, centre, "reloginBtn");
    onClickWithSound(*reloginBtn_, [this] { beginSignIn(false); });
    const float gap = 40;
    // Centres the pair as one block of 440 + 40 + 440 = 920; the second button starts 480 after
    // the first.
    const float left = (kLogicalWidth - 2 * kButtonSize.x - gap) / 2;
    switchBtn_ = &addButton(*this, "切换账号", true, {left, kButtonY, kButtonSize.x, kButtonSize.y}, "switchBtn");
    onClickWithSound(*switchBtn_, [this] { beginSignIn(true); });
    quitBtn_ = &addButton(*this, "退出游戏", false, {left + kButtonSize.x + gap, kButtonY, kButtonSize.x, kButtonSize.y},
                          "quitBtn");
    onClickWithSound(*quitBtn_, [this] { app_.requestQuit(); });

    // What the sign-in is doing while it runs.
    txtLoginState_ = &add<Text>("", theme::fontSmall, "txtLoginState");
    txtLoginState_->setRect({60, 1620, 960, 60});
    txtLoginState_->setAlign(HAlign::Center, VAlign::Middle);
    txtLoginState_->setColor(theme::textOnDark);

    txtGameVersion_ = &add<Text>(std::string(RunData::versionText), theme::fontSmall, "txtGameVersion");
    txtGameVersion_->setRect({60, 1820, 960, 60});
    txtGameVersion_->setAlign(HAlign::Center, VAlign::Middle);
    txtGameVersion_->setColor(theme::parchment);
    txtGameVersion_->setVisible(false);
}

LoadingScreen::~LoadingScreen() = default;

// The callback is set before the sign-in begins, so a change reported at once is not lost. The
// last refresh sets the first picture even when no sign-in runs.
void LoadingScreen::onShow() {
    run(barRoutine());
    login_.changed = [this] { refresh(); };
    // A clock before the release can only quit: there is nothing to sign in for.
    if (!isCheater_) beginSignIn(false);
    refresh();
}

// The callback captures this, and the login object is shared and can outlive the screen.
void LoadingScreen::onHide() { login_.changed = nullptr; }

// With a bad clock the key quits even while the bar is still filling.
bool LoadingScreen::onBack() {
    // Where the only way is out, the back key takes it; otherwise it waits for the bar.
    if (isCheater_ || login_.state() == LoginCompliance::State::Blocked) app_.requestQuit();
    return true;
}

float LoadingScreen::fill() const { return imgFilled_->fillAmount(); }

bool LoadingScreen::enterShown() const { return enterBtn_->visible(); }

Routine LoadingScreen::barRoutine() {
    double elapsed = 0;
    while (elapsed < total_) {
        imgFilled_->setFillAmount(fillAt(elapsed, total_));
        // Advances by the time each frame took, so the duration does not depend on the frame rate.
        elapsed += co_await nextFrame();
    }
    // The loop ends without drawing the final value, so the full bar is set here.
    imgFilled_->setFillAmount(1);
    barDone_ = true;
    refresh();
}

Routine LoadingScreen::answerTimeout(int attempt) {
    // The service answers between frames; while it is awaited the loop wakes
    // often enough to hand its answer over, and gives up after the timeout.
    constexpr double kStep = 0.1;
    using State = LoginCompliance::State;
    for (double waited = 0; waited < LoginCompliance::kAnswerTimeout; waited += kStep) {
        // Each watch belongs to one attempt: it ends quietly when a newer attempt has begun or
        // this one has been answered, so an old watch cannot time out a new sign-in.
        if (login_.attempt() != attempt || (login_.state() != State::SigningIn && login_.state() != State::Checking))
            co_return;
        co_await waitReal(kStep);
    }
    // The state is not checked again after the last wait, so the attempt number goes along to say
    // which one ran out.
    login_.answerTimedOut(attempt);
}

void LoadingScreen::beginSignIn(bool otherAccount) {
    if (!login_.gated()) return;
    if (otherAccount) login_.switchAccount();
    else login_.startTapLogin();
    // The number is read after the start call, so that the watch is tied to the attempt just
    // begun.
    run(answerTimeout(login_.attempt()));
}

// Can be called at any time and any number of times, since it keeps no state of its own. For
// example, a blocked sign-in shows nothing new while the bar runs; once it is done, the reason
// appears on the plate with the switch and quit buttons.
void LoadingScreen::refresh() {
    using State = LoginCompliance::State;
    const State state = login_.state();
    // A bad clock overrides the sign-in, so none of its messages or buttons appear then.
    const bool gated = login_.gated() && !isCheater_;
    const bool closed = gated && (state == State::Blocked || state == State::NeedsLogin);

    std::string line;
    if (gated && state == State::SigningIn) line = "正在登录……";
    else if (gated && state == State::Checking) line = "正在进行实名认证……";
    txtLoginState_->setText(line);
    txtCheaterTip_->setVisible(isCheater_);
    // Both tips fill the same plate, so their conditions exclude each other.
    txtLoginTip_->setVisible(!isCheater_ && closed);
    txtLoginTip_->setText(closed ? login_.reason() : "");

    imgLoadProgress_->setVisible(!barDone_);
    txtLoading_->setVisible(!barDone_);
    txtGameVersion_->setVisible(barDone_);
    tipPlate_->setVisible(barDone_ && (isCheater_ || closed));
    enterBtn_->label().setText(isCheater_ ? "关闭" : "进入游戏");
    // Once the player has entered, a late refresh cannot bring a button back.
    const bool ready = barDone_ && !entered_;
    enterBtn_->setVisible(ready && (isCheater_ || login_.enterAllowed()));
    reloginBtn_->setVisible(ready && gated && state == State::NeedsLogin);
    switchBtn_->setVisible(ready && gated && state == State::Blocked);
    quitBtn_->setVisible(ready && gated && state == State::Blocked);
}

void LoadingScreen::onEnter() {
    if (entered_) return;
    if (isCheater_) {
        // Nothing was loaded, so nothing is saved.
        app_.requestQuit();
        return;
    }
    // Asked again at the press, because the sign-in state may have changed since the button was
    // shown.
    if (!login_.enterAllowed()) return;
    entered_ = true;
    tipPlate_->setVisible(false);
    enterBtn_->setVisible(false);
    // Cleared before closing, so a late answer from the sign-in no longer refreshes this screen.
    login_.changed = nullptr;
    close();
    // Zero leads to the story, any other value straight to the main game. ways_ is read after
    // close(), so the screen has to outlast that call.
    if (RunData::instance().playerData.enteredMainGame != 0) ways_.enterMainGame();
    else ways_.showGameStory();
}

}  // namespace lingka::ui
