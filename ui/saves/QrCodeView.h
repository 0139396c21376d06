// A QR code drawn as dark modules on a white square with its quiet zone, so a
// second phone's camera can take a transfer code. Made with libqrencode.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace lingka::ui {

// The modules of a QR code: width x width, row by row, true for dark.
struct QrModules {
    int width = 0;
    std::vector<bool> dark;
};

// The code of `text` at the lowest error correction; nothing when it does not fit in any QR version.
std::optional<QrModules> qrModulesOf(const std::string& text);

class QrCodeView final : public engine::Node {
public:
    explicit QrCodeView(QrModules modules, std::string name = "qrCode");
    const QrModules& modules() const { return modules_; }
    void draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) override;

private:
    QrModules modules_;
};

}  // namespace lingka::ui
