/*
 * Builds a framed popup with a soft glow, one message and one closing button; the message starts
 * empty, so setOfflineContent has to fill it.
 */
#include "ui/shell/OfflineReportPopup.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

OfflineReportPopup::OfflineReportPopup() : FramedPopup("OfflineReportPopup", "离线收益", {860, 640}) {
    auto& glow = frame().body().add<Image>(theme::img::glowSoft, "glow");
    glow.setRect({254, 0, 240, 240});
    glow.setColor(theme::goldLight);
    glow.setOpacity(0.6f);
    // Kept as a pointer because setOfflineContent rewrites this same text, so a second report
    // replaces the first.
    content_ = &addMessage("");
    content_->setFontSize(theme::fontBody + 2);
    addButton("收下", true, [this] { close(); });
}

void OfflineReportPopup::setOfflineContent(const OfflineReport& report) { content_->setText(report.text); }

}  // namespace lingka::ui
