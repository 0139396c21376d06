/*
 * Offers two answers: the secondary button runs the given callback, the primary one just closes
 * the popup.
 */
#include "ui/shell/ExitPopup.h"

namespace lingka::ui {

ExitPopup::ExitPopup(std::function<void()> onExit) : FramedPopup("ExitPopup", "提示", {820, 560}) {
    addMessage("道友确定要离开灵卡吗？\n修炼进度会先行保存。");
    addButton("离开", false, std::move(onExit));
    addButton("继续修炼", true, [this] { close(); });
}

}  // namespace lingka::ui
