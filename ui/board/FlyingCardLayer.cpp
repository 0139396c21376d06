/*
 * Shows goods flying to their stack with a fixed set of cards made up front. launch takes a card
 * from spare_, fills and shows it, and starts fly, which hides the card and puts it back at its
 * end. So a card missing from spare_ counts as in flight, and launch refuses when none is left.
 */
#include "ui/board/FlyingCardLayer.h"

#include <algorithm>

#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Easing.h"
#include "ui/kit/Theme.h"
#include "ui/board/FlyingCard.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using engine::Vec2;

FlyingCardLayer::FlyingCardLayer(engine::App& app) : Node("flyCardContainer"), app_(app) {
    for (int i = 0; i < poolSize; ++i) {
        auto& card = add<FlyingCard>();
        cardlayout::placeCentred(card, {0, 0, cardlayout::viewSize.x, cardlayout::viewSize.y});
        card.setVisible(false);
        all_.push_back(&card);
        spare_.push_back(&card);
    }
}

int FlyingCardLayer::cardsInFlight() const { return poolSize - static_cast<int>(spare_.size()); }

bool FlyingCardLayer::launch(int ccId, int num, const engine::Rect& ecRT, const engine::Rect& targetRT,
                                      float cardScale) {
    if (spare_.empty()) return false;
    FlyingCard& card = *spare_.back();
    spare_.pop_back();

    // Defaults for an id the catalogue does not know. A known card without an icon image of its
    // own keeps the currency icon too.
    std::string tablet = theme::cardFrame(0);
    std::string icon = "Textures/Icons/currency";
    std::string name;
    if (const CommonCard* goods = RunData::getCommonCardById(ccId)) {
        tablet = theme::cardFrame(goods->cardType);
        const std::string own = cardlayout::iconPath(app_.assets(), *goods);
        if (!own.empty()) icon = own;
        name = goods->name;
    }
    card.setGoods(tablet, icon, name, num);
    card.setSiblingIndex(children().size() - 1);
    // Set before fly starts, because fly reads it as the size to shrink from; the last flight left
    // it at 0.
    card.setScale(cardScale);
    card.setOpacity(1);
    card.setVisible(true);
    // Both centres are turned into this layer's coordinates now, so the path stays fixed if the
    // board scrolls during the flight.
    routines_.add(app_.scheduler().start(fly(card, toLocal(ecRT.center()), toLocal(targetRT.center()))));
    return true;
}

engine::Routine FlyingCardLayer::fly(FlyingCard& card, Vec2 s, Vec2 e) {
    // Screen y grows downwards: rising is towards smaller y.
    const Vec2 riseFrom{s.x, s.y - FlyingCard::riseOffset};
    // From a source centre at y 500 the card starts at 460 and rises to 340.
    const Vec2 riseTo{s.x, s.y - FlyingCard::riseOffset - FlyingCard::floatHeight};
    const float scale = card.scale();
    card.setPos(riseFrom);
    co_await engine::tween(engine::TimeKind::Game, FlyingCard::floatDuration, engine::Ease::OutCubic,
                           [&card, riseFrom, riseTo](float t) { card.setPos(riseFrom + (riseTo - riseFrom) * t); });
    co_await engine::tween(engine::TimeKind::Game, FlyingCard::flyDuration, engine::Ease::InQuad,
                           [&card, riseTo, e, scale](float t) {
                               card.setPos(riseTo + (e - riseTo) * t);
                               // It shrinks into the stack as it lands.
                               card.setScale(scale * (1 - 0.35f * t));
                           });
    card.setPos(e);
    card.setScale(0);
    card.setOpacity(0);
    card.setVisible(false);
    // Last, so that launch cannot hand the card out while this flight still moves it.
    spare_.push_back(&card);
}

}  // namespace lingka::ui
