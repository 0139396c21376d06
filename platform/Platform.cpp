/*
 * Builds the set of services for a desktop or a fully faked run and implements some of their
 * shared parts. Both sets start from the same sign-in and video fakes, then each factory adds its
 * own permissions, links and clipboard. The real and the fake link opener share one address check,
 * so both refuse the same addresses.
 */
#include "platform/Platform.h"

#include <SDL.h>

#include <algorithm>

namespace lingka::platform {

namespace {
std::optional<std::string> takeOldest(std::deque<std::string>& outcomes) {
    if (outcomes.empty()) return std::nullopt;
    std::string o = std::move(outcomes.front());
    outcomes.pop_front();
    return o;
}
}  // namespace

std::optional<std::string> FakeRewardedVideoSdk::takeOutcome() { return takeOldest(outcomes_); }

void FakePermissions::request(const std::vector<Permission>& wanted, std::function<void(bool)> done) {
    ++requests;
    if (grantOnRequest)
        for (Permission p : wanted) granted_.insert(p);
    // An empty list counts as all granted; with grantOnRequest off, only earlier grants count.
    const bool all = std::all_of(wanted.begin(), wanted.end(), [&](Permission p) { return granted(p); });
    if (done) done(all);
}

bool isOpenableUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where plain char is signed, a UTF-8 byte such as 0xE4 would be negative and pass for a
        // control character without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

bool SystemUrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

bool FakeUrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    opened.push_back(url);
    return true;
}

namespace {
PlatformServices withFakeSdks() {
    PlatformServices p;
    auto login = std::make_unique<FakeLoginSdk>();
    auto ads = std::make_unique<FakeRewardedVideoSdk>();
    // Taken before the moves below empty the local owners; the pointer stays valid while the
    // moved-to member keeps the fake.
    p.loginFake = login.get();
    p.adsFake = ads.get();
    p.login = std::move(login);
    p.ads = std::move(ads);
    return p;
}
}  // namespace

PlatformServices makeDesktopPlatform() {
    PlatformServices p = withFakeSdks();
    p.permissions = std::make_unique<DesktopPermissions>();
    p.urls = std::make_unique<SystemUrlOpener>();
    p.clipboard = std::make_unique<SdlClipboard>();
    return p;
}

PlatformServices makeFakePlatform() {
    PlatformServices p = withFakeSdks();
    auto perms = std::make_unique<FakePermissions>();
    for (Permission x : {Permission::Storage, Permission::PhoneState, Permission::NetworkState, Permission::WifiState})
        perms->grant(x);
    p.permissions = std::move(perms);
    auto urls = std::make_unique<FakeUrlOpener>();
    p.urlsFake = urls.get();
    p.urls = std::move(urls);
    auto clipboard = std::make_unique<FakeClipboard>();
    p.clipboardFake = clipboard.get();
    p.clipboard = std::move(clipboard);
    return p;
}

}  // namespace lingka::platform
