// The sign-in and age-compliance service: the calls the start screen makes,
// and the stand-in that desktop builds and tests use in its place. A phone
// build binds the platform's own service behind the same interface.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lingka::platform {

struct LoginAccount {
    std::string unionId;
    std::string json;  // the account as the service describes it, for the log
};

// What the service is started with. The client id and token are build
// settings, handed over unchanged and never written anywhere.
struct LoginOptions {
    std::string clientId;
    std::string clientToken;
    bool enableLog = false;
    std::string region = "CN";
    std::string preferredLanguage = "zh_Hans";
    // The compliance part.
    bool showSwitchAccount = true;
    bool useAgeRange = false;
};

struct LoginResult {
    enum class Status { SignedIn, Cancelled, Failed };
    Status status = Status::Failed;
    std::string error;  // why it failed, when it did
};

class LoginSdk {
public:
    using AccountFn = std::function<void(std::optional<LoginAccount>)>;
    using LoginFn = std::function<void(LoginResult)>;
    using ComplianceFn = std::function<void(int code, const std::string& message)>;

    virtual ~LoginSdk() = default;
    // Synchronous.
    virtual void init(const LoginOptions& options) = 0;
    virtual void registerComplianceCallback(ComplianceFn fn) = 0;
    // The answers come later, on the main thread, from poll().
    virtual void currentAccount(AccountFn done) = 0;
    virtual void loginWithScopes(const std::vector<std::string>& scopes, LoginFn done) = 0;
    virtual void logout() = 0;
    // Its result comes through the compliance callback.
    virtual void startCompliance(const std::string& unionId) = 0;
    // Hands over the answers that are due. The loop calls it every frame.
    virtual void poll(double nowSeconds) = 0;
};

// Unless told otherwise the stand-in is an adult's account that is already
// signed in: every question is answered a moment later, and the compliance
// check says 500 well within the loading bar. It keeps the calls it was given
// (without the client id and token) so a test can see them.
class FakeLoginSdk final : public LoginSdk {
public:
    static constexpr double kAnswerDelay = 0.2;      // the current account
    static constexpr double kLoginDelay = 0.8;       // the sign-in dialog
    static constexpr double kComplianceDelay = 0.6;  // after the check starts

    // The outcomes a test or a script (`login OUTCOME`) can set:
    //   signed-in, signed-out             whether an account is signed in now
    //   ok, cancelled, failed, no-answer  how the next sign-in dialog ends
    //   CODE, CODE@SECONDS                the next compliance check's result and
    //                                     its delay (queued before the check starts)
    //   no-result                         the next compliance check never answers
    //   send-CODE                         a compliance result sent now, unasked
    static bool isOutcome(std::string_view outcome);
    // False, and nothing changes, for a text that is none of them.
    bool queueOutcome(std::string_view outcome);
    // A compliance result arriving now, as the service may send one at any time.
    void sendCompliance(int code);

    void init(const LoginOptions& options) override;
    void registerComplianceCallback(ComplianceFn fn) override;
    void currentAccount(AccountFn done) override;
    void loginWithScopes(const std::vector<std::string>& scopes, LoginFn done) override;
    void logout() override;
    void startCompliance(const std::string& unionId) override;
    void poll(double nowSeconds) override;

    const std::vector<std::string>& calls() const { return calls_; }
    bool signedIn() const { return signedIn_; }
    const std::optional<LoginOptions>& options() const { return options_; }
    static LoginAccount account();

private:
    struct Pending {
        double due;
        std::function<void()> deliver;
    };
    struct Compliance {
        std::optional<int> code;  // none: never answers
        double delay = kComplianceDelay;
    };
    void later(double delay, std::function<void()> deliver);

    std::vector<std::string> calls_;
    std::optional<LoginOptions> options_;
    ComplianceFn compliance_;
    std::vector<Pending> pending_;
    double now_ = 0;
    bool signedIn_ = true;
    std::deque<std::optional<LoginResult::Status>> logins_;  // empty: ok; none: never answers
    std::deque<Compliance> checks_;  // empty: 500
};

}  // namespace lingka::platform
