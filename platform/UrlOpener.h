// Opens a web address in the system browser (the store's review page).
#pragma once

#include <string>
#include <vector>

namespace lingka::platform {

// Only plain http(s) addresses without spaces or control characters.
bool isOpenableUrl(const std::string& url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is refused or no browser could be started.
    virtual bool open(const std::string& url) = 0;
};

// Hands the address to SDL, which starts the browser without a shell.
class SystemUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

// Remembers what it was asked to open.
class FakeUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> opened;
};

}  // namespace lingka::platform
