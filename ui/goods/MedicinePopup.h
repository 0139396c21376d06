// The pill popup, for pills and for alchemy materials: what one does, how
// many to use or sell (a count held down steps on by itself), and the tip
// that rises with what the use gave.
#pragma once

#include "ui/goods/GoodsPopup.h"

namespace lingka::engine {
class Image;
}

namespace lingka::ui {

class RepeatButton;

class MedicinePopup final : public GoodsPopup {
public:
    MedicinePopup(engine::App& app, int ccId);

    void onUse();
    void onSell();
    // One step of the chooser; false at its end.
    bool stepCount(int delta);
    int chosen() const { return chosen_; }
    int held() const { return held_; }
    const engine::Text& tipText() const { return *tipText_; }

private:
    int heldNow() const;
    void refreshCounter();
    void refreshLimit();
    void showTip(const std::string& text);

    const int ccId_;
    const bool isPill_;
    bool usable_ = true;
    int chosen_ = 1;
    int held_ = 0;
    engine::Text* txtCounter_ = nullptr;
    engine::Text* txtUsed_ = nullptr;
    RepeatButton* btnMinus_ = nullptr;
    RepeatButton* btnPlus_ = nullptr;
    engine::Image* tip_ = nullptr;
    engine::Text* tipText_ = nullptr;
    engine::RoutineHandle tipRise_;
};

}  // namespace lingka::ui
