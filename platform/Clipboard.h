// The device clipboard, for the save transfer code: SDL's on desktop and
// Android, a stand-in held in memory for headless runs and tests (the
// driver's `clipboard` commands fill and read it).
#pragma once

#include <optional>
#include <string>

namespace lingka::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the device would not take it.
    virtual bool setText(const std::string& text) = 0;
    // Nothing when the clipboard holds no text.
    virtual std::optional<std::string> text() = 0;
};

class SdlClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override;
    std::optional<std::string> text() override;
};

class FakeClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override {
        held_ = text;
        return true;
    }
    std::optional<std::string> text() override { return held_; }

private:
    std::optional<std::string> held_;
};

}  // namespace lingka::platform
