// What the four realms that reveal their outcomes share (LianQi, HuaShen,
// LianXu, HeTi): under the realm's own rows, the dark outcome box, the
// ordinary and the video button with their count lines and a hint, the
// reveal that keeps them inert while it runs, and the video action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/RunData.h"
#include "ui/kit/PopupFrame.h"
#include "ui/realms/RevealText.h"

namespace lingka::engine {
class App;
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class RevealRealmPopup : public PopupFrame {
public:
    struct Look {
        std::string title;
        engine::Vec2 size;
        std::string name;
        std::string normalLabel;  // the ordinary button
        std::string videoLabel;      // the video button
        std::string busyLabel;
        std::string placeholder;  // the outcome box before the first outcome
        std::string hint;
        float outcomeTop;  // body y of the outcome box; the buttons follow below it
    };

    bool revealing() const { return reveal_->running(); }
    virtual void onNormalDraw() = 0;
    virtual void onVideoDraw() = 0;

protected:
    RevealRealmPopup(engine::App& app, const Look& look);

    // A granted outcome: the realm sound, the HUD and the labels at once, the
    // reveal, then the rows (so the gains are not told before the text).
    void showOutcome(const std::string& text);
    // The video action: refused first, else a video; once watched the reward
    // rule runs (also when this popup has gone) and its outcome is shown here.
    void playVideo(const Outcome& refusal, std::function<RealmOutcome()> reward);
    // The price and count lines, and the realm's rows, as the record is now.
    virtual void refreshLabels() = 0;
    virtual void refreshRows() = 0;

    engine::Text* txtResult_ = nullptr;
    engine::Text* txtNormalCost_ = nullptr;
    engine::Text* txtVideoTimes_ = nullptr;
    engine::Button* normalBtn_ = nullptr;
    engine::Button* videoBtn_ = nullptr;

private:
    std::unique_ptr<RevealText> reveal_;
};

}  // namespace lingka::ui
