// The engine's showcase until the game screens replace it: rich Chinese
// text, a button, a slider, a scroll view, a text field, a tweened notice
// and a popup on the back key. It keeps a player record of its own so that
// the driver's `dump` and `expect field` have something real to read.
#pragma once

#include "core/PlayerGameData.h"
#include "engine/Screen.h"

namespace lingka::engine {
class App;
class Text;
class Slider;
class TextInput;
}  // namespace lingka::engine

namespace lingka::ui {

class DemoScreen final : public engine::Screen {
public:
    explicit DemoScreen(engine::App& app);
    void onShow() override;
    bool onBack() override;
    std::optional<nlohmann::ordered_json> record() const override { return toJson(record_); }

private:
    void cultivate();
    void showToday();
    engine::Routine repeatWhileHeld();
    void showNotice(const std::string& text);
    engine::App& app_;
    PlayerGameData record_;
    int taps_ = 0;
    engine::Text* counter_ = nullptr;
    engine::Text* volumeLabel_ = nullptr;
    engine::Text* notice_ = nullptr;
    engine::Text* today_ = nullptr;
    bool held_ = false;
    engine::RoutineHandle holdRoutine_;
    engine::Text* codeResult_ = nullptr;
    engine::TextInput* codeInput_ = nullptr;
    engine::RoutineHandle noticeRoutine_;
};

}  // namespace lingka::ui
