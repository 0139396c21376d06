// "导出存档": the current save as a transfer code, copied to the clipboard
// at once and shown, with its QR code when it fits in one.
#pragma once

#include <string>

#include "ui/kit/FramedPopup.h"

namespace lingka::engine {
class App;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ExportCodePopup final : public FramedPopup {
public:
    explicit ExportCodePopup(engine::App& app);

    const std::string& code() const { return code_; }
    bool hasQrCode() const { return hasQr_; }
    // "复制": the code to the clipboard again, said whether it worked.
    void onCopy();

private:
    engine::App& app_;
    std::string code_;
    bool hasQr_ = false;
    engine::Text* copied_ = nullptr;
};

}  // namespace lingka::ui
