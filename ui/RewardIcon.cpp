/*
 * Nests an icon image in a frame image and returns both pointers; show then only swaps their
 * paths, so one pair of nodes can serve one card after another.
 */
#include "ui/RewardIcon.h"

#include "core/RunData.h"
#include "engine/Image.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

RewardIcon addRewardIcon(Node& parent, const Rect& r) {
    RewardIcon out;
    out.frame = &parent.add<Image>(theme::img::itemFramePlain, "rewardFrame");
    out.frame->setRect(r);
    // The margin follows the width on all four sides: a 100 x 100 frame gets 14 units and an icon
    // of 72 x 72.
    const float inset = r.w * 0.14f;
    out.icon = &out.frame->add<Image>("", "rewardIcon");
    out.icon->setRect({inset, inset, r.w - 2 * inset, r.h - 2 * inset});
    out.icon->setPreserveAspect(true);
    return out;
}

void RewardIcon::show(Assets& assets, int ccId) {
    const CommonCard* card = RunData::getCommonCardById(ccId);
    frame->setPath(card ? theme::itemFrame(card->cardType) : theme::img::itemFramePlain);
    const std::string path = card ? cardlayout::iconPath(assets, *card) : std::string();
    icon->setPath(path);
    // Set on each call, so an icon hidden for an unknown id comes back with the next card that has
    // one.
    icon->setVisible(!path.empty());
}

}  // namespace lingka::ui
