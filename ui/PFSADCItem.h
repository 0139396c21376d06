// One video-count reward: "累积N次", the reward in its frame, its name and
// count, and either the stamp (claimed), "领取" (reached) or the progress.
// A tap opens the reward's detail panel (popupRewardDesc 1).
#pragma once

#include "core/Tables.h"
#include "engine/Button.h"

namespace lingka::engine {
class App;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;

class PFSADCItem final : public engine::Button {
public:
    static constexpr engine::Vec2 rowSize{848, 150};

    PFSADCItem(engine::App& app, int adcIdx);
    void setADCountRewardData(const ADCountReward& row, int record, int watched);
    void zGetReward();

    int adcIdx() const { return adcIdx_; }
    int getStat() const { return getStat_; }

private:
    int adcIdx_;
    int getStat_ = 0;
    ItemIcon* icon_;
    engine::Text* txtTimes_;
    engine::Text* txtName_;
    engine::Text* txtNumber_;
    engine::Text* txtState_;
    engine::Image* goGot_;
};

}  // namespace lingka::ui
