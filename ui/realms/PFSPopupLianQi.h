// The LianQi popup: the gains gathered so far (ten attribute rows), the
// ordinary draw paid in spirit stones (eight a day) and the video draw from
// the better tiers (five a day). Each outcome is revealed in the dark box.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/Tables.h"
#include "ui/PopupFrame.h"
#include "ui/realms/RevealText.h"

namespace lingka::engine {
class App;
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PFSPopupLianQi final : public PopupFrame {
public:
    explicit PFSPopupLianQi(engine::App& app);

    // Opened from the realm card ccId in board slot cpIdx.
    void setLianQiData(int ccId, int cpIdx);
    void zNormalLottery();
    void zADLottery();
    void updateNormalLQCost();
    void updateADLQTimes();
    void updateAttrs();
    bool revealing() const { return reveal_->running(); }

    // The text of attribute row attrIdx (0 to 9) of the LianQi record; "" for any other index.
    static std::string attrText(int attrIdx);

private:
    // A draw that went ahead: the sound, the reveal, the HUD.
    void showDraw(const std::string& desc);

    engine::Text* txtResult_ = nullptr;
    engine::Text* txtNormalCost_ = nullptr;
    engine::Text* txtADTimes_ = nullptr;
    engine::Button* normalBtn_ = nullptr;
    engine::Button* adBtn_ = nullptr;
    std::array<engine::Text*, 10> attrItems_{};
    std::unique_ptr<RevealText> reveal_;
    std::optional<std::string> lqResult_;  // the last outcome's text; none before the first draw
    int cntCCId_ = 0;
    int cntCPIdx_ = 0;
};

}  // namespace lingka::ui
