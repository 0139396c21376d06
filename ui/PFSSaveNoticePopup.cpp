/*
 * Shows the given message in the warning colour, with a single button that closes the popup.
 */
#include "ui/PFSSaveNoticePopup.h"

#include "engine/Text.h"
#include "ui/Theme.h"

namespace lingka::ui {

PFSSaveNoticePopup::PFSSaveNoticePopup(std::string message)
    : FramedPopup("PFSSaveNoticePopup", "存档读取失败", {860, 640}) {
    addMessage(std::move(message)).setColor(theme::cinnabar);
    addButton("知道了", true, [this] { close(); });
}

}  // namespace lingka::ui
