/*
 * Splits a marked-up text into timed steps and plays them into a text node with a coroutine. start
 * replaces a reveal in progress, and reveal brackets its work with setBusy, which switches the
 * action buttons and the host's close button together. The steps hold byte offsets, so each
 * visible state is a prefix cut straight from the markup.
 */
#include "ui/realms/RevealText.h"

#include "core/EventManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace lingka::ui {

using namespace engine;

int utf16Length(std::string_view text) {
    int units = 0;
    // decodeUtf8 moves i past the code point it reads, so the loop has no increment of its own.
    for (std::size_t i = 0; i < text.size();) units += decodeUtf8(text, i) > 0xFFFF ? 2 : 1;
    return units;
}

std::vector<RevealStep> revealSteps(std::string_view markup) {
    std::vector<RevealStep> steps;
    std::size_t shown = 0;
    bool inTag = false;
    for (std::size_t i = 0; i < markup.size();) {
        const char32_t cp = decodeUtf8(markup, i);
        if (cp == U'<') {
            inTag = true;  // shown whole once its ">" comes
        } else if (inTag) {
            if (cp == U'>') {
                inTag = false;
                shown = i;
            }
        } else {
            shown = i;
        }
        // Tag characters add steps too, so they take time without showing. A three-character ASCII
        // tag followed by one letter gives shown values of 0, 0, 3 and 4.
        steps.push_back({shown, cp > 0xFFFF ? 2 : 1});
    }
    return steps;
}

RevealText::RevealText(Scheduler& scheduler, Text& result, std::vector<ActionButton> buttons, std::string busyLabel)
    : scheduler_(scheduler),
      result_(result),
      buttons_(std::move(buttons)),
      busyLabel_(std::move(busyLabel)) {}

RevealText::~RevealText() {
    // A popup taken away mid-reveal must not leave the host without its close button.
    if (running_) EventManager::instance().callToggleCloseButton(true);
}

void RevealText::start(std::string markup, std::function<void()> onDone) {
    // Without this, two reveals could write to the same text in turn.
    routines_.cancelAll();
    routines_.add(scheduler_.start(reveal(std::move(markup), std::move(onDone))));
}

void RevealText::setBusy(bool busy) {
    running_ = busy;
    for (const ActionButton& b : buttons_) {
        if (!b.button) continue;
        b.button->setEnabled(!busy);
        b.button->label().setText(busy ? busyLabel_ : b.label);
    }
    EventManager::instance().callToggleCloseButton(!busy);
}

// The arguments are taken by value because the coroutine still uses them after start has returned.
Routine RevealText::reveal(std::string markup, std::function<void()> onDone) {
    setBusy(true);
    result_.setText("");
    const std::vector<RevealStep> steps = revealSteps(markup);
    const int total = utf16Length(markup);
    // An empty text has no length to divide by, so it skips straight to the end.
    if (total > 0) {
        // Eight one-unit characters get 0.5 seconds each. Each appears at the start of its slice,
        // so the first shows at 0 and the last at 3.5 seconds.
        const double delay = revealDuration / total;
        double elapsed = 0;
        std::size_t next = 0;
        int unitsBefore = 0;
        std::size_t shown = 0;
        // npos equals no prefix length, so the first pass always sets the text.
        std::size_t lastShown = std::string::npos;
        while (true) {
            // Every code point whose moment has come, shown at that moment.
            while (next < steps.size() && unitsBefore * delay <= elapsed + 1e-9) {
                // A long frame can make several steps due; they are all taken here and the text is
                // set once afterwards.
                unitsBefore += steps[next].units;
                shown = steps[next].shownBytes;
                ++next;
            }
            if (shown != lastShown) result_.setText(markup.substr(0, lastShown = shown));
            if (elapsed + 1e-9 >= revealDuration) break;
            elapsed += co_await nextFrame();
        }
    }
    // The whole text at the end, even a "<" that never closed.
    result_.setText(markup);
    // The buttons are released before onDone runs, so the callback finds running() false.
    setBusy(false);
    if (onDone) onDone();
}

}  // namespace lingka::ui
