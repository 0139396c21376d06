// The desktop's stand-in for a rewarded video: a full-screen clip with its
// countdown and a close button, over everything but the warnings. It ends by
// itself when the video manager has its answer; closing it early pays nothing.
#pragma once

#include <functional>

#include "engine/Screen.h"

namespace lingka::engine {
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class VideoStandIn final : public engine::Screen {
public:
    // seconds: the clip's length, for the countdown.
    VideoStandIn(double seconds, std::function<void()> onCloseEarly);
    void onShow() override;
    bool onBack() override;

private:
    engine::Routine countdown();

    double seconds_;
    std::function<void()> onCloseEarly_;
    engine::Text* left_;
    engine::Image* bar_;
    engine::Node* seal_;
};

}  // namespace lingka::ui
