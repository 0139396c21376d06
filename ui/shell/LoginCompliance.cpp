/*
 * Takes the player from the current account, or from the login dialog if there is none, to the
 * compliance check, and turns the results into a state with a reason text. A start passes through
 * SigningIn and Checking; the verdict comes later through the registered callback and ends in
 * Allowed, Blocked or NeedsLogin. Answers are asynchronous, so the lambdas carry a weak pointer,
 * and those of a sign-in an attempt number too, instead of a bare this.
 */
#include "ui/shell/LoginCompliance.h"

#include <lingka/BuildSettings.h>

#include "core/Services.h"

namespace lingka::ui {

using platform::LoginAccount;
using platform::LoginResult;

// releaseMode_ is true only with a non-null sdk, so the methods that test it use sdk_ without a
// null check of their own.
LoginCompliance::LoginCompliance(platform::LoginSdk* sdk, bool releaseMode) : sdk_(sdk), releaseMode_(releaseMode && sdk) {}

void LoginCompliance::init() {
    if (!releaseMode_ || initialised_) return;
    initialised_ = true;
    platform::LoginOptions options;
    options.clientId = build::kLoginClientId;
    options.clientToken = build::kLoginClientToken;
    sdk_->init(options);
    std::weak_ptr<LoginCompliance*> weak = self_;
    sdk_->registerComplianceCallback([weak](int code, const std::string& message) {
        if (auto self = weak.lock()) (*self)->ComplianceCallback(code, message);
    });
    logInfo("TapSDK初始化成功");
}

// State and reason are both stored before changed runs, so a listener reads the new pair. Leaving
// the reason out clears the old one.
void LoginCompliance::setState(State s, std::string reason) {
    state_ = s;
    reason_ = std::move(reason);
    if (changed) changed();
}

void LoginCompliance::startTapLogin() {
    if (!releaseMode_) return;
    init();
    // Raised before setState, so a listener asking for attempt() gets the new number. If attempt 1
    // still waits when 2 begins, its live() compares 2 with 1 and returns null.
    const int attempt = ++attempt_;
    setState(State::SigningIn);
    std::weak_ptr<LoginCompliance*> weak = self_;
    // Every answer names its attempt: one that comes after a newer attempt began is dropped.
    auto live = [weak, attempt]() -> LoginCompliance* {
        auto self = weak.lock();
        return self && (*self)->attempt_ == attempt ? *self : nullptr;
    };
    sdk_->currentAccount([live](std::optional<LoginAccount> account) {
        LoginCompliance* self = live();
        if (!self) return;
        if (account) {
            logInfo("当前已登录，可以进入游戏!");
            // Signed in already is no way round the age check.
            self->checkAccount(*account);
            return;
        }
        logInfo("当前未登录");
        self->sdk_->loginWithScopes({"public_profile"}, [live](LoginResult result) {
            LoginCompliance* self = live();
            if (!self) return;
            if (result.status != LoginResult::Status::SignedIn) {
                const bool cancelled = result.status == LoginResult::Status::Cancelled;
                logInfo(cancelled ? "登录取消" : "登录失败");
                self->setState(State::NeedsLogin, cancelled ? "登录已取消，请重新登录" : "登录失败，请重新登录");
                return;
            }
            self->sdk_->currentAccount([live](std::optional<LoginAccount> account) {
                LoginCompliance* self = live();
                if (!self) return;
                if (!account) {
                    logWarning("登录后没有当前账号");
                    self->setState(State::NeedsLogin, "登录失败，请重新登录");
                    return;
                }
                self->checkAccount(*account);
                logInfo("登录成功，当前用户信息:" + account->json);
            });
        });
    });
}

void LoginCompliance::checkAccount(const LoginAccount& account) {
    // Set before the call: a result delivered from inside startCompliance would otherwise be
    // overwritten by Checking.
    setState(State::Checking);
    sdk_->startCompliance(account.unionId);
}

void LoginCompliance::answerTimedOut(int attempt) {
    // A timer of attempt 1 does nothing once attempt 2 runs, nor after the state has left
    // SigningIn and Checking, so it cannot take back an Allowed.
    if (attempt != attempt_ || (state_ != State::SigningIn && state_ != State::Checking)) return;
    logWarning("登录或实名认证没有回应");
    setState(State::NeedsLogin, "登录没有回应，请重新登录");
}

void LoginCompliance::switchAccount() {
    if (!releaseMode_) return;
    // Signing out comes first; with the old account still current, startTapLogin would check it
    // again instead of opening the dialog.
    sdk_->logout();
    startTapLogin();
}

std::string LoginCompliance::blockedText(int code) {
    switch (code) {
        case 1000: return "已退出防沉迷认证，暂时无法进入游戏";
        case 1030: return "当前时段无法进行游戏";
        case 1050: return "今日可玩时长已用完";
        case 1100: return "因年龄限制无法进入游戏";
        case 1200: return "数据请求失败，请检查网络连接";
        default: return "暂时无法进入游戏";
    }
}

void LoginCompliance::ComplianceCallback(int code, const std::string& message) {
    logInfo("合规认证回调: Code=" + std::to_string(code) + ", Message=" + message);
    switch (code) {
        case 500:
            logInfo("玩家未受到限制，正常进入游戏");
            setState(State::Allowed);
            break;
        case 1000: logInfo("退出防沉迷认证，返回登录页"); setState(State::Blocked, blockedText(code)); break;
        case 1001:
            logInfo("用户点击切换账号，返回登录页");
            setState(State::NeedsLogin, "请重新登录");
            break;
        case 1030: logInfo("用户当前时间无法进行游戏，只能退出或切换账号"); setState(State::Blocked, blockedText(code)); break;
        case 1050: logInfo("用户无可玩时长，只能退出或切换账号"); setState(State::Blocked, blockedText(code)); break;
        case 1100: logInfo("用户因年龄限制无法进入游戏"); setState(State::Blocked, blockedText(code)); break;
        case 1200: logInfo("数据请求失败，检查网络连接和应用配置"); setState(State::Blocked, blockedText(code)); break;
        case 9002:
            sdk_->logout();
            logInfo("用户关闭实名窗口，可重新开始认证");
            setState(State::NeedsLogin, "实名认证未完成，请重新登录");
            break;
        // An unknown code changes no state: a running check stays in Checking, where
        // answerTimedOut can still end it.
        default: logWarning("未知的合规认证代码: " + std::to_string(code)); break;
    }
}

}  // namespace lingka::ui
