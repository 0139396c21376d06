// One day of the sign-in calendar: "第N天", the reward in its frame, its
// count, and the stamp once claimed; a day that can be claimed now has a
// jade border.
// A tap opens the reward's detail panel (showRewardDetail 0).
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

class SignInDayItem final : public engine::Button {
public:
    static constexpr engine::Vec2 tileSize{156, 240};

    SignInDayItem(engine::App& app, int dayIdx);
    // The day row and its record (1 claimed, else 0); open: claimable now.
    void setSignRewardData(const SignReward& row, int record, bool open);
    void showState(int record, bool open);
    void onShowDetail();

    int dayIdx() const { return dayIdx_; }
    int claimed() const { return claimed_; }

private:
    int dayIdx_;
    int claimed_ = 0;
    bool claimable_ = false;
    ItemIcon* icon_;
    engine::Text* txtDay_;
    engine::Text* txtNumber_;
    engine::Image* goSigned_;
};

}  // namespace lingka::ui
