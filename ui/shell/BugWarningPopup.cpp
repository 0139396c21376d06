/*
 * Shows a fixed message in a framed popup whose single button closes it.
 */
#include "ui/shell/BugWarningPopup.h"

namespace lingka::ui {

BugWarningPopup::BugWarningPopup() : FramedPopup("BugWarningPopup", "数据异常", {820, 560}) {
    addMessage("检测到修炼数据有异，请重新启动游戏。\n若仍有异常，请联系我们。");
    addButton("知道了", true, [this] { close(); });
}

}  // namespace lingka::ui
