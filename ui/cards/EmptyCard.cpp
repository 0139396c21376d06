#include "ui/cards/EmptyCard.h"

#include "engine/Image.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

EmptyCard::EmptyCard(BoardView& pool, bool placeholder)
    : CardView(pool, placeholder ? "tmpCard" : "emptyCard", true), isPlaceholder(placeholder) {
    // The carved well is drawn under empty slots only; a card covers its own.
    auto& well = add<engine::Image>(theme::img::slotWell, "well");
    well.setRect({cardlayout::face.x - 8, cardlayout::face.y - 8, 186, 236});
    auto& look = add<engine::Image>(placeholder ? theme::img::cardPlaceholder : theme::img::cardEmpty, "look");
    look.setRect(cardlayout::face);
}

}  // namespace lingka::ui
