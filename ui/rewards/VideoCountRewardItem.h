// One video-count reward: "累积N次", the reward in its frame, its name and
// count, and either the stamp (claimed), "领取" (reached) or the progress.
// A tap opens the reward's detail panel (showRewardDetail 1).
#pragma once

#include "core/data/Tables.h"
#include "engine/Button.h"

namespace lingka::engine {
class App;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;

class VideoCountRewardItem final : public engine::Button {
public:
    static constexpr engine::Vec2 rowSize{848, 150};

    VideoCountRewardItem(engine::App& app, int rewardIdx);
    void setRewardData(const VideoCountReward& row, int record, int watched);
    void onShowDetail();

    int rewardIdx() const { return rewardIdx_; }
    int claimed() const { return claimed_; }

private:
    int rewardIdx_;
    int claimed_ = 0;
    ItemIcon* icon_;
    engine::Text* txtTimes_;
    engine::Text* txtName_;
    engine::Text* txtNumber_;
    engine::Text* txtState_;
    engine::Image* goGot_;
};

}  // namespace lingka::ui
