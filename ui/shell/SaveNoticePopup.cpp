/*
 * Shows the caller's message in the theme's cinnabar colour, with one button that closes the
 * popup.
 */
#include "ui/shell/SaveNoticePopup.h"

#include "engine/Text.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

SaveNoticePopup::SaveNoticePopup(std::string message)
    : FramedPopup("SaveNoticePopup", "存档读取失败", {860, 640}) {
    addMessage(std::move(message)).setColor(theme::cinnabar);
    addButton("知道了", true, [this] { close(); });
}

}  // namespace lingka::ui
