// Runtime permissions of the device (asked for at start-up on Android).
#pragma once

#include <functional>
#include <set>
#include <vector>

namespace lingka::platform {

enum class Permission { Storage, PhoneState, NetworkState, WifiState };

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool granted(Permission p) const = 0;
    // Asks for the missing ones; `done` gets whether all are granted afterwards.
    virtual void request(const std::vector<Permission>& wanted, std::function<void(bool allGranted)> done) = 0;
};

// A desktop has nothing to ask: everything is granted.
class DesktopPermissions final : public Permissions {
public:
    bool granted(Permission) const override { return true; }
    void request(const std::vector<Permission>&, std::function<void(bool)> done) override {
        if (done) done(true);
    }
};

// Grants what a test says and remembers what was asked.
class FakePermissions final : public Permissions {
public:
    bool granted(Permission p) const override { return granted_.count(p) > 0; }
    void request(const std::vector<Permission>& wanted, std::function<void(bool)> done) override;
    void grant(Permission p) { granted_.insert(p); }
    bool grantOnRequest = true;
    int requests = 0;

private:
    std::set<Permission> granted_;
};

}  // namespace lingka::platform
