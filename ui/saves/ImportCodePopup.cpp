/*
 * Takes a transfer code, typed or pasted, and turns it into a save candidate that SavePreviewPopup
 * shows. Nothing is replaced here: replace_ is only handed on to the preview. The field is the one
 * source of the code, since pasting only fills it, and the button and the submit key both end in
 * onRead.
 */
#include "ui/saves/ImportCodePopup.h"

#include "core/EventManager.h"
#include "core/saves/SaveTransfer.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "ui/kit/Theme.h"
#include "ui/saves/SavePreviewPopup.h"
#include "ui/saves/SaveTexts.h"
#include "ui/shell/AudioManager.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr Vec2 kSize{960, 1000};
constexpr float kBodyW = kSize.x - 112;

Text& note(Node& parent, std::string text, const Rect& r, Color colour, std::string name) {
    auto& t = savetext::addLine(parent, std::move(text), r, theme::fontSmall, colour, HAlign::Center, std::move(name));
    t.setWrap(true);
    return t;
}
}  // namespace

ImportCodePopup::ImportCodePopup(App& app, ReplaceSave replace)
    : FramedPopup("ImportCodePopup", "导入存档", kSize), app_(app), replace_(std::move(replace)) {
    Node& body = frame().body();
    note(body, "粘贴或输入另一台设备“导出存档”得到的存档码。", {0, 0, kBodyW, 100}, theme::textBody, "importHint");
    auto& box = body.add<Image>(theme::img::inputBox, "inputBox");
    box.setSlices(theme::inputSlices);
    box.setRect({0, 120, kBodyW, 110});
    input_ = &body.add<TextInput>("点此输入存档码", theme::fontBody, "codeInput");
    input_->setRect({0, 120, kBodyW, 110});
    // The field lies exactly over the image box drawn above, so its own box, border and focus
    // colours are made fully transparent.
    input_->boxColor = Color{0, 0, 0, 0};
    input_->borderColor = Color{0, 0, 0, 0};
    input_->focusColor = Color{0, 0, 0, 0};
    // One more than a code may have: a longer one is refused as too long, never cut to fit.
    input_->maxLength = kMaxTransferCodeLength + 1;
    input_->onChanged = [this](const std::string&) { showLength(); };
    input_->onSubmit = [this](const std::string&) { onRead(); };
    length_ = &note(body, "", {0, 240, kBodyW, 60}, theme::inkSoft, "codeLength");

    auto& paste = body.add<Button>("从剪贴板粘贴", theme::fontButton, "pasteButton");
    theme::styleSecondary(paste);
    paste.setRect({(kBodyW - 420) / 2, 320, 420, 112});
    onClickWithSound(paste, [this] { onPaste(); });
    note(body, "读取后先看预览，确认后才导入；当前存档会先备份，导入后也能撤销。", {0, 460, kBodyW, 120}, theme::inkSoft,
         "importNote");

    addButton("读取存档码", true, [this] { onRead(); });
    addButton("取消", false, [this] { close(); });
    // Needs input_ and length_, so it runs once both exist.
    showLength();
}

void ImportCodePopup::showLength() {
    const std::size_t n = input_->value().size();
    length_->setText(n == 0 ? "" : "已输入 " + std::to_string(n) + " 字");
}

void ImportCodePopup::onPaste() {
    platform::Clipboard* clipboard = app_.platform().clipboard.get();
    // No clipboard, no text and empty text all end in the same message, and the field keeps what
    // it had.
    const auto text = clipboard ? clipboard->text() : std::nullopt;
    if (!text || text->empty()) {
        EventManager::instance().callShowWarningPopup("剪贴板里没有文字", true);
        return;
    }
    // Far too long to be a code: said at once, the field left as it was.
    if (text->size() > 2 * kMaxTransferCodeLength) {
        EventManager::instance().callShowWarningPopup(std::string(codeRefusalText(CodeRefusal::tooLong)), true);
        return;
    }
    input_->setValue(*text);
    // Takes the focus off the field, as the code is now in place.
    uiRoot().setFocus(nullptr);
}

void ImportCodePopup::onRead() {
    SaveCandidate candidate = candidateFromCode(input_->value());
    // A candidate that is not done must carry a refusal, which is read here without a test. The
    // field is left alone, so the player can correct the code.
    if (!candidate.done) {
        EventManager::instance().callShowWarningPopup(*candidate.refusal(), true);
        return;
    }
    uiRoot().setFocus(nullptr);
    // The candidate is moved, so it must not be used after this line. replace_ is passed without a
    // move, because this popup does not close here and may read another code later.
    uiRoot().push<SavePreviewPopup>(replace_, std::move(candidate), SavePreviewPopup::From::code);
}

}  // namespace lingka::ui
