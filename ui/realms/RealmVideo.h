// The video action every realm popup shares: the realm's refusal (its daily
// limit, a level that cannot be given) is shown before any video; otherwise a
// ready video is played, else "广告未就绪，请稍后再试". onWatched runs once, on
// the main thread, only for a video watched to the end; a failed or aborted
// one changes nothing and shows nothing.
#pragma once

#include <functional>
#include <string>

#include "core/RunData.h"

namespace lingka::engine {
class Node;
}

namespace lingka::ui {

// refusal: the realm's answer before any video; a refused one is shown instead.
void playRealmVideo(const Outcome& refusal, std::function<void()> onWatched);

// A realm level given by a video (DaoJi, JinDan): after the clip the rule
// grants it or says why not; a grant moves the attributes (the HUD and the
// player screen follow) and refresh redraws the popup if it is still open.
void playRealmLevelVideo(engine::Node& popup, const Outcome& refusal, std::function<RealmOutcome()> reward,
                         std::function<void(engine::Node&)> refresh);

}  // namespace lingka::ui
