// The video action every realm popup shares: the realm's refusal (its daily
// limit, a level that cannot be given) is shown before any video; otherwise a
// ready video is played, else "广告未就绪，请稍后再试". onWatched runs once, on
// the main thread, only for a video watched to the end; a failed or aborted
// one changes nothing and shows nothing.
#pragma once

#include <functional>
#include <string>

namespace lingka::ui {

// refusal: the warning to show instead of a video, "" when the action may go ahead.
void playRealmVideo(const std::string& refusal, std::function<void()> onWatched);

}  // namespace lingka::ui
