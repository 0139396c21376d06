/*
 * Draws a greyed card back with one fixed title, and keeps the entry's text for the log line that
 * a tap writes.
 */
#include "ui/cards/InertCard.h"

#include "core/Services.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

InertCard::InertCard(BoardView& pool) : DraggableCard(pool, "inertCard") {
    auto& back = add<engine::Image>(theme::img::cardBack, "back");
    back.setRect(face);
    back.setColor(engine::Color{150, 150, 150, 255});
    auto& title = add<engine::Text>("未知卡牌", titleFont, "title");
    title.setRect(onFace({0, 176, 170, 30}));
    title.setAlign(engine::HAlign::Center, engine::VAlign::Middle);
    title.setColor(theme::textOnDark);
    title.setMarkup(false);
}

// Only stores the text: the face is the same for every entry, so nothing is redrawn.
void InertCard::setInertData(const std::string& entry) { entry_ = entry; }

void InertCard::onTap() { logWarning("无法识别的卡牌，只能移动: " + entry_); }

}  // namespace lingka::ui
