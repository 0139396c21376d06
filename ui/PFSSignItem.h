// One day of the sign-in calendar: "第N天", the reward in its frame, its
// count, and the stamp once claimed; a day that can be claimed now has a
// jade border.
// A tap opens the reward's detail panel (popupRewardDesc 0).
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

class PFSSignItem final : public engine::Button {
public:
    static constexpr engine::Vec2 tileSize{156, 240};

    PFSSignItem(engine::App& app, int srIdx);
    // The day row and its record (1 claimed, else 0); open: claimable now.
    void setSignRewardData(const SignReward& row, int record, bool open);
    void toggleSignStats(int record, bool open);
    void zGetReward();

    int srIdx() const { return srIdx_; }
    int getStat() const { return getStat_; }

private:
    int srIdx_;
    int getStat_ = 0;
    bool claimable_ = false;
    ItemIcon* icon_;
    engine::Text* txtDay_;
    engine::Text* txtNumber_;
    engine::Image* goSigned_;
};

}  // namespace lingka::ui
