#include "engine/harness/Driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/harness/GameHooks.h"

namespace lingka::engine {

using Kind = ScriptCommand::Kind;

Driver::Driver(App& app, GameHooks& hooks, std::filesystem::path outDir)
    : app_(app), hooks_(hooks), outDir_(std::move(outDir)) {}

int Driver::run(const Script& script) {
    // The first frame shows the first screen.
    app_.step();
    for (const ScriptCommand& c : script.commands) {
        std::string failure = exec(c);
        if (failure.empty() && script.checkRecord) {
            const auto breaks = hooks_.recordBreaks(app_);
            if (!breaks.empty()) failure = "the record broke its invariants:";
            for (const auto& b : breaks) failure += "\n    " + b;
        }
        if (!failure.empty()) {
            std::cerr << "line " << c.line << ": " << c.source << "\n  " << failure << std::endl;
            return 1;
        }
        if (stop_ || app_.quitRequested()) break;
    }
    return 0;
}

std::filesystem::path Driver::outputPath(const std::string& name) const {
    const std::filesystem::path p(name);
    return p.is_absolute() ? p : outDir_ / p;
}

void Driver::tapAt(Vec2 p) {
    app_.ui().pointerDown(p, app_.scheduler().now(TimeKind::Real));
    app_.step();
    app_.ui().pointerUp(p, app_.scheduler().now(TimeKind::Real));
    app_.step();
}

void Driver::dragBetween(Vec2 a, Vec2 b, double seconds) {
    UiRoot& ui = app_.ui();
    ui.pointerDown(a, app_.scheduler().now(TimeKind::Real));
    app_.step();
    const long steps = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        ui.pointerMove(a + (b - a) * t, app_.scheduler().now(TimeKind::Real));
        app_.step();
    }
    ui.pointerUp(b, app_.scheduler().now(TimeKind::Real));
    app_.step();
}

std::string Driver::dragToSlot(Vec2 from, int target) {
    UiRoot& ui = app_.ui();
    auto now = [&] { return app_.scheduler().now(TimeKind::Real); };
    Vec2 at = from;
    auto moveTo = [&](Vec2 b, double seconds) {
        const long steps = std::max(1L, std::lround(seconds / kFrameSeconds));
        const Vec2 a = at;
        for (long i = 1; i <= steps; ++i) {
            at = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
            ui.pointerMove(at, now());
            app_.step();
        }
    };
    // Well inside the board, clear of the edges where a held card scrolls it.
    auto inView = [](const GameHooks::SlotView& v) {
        const float c = v.slot.center().x;
        return c - v.viewport.x >= v.slot.w && v.viewport.right() - c >= v.slot.w;
    };
    ui.pointerDown(at, now());
    app_.step();
    auto view = hooks_.slotView(app_, target);
    if (!view) return "the board has no slot " + std::to_string(target);
    // A slot in full view is dropped on at once; one off the screen is scrolled to first.
    auto whole = [](const GameHooks::SlotView& v) {
        return v.slot.x >= v.viewport.x && v.slot.right() <= v.viewport.right();
    };
    const bool scrolled = !whole(*view);
    if (scrolled) {
        // Held near the edge on the target's side, the board scrolls it into view.
        const bool right = view->slot.center().x > view->viewport.center().x;
        const Vec2 edge{right ? view->viewport.right() - 12 : view->viewport.x + 12, at.y};
        moveTo(edge, 0.3);
        // Until it is well inside, or the board stops (at its end) with the slot in full view.
        int still = 0;
        for (int frame = 0; frame < 60 * 60 && view && !inView(*view) && still < 10; ++frame) {
            const float before = view->slot.x;
            ui.pointerMove(at, now());
            app_.step();
            view = hooks_.slotView(app_, target);
            still = view && view->slot.x == before ? still + 1 : 0;
        }
        if (!view || !(inView(*view) || whole(*view))) {
            ui.pointerUp(at, now());
            app_.step();
            return "slot " + std::to_string(target) + " did not scroll into view";
        }
    }
    moveTo(view->slot.center(), 0.3);
    // After a scroll, measured again: the board may have moved on while the card left the edge.
    for (int i = 0; scrolled && i < 3; ++i) {
        view = hooks_.slotView(app_, target);
        if (!view) break;
        moveTo(view->slot.center(), kFrameSeconds);
    }
    ui.pointerUp(at, now());
    app_.step();
    return {};
}

std::string Driver::sawTexts() const {
    std::string s = "visible texts:";
    if (app_.visibleTexts().empty()) return s + " none";
    for (const auto& t : app_.visibleTexts()) s += "\n    " + t;
    return s;
}

namespace {
bool fieldEquals(const nlohmann::ordered_json& field, const std::string& expected) {
    if (field.is_string()) {
        // Plain words need no quotes: `expect field /playerName 道友`.
        if (field.get<std::string>() == expected) return true;
    }
    const nlohmann::ordered_json want = nlohmann::ordered_json::parse(expected, nullptr, false);
    if (want.is_discarded()) return false;
    if (field.is_number() && want.is_number()) return std::abs(field.get<double>() - want.get<double>()) < 1e-6;
    return field == want;
}
}  // namespace

std::string Driver::exec(const ScriptCommand& c) {
    const auto& n = c.numbers;
    UiRoot& ui = app_.ui();
    switch (c.kind) {
        case Kind::Wait: app_.runFor(n[0]); return {};
        case Kind::ClockAdd:
        case Kind::ClockSet: {
            ManualClock* clock = app_.manualClock();
            if (!clock) return "the wall clock can only be moved in a headless run";
            const auto v = static_cast<std::int64_t>(std::llround(n[0]));
            if (c.kind == Kind::ClockAdd) clock->advance(v);
            else clock->set(v);
            return {};
        }
        case Kind::Tap: tapAt({static_cast<float>(n[0]), static_cast<float>(n[1])}); return {};
        case Kind::Hold: {
            const Vec2 p{static_cast<float>(n[0]), static_cast<float>(n[1])};
            ui.pointerDown(p, app_.scheduler().now(TimeKind::Real));
            app_.runFor(n[2]);
            ui.pointerUp(p, app_.scheduler().now(TimeKind::Real));
            app_.step();
            return {};
        }
        case Kind::Drag:
            dragBetween({static_cast<float>(n[0]), static_cast<float>(n[1])}, {static_cast<float>(n[2]), static_cast<float>(n[3])},
                        n[4]);
            return {};
        case Kind::TapSlot: {
            auto r = hooks_.revealSlot(app_, static_cast<int>(n[0]));
            if (!r.centre) return r.error;
            app_.step();
            tapAt(*r.centre);
            return {};
        }
        case Kind::DragSlot: {
            auto from = hooks_.revealSlot(app_, static_cast<int>(n[0]));
            if (!from.centre) return from.error;
            const int target = static_cast<int>(n[1]);
            auto to = hooks_.slotView(app_, target);
            if (!to) return "the board has no slot " + std::to_string(target);
            app_.step();
            return dragToSlot(*from.centre, target);
        }
        case Kind::TapButton: {
            app_.drawIfDirty();
            // The topmost enabled button with that label whose centre a tap reaches.
            auto screens = ui.screens();
            for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
                Screen& s = **it;
                if (s.closing() || !s.visible()) continue;
                std::vector<Button*> buttons;
                std::vector<Node*> stack{&s};
                while (!stack.empty()) {
                    Node* node = stack.back();
                    stack.pop_back();
                    if (!node->visible() || node->doomed()) continue;
                    if (auto* b = dynamic_cast<Button*>(node); b && b->enabled() && b->label().plain() == c.text)
                        buttons.push_back(b);
                    for (const auto& ch : node->children()) stack.push_back(ch.get());
                }
                for (Button* b : buttons) {
                    const Vec2 centre = b->worldRect().center();
                    const auto hits = ui.hitsAt(centre);
                    if (!hits.empty() && hits.front() == b) {
                        tapAt(centre);
                        return {};
                    }
                }
                if (s.modal()) break;
            }
            return "no visible, enabled button labelled '" + c.text + "' that a tap reaches";
        }
        case Kind::Type:
            if (!ui.focused()) return "no text field has the focus";
            ui.textInput(c.text);
            app_.step();
            return {};
        case Kind::KeyBack: app_.backKey(); app_.step(); return {};
        case Kind::Background: app_.enterBackground(); app_.step(); return {};
        case Kind::Foreground: app_.enterForeground(); app_.step(); return {};
        case Kind::Quit:
            hooks_.exitGame(app_);
            app_.requestQuit();
            stop_ = true;
            return {};
        case Kind::Kill:
            // As a crash would: nothing more runs, no destructor saves anything.
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(0);
        case Kind::Screenshot: {
            std::string error;
            if (!app_.screenshot(outputPath(c.text), error)) return error;
            return {};
        }
        case Kind::Dump: {
            auto record = hooks_.playerRecord(app_);
            if (!record) return "no player record on this screen";
            const auto path = outputPath(c.text);
            std::error_code ec;
            if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
            std::ofstream out(path);
            out << record->dump(2) << '\n';
            if (!out) return "cannot write " + path.string();
            return {};
        }
        case Kind::ExpectText:
        case Kind::ExpectNoText: {
            app_.drawIfDirty();
            bool found = false;
            for (const auto& t : app_.visibleTexts())
                if (t.find(c.text) != std::string::npos) found = true;
            if (found == (c.kind == Kind::ExpectText)) return {};
            return (found ? "the text is visible; " : "no such text; ") + sawTexts();
        }
        case Kind::ExpectWarning: {
            for (auto& w : ui.takeWarnings()) warnings_.push_back(std::move(w));
            auto shown = std::move(warnings_);
            warnings_.clear();
            for (const auto& w : shown)
                if (w.find(c.text) != std::string::npos) return {};
            std::string saw = "warnings shown since the last check:";
            if (shown.empty()) saw += " none";
            for (const auto& w : shown) saw += "\n    " + w;
            return saw;
        }
        case Kind::ExpectLog: {
            const auto& lines = app_.capturedLog().lines();
            const std::size_t from = std::min(logSeen_, lines.size());
            logSeen_ = lines.size();
            for (std::size_t i = from; i < lines.size(); ++i)
                if (lines[i].text.find(c.text) != std::string::npos) return {};
            std::string saw = "log lines since the last check:";
            if (from == lines.size()) saw += " none";
            for (std::size_t i = from; i < lines.size(); ++i) saw += "\n    " + lines[i].text;
            return saw;
        }
        case Kind::ExpectField: {
            auto record = hooks_.playerRecord(app_);
            if (!record) return "no player record on this screen";
            nlohmann::ordered_json::json_pointer ptr;
            try {
                ptr = nlohmann::ordered_json::json_pointer(c.text);
            } catch (const nlohmann::json::exception& e) {
                return std::string("not a JSON pointer: ") + e.what();
            }
            if (!record->contains(ptr)) return "the record has no field " + c.text;
            const nlohmann::ordered_json& field = record->at(ptr);
            if (fieldEquals(field, c.value)) return {};
            return "the field is " + field.dump();
        }
        case Kind::Draws:
            for (double v : c.numbers) app_.random().push(static_cast<int>(v));
            return {};
        case Kind::ExpectDraws: {
            const std::size_t left = app_.random().pending();
            if (left == static_cast<std::size_t>(c.numbers[0])) return {};
            return std::to_string(left) + " queued draws not yet taken";
        }
        case Kind::Ads:
            if (!app_.platform().adsFake) return "the rewarded-video service is not the fake";
            app_.platform().adsFake->queueOutcome(c.text);
            return {};
        case Kind::Login:
            if (!app_.platform().loginFake) return "the login service is not the fake";
            if (!app_.platform().loginFake->queueOutcome(c.text)) return "not a sign-in outcome: " + c.text;
            return {};
        case Kind::Clipboard: {
            platform::FakeClipboard* clipboard = app_.platform().clipboardFake;
            if (!clipboard) return "the clipboard is not the stand-in";
            if (c.text == "set") {
                clipboard->setText(c.value);
            } else if (c.text == "load") {
                std::ifstream in(outputPath(c.value), std::ios::binary);
                if (!in) return "cannot read " + outputPath(c.value).string();
                std::ostringstream text;
                text << in.rdbuf();
                clipboard->setText(text.str());
            } else {
                std::ofstream out(outputPath(c.value), std::ios::binary);
                out << clipboard->text().value_or("");
                if (!out) return "cannot write " + outputPath(c.value).string();
            }
            app_.step();
            return {};
        }
        case Kind::ExpectClipboard: {
            platform::FakeClipboard* clipboard = app_.platform().clipboardFake;
            if (!clipboard) return "the clipboard is not the stand-in";
            const std::string held = clipboard->text().value_or("");
            if (held.find(c.text) != std::string::npos) return {};
            return "the clipboard holds " + std::to_string(held.size()) + " bytes: " + held.substr(0, 200);
        }
        case Kind::Gm: {
            std::optional<long long> amount;
            if (!n.empty()) amount = static_cast<long long>(n[0]);
            if (auto error = hooks_.gm(app_, c.text, amount)) return *error;
            app_.step();
            return {};
        }
    }
    return "unknown command";
}

}  // namespace lingka::engine
