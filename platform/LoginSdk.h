// The sign-in and age-compliance service. Its own issue builds out the real
// binding; here are the calls the start screen makes and a fake that does nothing.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lingka::platform {

struct LoginAccount {
    std::string unionId;
    std::string json;  // the account as the SDK describes it, for the log
};

class LoginSdk {
public:
    using AccountFn = std::function<void(std::optional<LoginAccount>)>;
    using ComplianceFn = std::function<void(int code, const std::string& message)>;

    virtual ~LoginSdk() = default;
    virtual void init(const std::string& clientId, const std::string& clientToken) = 0;
    virtual void registerComplianceCallback(ComplianceFn fn) = 0;
    // Answers later, on the main thread.
    virtual void currentAccount(AccountFn done) = 0;
    virtual void loginWithScopes(const std::vector<std::string>& scopes, AccountFn done) = 0;
    virtual void logout() = 0;
    virtual void startCompliance(const std::string& unionId) = 0;
};

// Never answers. The driver's `login OUTCOME` queues outcomes here; the
// sign-in issue decides what each one makes the fake answer.
class FakeLoginSdk final : public LoginSdk {
public:
    void init(const std::string&, const std::string&) override { initialised_ = true; }
    void registerComplianceCallback(ComplianceFn fn) override { compliance_ = std::move(fn); }
    void currentAccount(AccountFn) override {}
    void loginWithScopes(const std::vector<std::string>&, AccountFn) override {}
    void logout() override {}
    void startCompliance(const std::string&) override {}

    bool initialised() const { return initialised_; }
    void queueOutcome(std::string outcome) { outcomes_.push_back(std::move(outcome)); }
    std::optional<std::string> takeOutcome();

private:
    bool initialised_ = false;
    ComplianceFn compliance_;
    std::deque<std::string> outcomes_;
};

}  // namespace lingka::platform
