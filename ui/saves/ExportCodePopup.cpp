/*
 * Turns the live save into a transfer code once, in the constructor, and lays out everything from
 * it: the QR code or a notice in its place, the summary, and the text of the code. code_ does not
 * change afterwards, so a later copy gives the same code even if the game has moved on.
 */
#include "ui/saves/ExportCodePopup.h"

#include "core/EventManager.h"
#include "core/Services.h"
#include "core/saves/SaveTransfer.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/saves/QrCodeView.h"
#include "ui/saves/SaveTexts.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr Vec2 kSize{960, 1720};
constexpr float kBodyW = kSize.x - 112;
constexpr float kQrSide = 720;
// A code longer than this is shown by its beginning: the clipboard holds it whole.
constexpr std::size_t kShownChars = 840;

Text& centred(Node& parent, std::string text, const Rect& r, int size, Color colour, std::string name) {
    return savetext::addLine(parent, std::move(text), r, size, colour, HAlign::Center, std::move(name));
}
}  // namespace

ExportCodePopup::ExportCodePopup(App& app) : FramedPopup("ExportCodePopup", "导出存档", kSize), app_(app) {
    Node& body = frame().body();
    const std::int64_t now = services().clock->now();
    // One record and one time serve both the code and the summary, so the summary describes
    // exactly the save inside the code.
    const PlayerRecord record = liveRecordAsSaved();
    code_ = makeTransferCode(record, now);
    logInfo("存档码已生成: " + std::to_string(code_.size()) + " 字");

    if (auto modules = qrModulesOf(code_)) {
        // Whole pixels a module on the phone's 1080-wide screen, so every module is as wide as the next.
        const float module = std::floor(kQrSide / static_cast<float>(modules->width + 8));
        // The 8 extra modules are the blank margin of four on each side that the QR standard asks
        // for. A width of 57 gives floor(720 / 65) = 11 pixels a module and a side of 715. The
        // width has to be read before the modules are moved into the view below.
        const float side = module * static_cast<float>(modules->width + 8);
        auto& qr = body.add<QrCodeView>(std::move(*modules));
        qr.setRect({(kBodyW - side) / 2, (kQrSide - side) / 2, side, side});
        hasQr_ = true;
    } else {
        auto& box = body.add<Image>(theme::img::inputBox, "noQrBox");
        box.setSlices(theme::inputSlices);
        // The notice takes the same 720 square as the QR code, so everything below keeps its place
        // in both cases.
        box.setRect({(kBodyW - kQrSide) / 2, 0, kQrSide, kQrSide});
        auto& why = centred(box, "存档太大，放不进二维码。\n请把存档码复制后发送到另一台设备。", {40, 0, kQrSide - 80, kQrSide},
                            theme::fontBody, theme::textBody, "noQrCode");
        why.setWrap(true);
    }
    centred(body, savetext::summaryLine(summaryOf(record, now)), {0, kQrSide + 20, kBodyW, 60}, theme::fontSmall,
            theme::textTitle, "codeSummary");
    copied_ = &centred(body, "", {0, kQrSide + 84, kBodyW, 60}, theme::fontSmall, theme::textGreen, "copied");

    auto& box = body.add<Image>(theme::img::inputBox, "codeBox");
    box.setSlices(theme::inputSlices);
    box.setRect({0, kQrSide + 160, kBodyW, 520});
    // A shorter code comes out of substr whole. One of 2000 shows its first 840 characters, then
    // the total of 2000.
    std::string shown = code_.substr(0, kShownChars);
    if (code_.size() > kShownChars) shown += "……（共 " + std::to_string(code_.size()) + " 字）";
    auto& text = box.add<Text>(shown, 24, "codeText");
    text.fillParent(24, 16, 24, 16);
    // The code must appear character for character, so none of it may be read as markup.
    text.setMarkup(false);
    text.setWrap(true);
    text.setAlign(HAlign::Left, VAlign::Top);
    text.setColor(theme::ink);
    text.setShrinkToFit(18);

    addButton("复制", true, [this] { onCopy(); });
    addButton("关闭", false, [this] { close(); });
    // Comes last, because onCopy writes its result into copied_ and needs the finished code_.
    onCopy();
}

// Copies the whole code_, not the shortened text on screen. A platform without a clipboard is
// reported just like a failed copy.
void ExportCodePopup::onCopy() {
    platform::Clipboard* clipboard = app_.platform().clipboard.get();
    const bool copied = clipboard && clipboard->setText(code_);
    copied_->setText(copied ? "存档码已复制到剪贴板" : "无法复制到剪贴板，请点“复制”再试一次");
    copied_->setColor(copied ? theme::textGreen : theme::cinnabar);
    if (copied) logInfo("存档码已复制到剪贴板");
}

}  // namespace lingka::ui
