/*
 * Draws the card of one menu type and, for the character type, adds the player's name, the
 * cultivation bar and a button. setMenuCardData resets the controls and calls showCultivation for
 * that type only. The button has two roles, told apart by isAutoCultivating: it starts cultivation
 * or tries the upgrade. During cultivation it stays hidden until a repeating check finds enough
 * experience. The bar is a timed display and grants no experience itself.
 */
#include "ui/cards/MenuCard.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

namespace {
constexpr int character = static_cast<int>(RunData::menuType::character);
constexpr engine::Rect controlBand{18, 172, 134, 36};
constexpr const char* startText = "开始修炼";
constexpr const char* upgradeText = "突破境界";
// The bar drains in steps this small: smooth to the eye, few redraws.
constexpr int barSteps = 64;
// A cycle read from a damaged save does not redraw the bar every frame.
constexpr double shortestCycle = 0.5;
}  // namespace

MenuCard::MenuCard(BoardView& pool) : DraggableCard(pool, "menuCard") {
    isMenuCard = true;
    face_ = &add<engine::Image>("", "face");
    face_->setRect(face);

    const engine::Rect title = onFace(titleBand);
    titleShadow_ = &add<engine::Text>("", titleFont, "titleShadow");
    // Set 1 right and 2 down of the title and added before it, so the title is drawn on top.
    titleShadow_->setRect({title.x + 1, title.y + 2, title.w, title.h});
    titleShadow_->setColor(engine::Color{0, 0, 0, 150});
    txtTitle_ = &add<engine::Text>("", titleFont, "txtTitle");
    txtTitle_->setRect(title);
    txtTitle_->setColor(theme::textOnDark);
    for (engine::Text* t : {titleShadow_, txtTitle_}) {
        t->setAlign(engine::HAlign::Center, engine::VAlign::Middle);
        t->setWrap(false);
        t->setMarkup(false);
        t->setShrinkToFit(10);  // the estimate of setFittedText, held to the real widths
    }

    const engine::Rect band = onFace(controlBand);
    barBack_ = &add<engine::Image>(theme::img::progressBack, "expBarBack");
    barBack_->setRect({band.x + 4, band.y + 8, band.w - 8, 22});
    barBack_->setSlices(theme::barSlices);
    barFill_ = &add<engine::Image>(theme::img::barExp, "expBar");
    barFill_->setRect({band.x + 4, band.y + 8, band.w - 8, 22});
    barFill_->setSlices(theme::barSlices);

    // Fills the same band as the bar and is added after it, so it lies over the bar and has to be
    // hidden for the bar to be seen.
    btnAutoExp_ = &add<engine::Button>(startText, 22, "btnAutoExp");
    btnAutoExp_->setRect(band);
    theme::stylePrimary(*btnAutoExp_);
    btnAutoExp_->clicked = [this] { onCultivate(); };
}

bool MenuCard::isCharacterCard() const { return menuType == character; }

void MenuCard::recycle() {
    // startProgressLoop does nothing while this loop is active, so it must end here for the next
    // set-up to start its own.
    barLoop_.cancel();
    DraggableCard::recycle();
    menuType = 0;
}

void MenuCard::setMenuCardData(int mType) {
    menuType = mType;
    face_->setPath(theme::menuCardFace(mType));
    // The kit draws the other menus' titles into their faces.
    txtTitle_->setText("");
    titleShadow_->setText("");
    const bool isCharacter = isCharacterCard();
    btnAutoExp_->setVisible(isCharacter);
    // Hidden for every type first; startProgressLoop shows both parts again if cultivation is
    // running.
    barBack_->setVisible(false);
    barFill_->setVisible(false);
    if (isCharacter) showCultivation();
}

void MenuCard::refreshPlayerName() {
    if (!isCharacterCard()) return;
    const std::string name = shownName(RunData::instance().playerData.playerName);
    const float width = titleBand.w - 8;
    // Title and shadow get the same name, size and width, so they shrink alike and stay aligned.
    setFittedText(*txtTitle_, name, titleFont, width);
    setFittedText(*titleShadow_, name, titleFont, width);
}

void MenuCard::showCultivation() {
    refreshPlayerName();
    RunData& run = RunData::instance();
    if (run.isAutoCultivating()) {
        btnAutoExp_->setVisible(false);
        // The button is hidden at this point; the text is made ready for when it returns as the
        // upgrade button.
        btnAutoExp_->label().setText(upgradeText);
        startProgressLoop();
        EventManager::instance().callPlayerAutoExp(true);
    } else {
        btnAutoExp_->setVisible(true);
        btnAutoExp_->label().setText(startText);
    }
    // Reads the name once more after half a second, so a name set just after the card was made
    // still appears.
    start([](MenuCard& card) -> engine::Routine {
        co_await engine::waitGame(0.5);
        card.refreshPlayerName();
    }(*this));
    start([](MenuCard& card) -> engine::Routine {
        while (true) {
            co_await engine::waitGame(expCheckInterval);
            const RunData& r = RunData::instance();
            // A button already showing is left alone. After an upgrade has hidden it, this same
            // loop brings it back for the next level.
            if (r.isAutoCultivating() && r.hasExpForNextLevel() && r.isBelowMaxLevel() &&
                !card.btnAutoExp_->visible()) {
                card.btnAutoExp_->label().setText(upgradeText);
                card.btnAutoExp_->setVisible(true);
            }
        }
    }(*this));
}

void MenuCard::startProgressLoop() {
    barBack_->setVisible(true);
    barFill_->setVisible(true);
    // A running loop is kept, so a second call neither restarts the bar nor adds another loop.
    if (barLoop_.active()) return;
    barLoop_ = start([](MenuCard& card) -> engine::Routine {
        while (true) {
            // Read anew for each cycle, so a changed interval counts from the next one on. An
            // interval of 0 becomes 0.5 seconds.
            const double cycle = std::max<double>(RunData::instance().playerData.expInterval, shortestCycle);
            for (int step = barSteps; step > 0; --step) {
                card.barFill_->setFillAmount(static_cast<float>(step) / barSteps);
                // With a cycle of 32 seconds each of the 64 steps lasts half a second, and the
                // fill falls from 64/64 to 1/64.
                co_await engine::waitGame(cycle / barSteps);
            }
            card.barFill_->setFillAmount(0);
            // Leaves the empty bar up for a frame before the next cycle fills it.
            co_await engine::nextFrame();
        }
    }(*this));
}

void MenuCard::onCultivate() {
    // Hidden before either role runs. If the upgrade fails, the check in showCultivation shows the
    // button again while its conditions still hold.
    btnAutoExp_->setVisible(false);
    btnAutoExp_->label().setText(startText);
    RunData& run = RunData::instance();
    EventManager& events = EventManager::instance();
    if (run.isAutoCultivating()) {
        AudioManager::instance().PlayLevelUpSound();
        // A failed upgrade returns here, so the events below go out only after the level has
        // changed.
        if (!run.playerUpgrade()) {
            logWarning("突破未成功，境界不变");
            return;
        }
        events.callShowAttrsTipPopup("at_playerupgrade");
        events.callPlayerLevelUpgrade();
        events.callUpdateHUDEnergy();
        return;
    }
    startProgressLoop();
    run.setAutoCultivating(true);
    events.callPlayerAutoExp(true);
}

void MenuCard::onTap() {
    if (isCharacterCard())
        EventManager::instance().callShowPlayerView(true);
    else
        EventManager::instance().callPressedMenu(menuType);
}

}  // namespace lingka::ui
