/*
 * Builds the parts of a fly card once, then swaps their contents for the next goods, so that a
 * pooled card can be reused without new nodes. Position, scale and visibility are left to the
 * owner.
 */
#include "ui/board/FlyingCard.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

FlyingCard::FlyingCard() : Node("FlyingCard") {
    auto& glowBack = add<engine::Image>(theme::img::glowSoft, "glow");
    // Reaches 40 units past the 202 × 252 view on all four sides, so it is 282 × 332 in all.
    glowBack.setRect({-40, -40, viewSize.x + 80, viewSize.y + 80});
    glowBack.setColor(theme::goldLight);
    glowBack.setOpacity(0.7f);
    tablet_ = &add<engine::Image>("", "tablet");
    tablet_->setRect(face);
    icon_ = &add<engine::Image>("", "icon");
    icon_->setRect(onFace(iconWell));
    icon_->setPreserveAspect(true);
    name_ = &add<engine::Text>("", titleFont, "name");
    name_->setRect(onFace(titleBand));
    name_->setColor(theme::textOnDark);
    count_ = &add<engine::Text>("", countFont, "count");
    count_->setRect(onFace(countBand));
    count_->setColor(theme::textBody);
    for (engine::Text* t : {name_, count_}) {
        t->setAlign(engine::HAlign::Center, engine::VAlign::Middle);
        t->setWrap(false);
        t->setMarkup(false);
    }
}

void FlyingCard::setGoods(const std::string& tablet, const std::string& icon, const std::string& name, int num) {
    tablet_->setPath(tablet);
    icon_->setPath(icon);
    // Goods without an icon show the bare tablet.
    icon_->setVisible(!icon.empty());
    // Fitted to 142 - 4 = 138 units, which leaves a margin in the band.
    setFittedText(*name_, name, titleFont, titleBand.w - 4);
    count_->setText("数量:" + std::to_string(num));
}

}  // namespace lingka::ui
