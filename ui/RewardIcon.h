// The framed icon of a catalogue card that the reward rows of the video
// shop, the sign-in calendar, the count rewards and the gift codes share:
// the small frame of its card type with the card's icon inside.
#pragma once

#include "engine/Geometry.h"

namespace lingka::engine {
class Assets;
class Image;
class Node;
}  // namespace lingka::engine

namespace lingka::ui {

struct RewardIcon {
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    // Shows catalogue card ccId; an unknown card keeps the plain frame and no icon.
    void show(engine::Assets& assets, int ccId);
};

// Adds the frame (and the icon inside it) to parent at r.
RewardIcon addRewardIcon(engine::Node& parent, const engine::Rect& r);

}  // namespace lingka::ui
