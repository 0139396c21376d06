// A one-line text field (the gift-code entry). A tap gives it the focus, and
// with it the on-screen keyboard; typed text is appended up to maxLength code
// points, line breaks and control characters are dropped, so whatever a
// player types stays a plain short string.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {

class Text;

class TextInput : public Node {
public:
    explicit TextInput(std::string placeholder = {}, int fontSize = 40, std::string name = {});
    const std::string& value() const { return value_; }
    void setValue(std::string v);
    bool focused() const { return focused_; }
    void focus();
    std::size_t maxLength = 32;

    std::function<void(const std::string&)> onChanged;
    std::function<void(const std::string&)> onSubmit;

    Color boxColor = Color::rgb(0xFFF8E8);
    Color borderColor = Color::rgb(0x8A6A44);
    Color textColor = Color::rgb(0x2B1B0E);
    Color placeholderColor = Color::rgb(0x9A8A78);
    // The border while the field has the focus (the caret blinks as well).
    Color focusColor = Color::rgb(0x2B1B0E);

    bool onPointerDown(const PointerEvent&) override { return true; }
    void onClick(const PointerEvent&) override { focus(); }
    bool acceptsText() const override { return true; }
    void onTextInput(std::string_view text) override;
    void onTextBackspace() override;
    void onTextSubmit() override;
    void onFocusChanged(bool focused) override;
    void draw(Canvas& canvas, const Frame& frame, float opacity) override;

private:
    Routine blink();
    void refresh();
    std::string placeholder_;
    std::string value_;
    Text* text_;
    bool focused_ = false;
    bool caretOn_ = false;
    RoutineGroup routines_;
};

}  // namespace lingka::engine
