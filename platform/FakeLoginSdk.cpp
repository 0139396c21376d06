/*
 * Imitates a login service from scripted outcomes and a clock that moves only through poll().
 * queueOutcome() fills one queue for logins and one for compliance checks; a request takes the
 * front entry, or succeeds when its queue is empty. Answers wait in pending_ until a poll()
 * reaches their time, so none arrives inside the call that asked for it. A "send-" outcome skips
 * the wait and reaches the compliance callback at once.
 */
#include <charconv>
#include <cmath>

#include "platform/LoginSdk.h"

namespace lingka::platform {

namespace {

using Status = LoginResult::Status;

std::optional<Status> loginOutcome(std::string_view o) {
    if (o == "ok") return Status::SignedIn;
    if (o == "cancelled") return Status::Cancelled;
    if (o == "failed") return Status::Failed;
    return std::nullopt;
}

// "1030" or "1030@1.5": a code of one to five digits and a delay in seconds.
bool complianceOutcome(std::string_view o, int& code, double& delay) {
    const std::size_t at = o.find('@');
    const std::string_view digits = o.substr(0, at);
    if (digits.empty() || digits.size() > 5) return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // The whole text must be consumed, so "10a" is refused rather than read as 10.
    if (ec != std::errc{} || end != digits.data() + digits.size()) return false;
    delay = FakeLoginSdk::kComplianceDelay;
    if (at == std::string_view::npos) return true;
    const std::string_view secs = o.substr(at + 1);
    auto [end2, ec2] = std::from_chars(secs.data(), secs.data() + secs.size(), delay);
    // from_chars also reads "inf" and "nan", hence the finite test. "1030@" fails because nothing
    // follows the sign.
    return ec2 == std::errc{} && end2 == secs.data() + secs.size() && std::isfinite(delay) && delay >= 0 &&
           delay <= 3600;
}

// What the service says with each code; the game logs it beside the code.
std::string messageFor(int code) {
    switch (code) {
        case 500: return "login success";
        case 1000: return "exited";
        case 1001: return "switch account";
        case 1030: return "period restrict";
        case 1050: return "duration limit";
        case 1100: return "age limit";
        case 1200: return "network error";
        case 9002: return "real name stop";
        // The parser takes codes that are not listed here; 1234, for one, is sent with this text.
        default: return "unknown";
    }
}

// "send-1030": a result the service sends now, unasked.
std::optional<int> sentNow(std::string_view o) {
    constexpr std::string_view kSend = "send-";
    // A delay is refused because this result goes out immediately.
    if (!o.starts_with(kSend) || o.find('@') != std::string_view::npos) return std::nullopt;
    int code = 0;
    double delay = 0;
    if (!complianceOutcome(o.substr(kSend.size()), code, delay)) return std::nullopt;
    return code;
}

}  // namespace

// Must accept the same words as queueOutcome(), but changes nothing. A word added to one belongs
// in the other.
bool FakeLoginSdk::isOutcome(std::string_view o) {
    int code = 0;
    double delay = 0;
    return sentNow(o) || o == "signed-in" || o == "signed-out" || o == "no-answer" || o == "no-result" || loginOutcome(o) ||
           complianceOutcome(o, code, delay);
}

bool FakeLoginSdk::queueOutcome(std::string_view o) {
    int code = 0;
    double delay = 0;
    if (auto sent = sentNow(o)) sendCompliance(*sent);
    else if (o == "signed-in" || o == "signed-out") signedIn_ = o == "signed-in";
    else if (o == "no-answer") logins_.push_back(std::nullopt);
    else if (auto s = loginOutcome(o)) logins_.push_back(*s);
    else if (o == "no-result") checks_.push_back({std::nullopt, 0});
    else if (complianceOutcome(o, code, delay)) checks_.push_back({code, delay});
    else return false;
    return true;
}

LoginAccount FakeLoginSdk::account() {
    return {"lk-desktop-0001", R"({"unionId":"lk-desktop-0001","openId":"lk-open-0001","name":"桌面道友"})"};
}

// The delay counts from the time given to the last poll(), not from a real clock.
void FakeLoginSdk::later(double delay, std::function<void()> deliver) {
    pending_.push_back({now_ + delay, std::move(deliver)});
}

void FakeLoginSdk::init(const LoginOptions& options) {
    calls_.push_back("init");
    options_ = options;
}

void FakeLoginSdk::registerComplianceCallback(ComplianceFn fn) {
    calls_.push_back("registerComplianceCallback");
    compliance_ = std::move(fn);
}

void FakeLoginSdk::currentAccount(AccountFn done) {
    calls_.push_back("currentAccount");
    // Answered as things are when the answer comes.
    later(kAnswerDelay, [this, done = std::move(done)] { done(signedIn_ ? std::optional(account()) : std::nullopt); });
}

void FakeLoginSdk::loginWithScopes(const std::vector<std::string>& scopes, LoginFn done) {
    // The scopes join the recorded call: scopes a and b give "loginWithScopes a b".
    std::string call = "loginWithScopes";
    for (const auto& s : scopes) call += ' ' + s;
    calls_.push_back(call);
    later(kLoginDelay, [this, done = std::move(done)] {
        std::optional<Status> status = Status::SignedIn;
        // The outcome is taken when the answer falls due, so one queued while the login is waiting
        // still applies to it.
        if (!logins_.empty()) {
            status = logins_.front();
            logins_.pop_front();
        }
        // The "no-answer" entry has been used up by now, and done is never called.
        if (!status) return;  // the dialog never closes
        if (*status == Status::SignedIn) signedIn_ = true;
        done({*status, *status == Status::Failed ? "network unreachable" : ""});
    });
}

void FakeLoginSdk::logout() {
    calls_.push_back("logout");
    // Leaves pending_ alone, so a login already under way can still sign in afterwards.
    signedIn_ = false;
}

void FakeLoginSdk::startCompliance(const std::string& unionId) {
    calls_.push_back("startCompliance " + unionId);
    // Unlike a login, a check takes its outcome when it starts, because the entry also sets the
    // delay. A "no-result" entry is used up and schedules nothing.
    Compliance check{500, kComplianceDelay};
    if (!checks_.empty()) {
        check = checks_.front();
        checks_.pop_front();
    }
    if (check.code) later(check.delay, [this, code = *check.code] { sendCompliance(code); });
}

void FakeLoginSdk::sendCompliance(int code) {
    // The callback is looked up at delivery, so one registered after the check began still gets
    // the result.
    if (compliance_) compliance_(code, messageFor(code));
}

void FakeLoginSdk::poll(double nowSeconds) {
    now_ = nowSeconds;
    // An answer may ask again; what it asks is due later, never in this pass.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The margin absorbs rounding: 0.1 + 0.2 comes out slightly above 0.3 and would otherwise
        // miss a poll at 0.3.
        if (it->due <= now_ + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the loop because an answer may add to pending_, which would upset its iterators.
    // Answers due together go out in the order they were asked for, not by due time.
    for (auto& p : due) p.deliver();
}

}  // namespace lingka::platform
