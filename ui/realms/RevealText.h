// The outcome of a realm action, revealed character by character over four
// seconds (LianQi, HuaShen, LianXu, HeTi). While it runs the popup's action
// buttons carry the busy label and take no tap, and the popup host's close
// button (and with it the back key) is switched off.
//
// The text is walked by code point, never cutting a Chinese character; a
// colour tag appears whole when its ">" comes, so the visible text is always
// a prefix of the markup that ends on a character or a whole tag. Each code
// point takes the duration divided by the text's length in UTF-16 units
// (tag characters included), times its own units.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class Button;
class Scheduler;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

// The length of a UTF-8 text in UTF-16 units (a code point above U+FFFF counts two).
int utf16Length(std::string_view text);

// One step of a reveal: the code point read, then the visible prefix.
struct RevealStep {
    std::size_t shownBytes;  // the markup's first bytes that are shown after this step
    int units;               // UTF-16 units of the code point read
};
// Every step of revealing `markup`, one per code point.
std::vector<RevealStep> revealSteps(std::string_view markup);

class RevealText {
public:
    static constexpr double revealDuration = 4;  // seconds of game time

    // One action button and its label when it is not busy.
    struct ActionButton {
        engine::Button* button;
        std::string label;
    };

    RevealText(engine::Scheduler& scheduler, engine::Text& result, std::vector<ActionButton> buttons,
               std::string busyLabel);
    ~RevealText();
    RevealText(const RevealText&) = delete;
    RevealText& operator=(const RevealText&) = delete;

    // Reveals markup into the result text; onDone runs once it is all shown.
    void start(std::string markup, std::function<void()> onDone = {});
    bool running() const { return running_; }

private:
    engine::Routine reveal(std::string markup, std::function<void()> onDone);
    void setBusy(bool busy);

    engine::Scheduler& scheduler_;
    engine::Text& result_;
    std::vector<ActionButton> buttons_;
    std::string busyLabel_;
    bool running_ = false;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
