/*
 * Draws a catalogue card and carries out what the board model decides for a drop. The set-up of a
 * blueprint or book calls setCommonCard, which looks the card up and clears the band, and then
 * writes the band's text; commonCardId has to be set before that. dropOn asks resolveDrop what a
 * drop means and ends in a swap, a put-away, a feed or the way home.
 */
#include "ui/cards/CatalogueCard.h"

#include <cmath>
#include <numbers>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;
using engine::HAlign;
using engine::VAlign;

namespace {
// 1.5 s with a period of 0.5 s gives three swells of up to 4 font units.
constexpr double pulseSeconds = 1.5;
constexpr double pulsePeriod = 0.5;
constexpr float pulseSwell = 4;
// Cards of a tier below this show no glow or badge: the common ones stay plain.
constexpr int firstGlowingTier = 2;
}  // namespace

CatalogueCard::CatalogueCard(BoardView& pool, int type, bool stacking, std::string name)
    : DraggableCard(pool, std::move(name)), typeValue(type), isMaterialCard(stacking) {
    glow_ = &add<engine::Image>("", "glow");
    glow_->setRect(glow);
    glow_->setVisible(false);
    // Frames are counted from 1 here: type 50003 takes frame 4.
    tablet_ = &add<engine::Image>(theme::cardFrame(type - 50000 + 1), "tablet");
    tablet_->setRect(face);
    imgIcon = &add<engine::Image>("", "icon");
    imgIcon->setRect(onFace(iconWell));
    imgIcon->setPreserveAspect(true);

    titleShadow_ = &add<engine::Text>("", titleFont, "titleShadow");
    const engine::Rect title = onFace(titleBand);
    titleShadow_->setRect({title.x + 1, title.y + 2, title.w, title.h});
    titleShadow_->setColor(engine::Color{0, 0, 0, 150});
    txtCardTitle = &add<engine::Text>("", titleFont, "txtCardTitle");
    txtCardTitle->setRect(title);
    txtCardTitle->setColor(theme::textOnDark);
    for (engine::Text* t : {titleShadow_, txtCardTitle}) {
        t->setAlign(HAlign::Center, VAlign::Middle);
        t->setWrap(false);
        t->setMarkup(false);
        t->setShrinkToFit(10);  // the estimate of setFittedText, held to the real widths
    }

    txtCount = &add<engine::Text>("", countFont, "txtCount");
    txtCount->setRect(onFace(countBand));
    txtCount->setAlign(HAlign::Center, VAlign::Middle);
    txtCount->setWrap(false);
    txtCount->setMarkup(false);
    txtCount->setColor(theme::textBody);

    badge_ = &add<engine::Image>("", "badge");
    badge_->setRect(onFace(cardlayout::badge));
    badge_->setVisible(false);
}

void CatalogueCard::recycle() {
    // A pulse cut off midway does not reach its closing lines, so the font size and colour are put
    // back here.
    pulse_.cancel();
    txtCount->setFontSize(countFont);
    txtCount->setColor(theme::textBody);
    txtCount->setText("");
    DraggableCard::recycle();
    commonCardId = 0;
    instanceId = 0;
    catalogueCard.reset();
}

void CatalogueCard::setCommonCard(int ccId) {
    commonCardId = ccId;
    const CommonCard* card = RunData::getCommonCardById(ccId);
    // Held as a copy, not as the table's pointer. An unknown id leaves it empty, with no title,
    // icon or glow.
    catalogueCard = card ? std::optional<CommonCard>(*card) : std::nullopt;
    const int tier = card ? card->tier : 0;
    const bool glows = tier >= firstGlowingTier;
    // Decided before setTitle, which reads the badge's visibility to choose the title's width.
    glow_->setVisible(glows);
    badge_->setVisible(glows);
    if (glows) {
        glow_->setPath(theme::tierGlow(tier));
        badge_->setPath(theme::tierBadge(tier));
    }
    setTitle(card ? card->name : "");
    setIcon(card ? iconPath(board_.app().assets(), *card) : "");
    txtCount->setText("");
}

void CatalogueCard::setTitle(const std::string& title) {
    // With a tier badge over the band's right end, the title keeps clear of it.
    engine::Rect band = onFace(titleBand);
    // The band starts at x 30 and the badge at 144, so the title gets 114 units instead of 142 and
    // is fitted to 108.
    if (badge_->visible()) band.w = onFace(cardlayout::badge).x - band.x;
    txtCardTitle->setRect(band);
    titleShadow_->setRect({band.x + 1, band.y + 2, band.w, band.h});
    setFittedText(*txtCardTitle, title, titleFont, band.w - 6);
    setFittedText(*titleShadow_, title, titleFont, band.w - 6);
}

void CatalogueCard::setIcon(const std::string& path) {
    imgIcon->setPath(path);
    imgIcon->setVisible(!path.empty());
}

void CatalogueCard::showCount(int count) { txtCount->setText("数量:" + std::to_string(count)); }

void CatalogueCard::showBand(const std::string& text) { setFittedText(*txtCount, text, countFont, countBand.w - 4); }

void CatalogueCard::playCountPulse() {
    pulse_.cancel();
    txtCount->setFontSize(countFont);
    txtCount->setColor(theme::textBody);
    // The card comes in as a parameter, not a capture: the lambda is a temporary, and its captures
    // would be gone once the coroutine resumes after this statement.
    pulse_ = start([](CatalogueCard& card) -> engine::Routine {
        double t = 0;
        card.txtCount->setColor(theme::textGreen);
        while (t < pulseSeconds) {
            // phase runs from 0 towards 1 in each period, so the sine rises and falls once: at t =
            // 0.25 the font is 22 + 4 = 26, at t = 0.5 it is 22 again.
            const double phase = std::fmod(t, pulsePeriod) / pulsePeriod;
            const auto swell = static_cast<int>(pulseSwell * std::sin(std::numbers::pi * phase));
            card.txtCount->setFontSize(countFont + swell);
            t += co_await engine::nextFrame();
        }
        card.txtCount->setFontSize(countFont);
        card.txtCount->setColor(theme::textBody);
    }(*this));
}

void CatalogueCard::onTap() {
    if (!popupIndex) return;
    EventManager::instance().callShowCardPopup(*popupIndex, commonCardId, boardSlot, popupUid());
}

void CatalogueCard::dropOn(CardView* target) {
    // -1 tells the model that the card was let go over no card.
    const int to = target ? target->boardSlot : -1;
    const DropAction action = RunData::instance().board().resolveDrop(liftedFrom, to);
    switch (action) {
        case DropAction::restore: restorePos(); return;
        case DropAction::swap: swapPositions(*target); return;
        case DropAction::putAwayMaterial:
        case DropAction::putAwayMap:
            if (!board_.putAwayCard(*this)) restorePos();
            return;
        case DropAction::ringFull:
            EventManager::instance().callShowWarningPopup("储物戒指满了", true);
            restorePos();
            return;
        case DropAction::feedMedicineFurnace:
        case DropAction::feedEquipmentFurnace:
        case DropAction::feedRealm: {
            // A target that is no catalogue card, or none at all, gives null and sends the card
            // home.
            auto* fed = dynamic_cast<CatalogueCard*>(target);
            if (!fed || !feedCard(*fed, action)) restorePos();
            return;
        }
    }
    // Reached only if the action is none of the cases above.
    restorePos();
}

// The base takes nothing: it logs both names and returns false, on which dropOn restores the card.
bool CatalogueCard::feedCard(CatalogueCard& target, DropAction) {
    logInfo("不能投入: " + RunData::cardNameOf(commonCardId) + " -> " +
            RunData::cardNameOf(target.commonCardId) + "，卡牌归位");
    return false;
}

}  // namespace lingka::ui
