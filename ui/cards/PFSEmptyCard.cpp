/*
 * Builds an empty slot card, where one flag picks both its node name and the picture that fills
 * the face.
 */
#include "ui/cards/PFSEmptyCard.h"

#include "engine/Image.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

PFSEmptyCard::PFSEmptyCard(CardsPool& pool, bool placeholder)
    : PFSCardObj(pool, placeholder ? "tmpCard" : "emptyCard", true), isPlaceholder(placeholder) {
    auto& look = add<engine::Image>(placeholder ? theme::img::cardPlaceholder : theme::img::cardEmpty, "look");
    look.setRect(cardlayout::face);
}

}  // namespace lingka::ui
