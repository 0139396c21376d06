// The sign-in and the age-compliance check of a start, beside the loading
// bar. It only talks to the service and keeps where things stand; the start
// screen reads it. In release mode nobody enters before the check answered
// 500: an account already signed in is checked too, a blocking result closes
// the way in whenever it comes, and a sign-in that was cancelled, failed or
// never answered asks for a new one. With releaseMode false no call is made
// and the way in is open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/LoginSdk.h"

namespace lingka::ui {

class LoginCompliance {
public:
    enum class State {
        Idle,       // nothing asked yet
        SigningIn,  // the account or the sign-in dialog is on its way
        Checking,   // the compliance check runs
        Allowed,    // 500: the player may play
        Blocked,    // a result that keeps the player out (1000, 1030, 1050, 1100, 1200)
        NeedsLogin  // cancelled, failed, no answer, switched account or the real-name window closed
    };

    // Seconds without an answer after which a new sign-in is offered.
    static constexpr double kAnswerTimeout = 20;

    LoginCompliance(platform::LoginSdk* sdk, bool releaseMode);
    LoginCompliance(const LoginCompliance&) = delete;
    LoginCompliance& operator=(const LoginCompliance&) = delete;

    // The options from the build settings, the service started and the
    // compliance callback registered ("TapSDK初始化成功"). Once.
    void init();
    // startTapLogin: the current account, or the sign-in dialog, then the check.
    // Again after a cancelled or failed one: a fresh attempt; answers of an
    // older one are dropped.
    void startTapLogin();
    // The registered callback: the service's compliance result.
    void ComplianceCallback(int code, const std::string& message);
    // Nothing came within kAnswerTimeout of the attempt's start.
    void answerTimedOut(int attempt);
    // Signs out and starts a new sign-in (another account).
    void switchAccount();

    bool gated() const { return releaseMode_; }
    // Whether the enter button may show: always without release mode.
    bool enterAllowed() const { return !releaseMode_ || state_ == State::Allowed; }
    State state() const { return state_; }
    int attempt() const { return attempt_; }
    // The last blocking code, or the reason a new sign-in is needed, for the player.
    const std::string& reason() const { return reason_; }
    // Called whenever the state changes.
    std::function<void()> changed;

    // The player-facing text of a blocking compliance code.
    static std::string blockedText(int code);

private:
    void setState(State s, std::string reason = {});
    void checkAccount(const platform::LoginAccount& account);

    platform::LoginSdk* sdk_;
    bool releaseMode_;
    // Answers may come after this object is gone; they find it through here.
    std::shared_ptr<LoginCompliance*> self_ = std::make_shared<LoginCompliance*>(this);
    bool initialised_ = false;
    State state_ = State::Idle;
    int attempt_ = 0;
    std::string reason_;
};

}  // namespace lingka::ui
