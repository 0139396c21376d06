// "导入存档": a code pasted from the clipboard or typed into the field is
// read, and a code that reads opens its preview; a refusal says why and
// changes nothing.
#pragma once

#include "ui/kit/FramedPopup.h"
#include "ui/saves/SavesPopup.h"

namespace lingka::engine {
class App;
class Text;
class TextInput;
}  // namespace lingka::engine

namespace lingka::ui {

class ImportCodePopup final : public FramedPopup {
public:
    ImportCodePopup(engine::App& app, ReplaceSave replace);

    engine::TextInput& codeInput() { return *input_; }
    // "从剪贴板粘贴": the clipboard's text into the field.
    void onPaste();
    // "读取存档码": the preview, or the refusal warned.
    void onRead();

private:
    void showLength();
    engine::App& app_;
    ReplaceSave replace_;
    engine::TextInput* input_ = nullptr;
    engine::Text* length_ = nullptr;
};

}  // namespace lingka::ui
