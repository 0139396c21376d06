// The platform services the game uses besides core's services(): the two
// SDKs, permissions, the browser and the clipboard. Desktop and headless builds get the
// fakes for the SDKs; the typed fake pointers let the driver script them.
#pragma once

#include <memory>

#include "platform/Clipboard.h"
#include "platform/LoginSdk.h"
#include "platform/Permissions.h"
#include "platform/RewardedVideoSdk.h"
#include "platform/UrlOpener.h"

namespace lingka::platform {

struct PlatformServices {
    std::unique_ptr<LoginSdk> login;
    std::unique_ptr<RewardedVideoSdk> ads;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Clipboard> clipboard;
    // Set when the service above is the fake; null otherwise.
    FakeLoginSdk* loginFake = nullptr;
    FakeRewardedVideoSdk* adsFake = nullptr;
    FakeUrlOpener* urlsFake = nullptr;
    FakeClipboard* clipboardFake = nullptr;
};

// What a desktop build has: fake SDKs, no permissions to ask, the real browser and clipboard.
PlatformServices makeDesktopPlatform();
// Everything faked: nothing leaves the process.
PlatformServices makeFakePlatform();

}  // namespace lingka::platform
