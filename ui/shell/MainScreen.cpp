/*
 * Shows the main game's HUD, answers game events and drives the timed work: autosave, energy,
 * cultivation, book learning and the daily check. onShow pushes the child screens, subscribes the
 * handlers and starts the clock and daily routines; the startMainGame event then starts energy and
 * autosave, settles the time away and fills the HUD. The player's figures live in RunData, and the
 * HUD methods read them afresh at each call. With a device clock before the release no HUD, child
 * screen or subscription is made, so the lifecycle methods test clockValid_ before they touch any
 * of them.
 */
#include "ui/shell/MainScreen.h"

#include <algorithm>

#include "core/GameStartup.h"
#include "core/TextFormat.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/harness/GameHooks.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/BugWarningPopup.h"
#include "ui/shell/EnergyTipPopup.h"
#include "ui/shell/ExitPopup.h"
#include "ui/shell/OfflineReportPopup.h"
#include "ui/player/PlayerScreen.h"
#include "ui/shell/SaveNoticePopup.h"
#include "ui/shell/SettingsPopup.h"
#include "ui/shell/WarningPool.h"
#include "ui/player/PlayerView.h"
#include "ui/shell/PopupHost.h"
#include "ui/kit/Theme.h"
#include "ui/battle/BattleField.h"
#include "ui/board/BoardView.h"


namespace lingka::ui {

using namespace engine;
using engine::Color;

namespace {

// Every HUD text fits its box at any value the game reaches: a long title or
// a large number is drawn smaller.
Text& hudText(Node& parent, const Rect& r, int size, Color c, HAlign h = HAlign::Center, std::string name = {}) {
    // With wrapping off, a text too long for its box can only shrink on its one line, never break
    // into a second one that the bar has no room for.
    auto& t = parent.add<Text>("", size, std::move(name));
    t.setRect(r);
    t.setAlign(h, VAlign::Middle);
    t.setWrap(false);
    t.setColor(c);
    t.setShrinkToFit(theme::fontHudSmallest);
    return t;
}

// A HUD bar's back ("<key>Back") with its fill ("<key>Fill") over it.
struct HudBar {
    Image* back;
    Image* fill;
};

// The fill is a child of the back and takes its whole area, so later updates change only the fill
// amount and never a rectangle. A text added to the returned back is placed relative to the bar,
// not to the HUD.
HudBar hudBar(Node& hud, float y, const char* fillImage, const std::string& key) {
    auto& back = hud.add<Image>(theme::img::progressBack, key + "Back");
    back.setRect({360, y, 400, 36});
    back.setSlices(theme::barSlices);
    auto& fill = back.add<Image>(fillImage, key + "Fill");
    fill.fillParent();
    fill.setSlices(theme::barSlices);
    return {&back, &fill};
}

// Callers check the range first: a negative index would turn into a huge unsigned one here.
std::size_t slotIndex(int pIdx) { return static_cast<std::size_t>(pIdx); }

}  // namespace

std::string MainScreen::bookTitle(const std::string& name) { return RunData::bookTitle(name); }

MainScreen::MainScreen(App& app) : Screen("MainCanvas"), app_(app) {
    setLayer(theme::layerMain);
    // Tested once for the life of the screen: a clock corrected later does not bring this one to
    // life.
    clockValid_ = RunData::instance().isClockAfterRelease();
    // Nothing of the game runs on a clock set before the release.
    if (!clockValid_) return;
    buildHud();
}

MainScreen::~MainScreen() = default;

void MainScreen::buildHud() {
    // The backdrop holds the board's table panel too (20,300,1040,1400).
    auto& bg = add<Image>(theme::img::bgMain, "background");
    bg.fillParent();
    boardArea_ = &add<Node>("boardArea");
    boardArea_->setRect(theme::boardRect);
    // The board scrolls, so whatever runs past its rectangle is cut off instead of being drawn
    // over the surroundings.
    boardArea_->setClipsChildren(true);

    auto& hud = add<Image>(theme::img::hudPanel, "hud");
    hud.setRect({0, 0, 1080, theme::hudHeight});

    auto& plaque = hud.add<Image>(theme::img::levelPlaque, "levelPlaque");
    plaque.setRect({30, 30, 300, 96});
    plaque.setSlices(theme::plaqueSlices);
    // Inside the plaque's gold rim, which runs about 12 units in from its edge.
    txtLevel_ = &hudText(plaque, {22, 0, 256, 96}, theme::fontHudLevel, theme::textOnDark, HAlign::Center, "txtLevel");

    const HudBar exp = hudBar(hud, 44, theme::img::barExp, "exp");
    expFill_ = exp.fill;
    // The box is taller than the bar but shares its centre: from -4 to 40 the middle is 18, half
    // of the bar's 36. Sideways it leaves 16 units free at each end of the 400.
    txtExp_ = &hudText(*exp.back, {16, -4, 368, 44}, 28, theme::textOnDark, HAlign::Center, "txtExp");
    // Cream on the gold fill and on the dark track alike: a dark rim.
    txtExp_->setOutline(theme::barTextRim);
    const HudBar energy = hudBar(hud, 104, theme::img::barEnergy, "energy");
    energyFill_ = energy.fill;
    txtEnergy_ = &hudText(*energy.back, {16, -4, 368, 44}, 28, theme::textOnDark, HAlign::Center, "txtEnergy");
    txtEnergy_->setOutline(theme::barTextRim);
    // The energy bar opens the energy tip.
    auto& energyTips = hud.add<Button>("", 20, "zEnergyTipsBtn");
    energyTips.setColor(Color{0, 0, 0, 0});
    // Reaches 10 units past the energy bar on every side: the bar covers 360 to 760 by 104 to 140,
    // the button 350 to 770 by 94 to 150. Move both together.
    energyTips.setRect({350, 94, 420, 56});
    onClickWithSound(energyTips, [this] { onOpenEnergyTip(); });

    txtGameTime_ = &hudText(hud, {360, 150, 400, 44}, 28, theme::parchment, HAlign::Center, "txtGameTime");

    auto& coin = hud.add<Image>(theme::img::currency, "currencyIcon");
    coin.setRect({800, 30, 64, 64});
    txtCurrency_ = &hudText(hud, {872, 30, 184, 64}, 32, theme::goldLight, HAlign::Left, "txtCurrency");

    auto& settings = hud.add<Button>("", 20, "zShowSettings");
    settings.setImages(theme::img::iconSettings);
    settings.setRect({984, 104, 72, 72});
    onClickWithSound(settings, [this] { onOpenSettings(); });
}

void MainScreen::addBoardView() {
    if (cardsPool_) return;
    auto& pool = boardArea_->add<BoardView>(app_);
    cardsPool_ = pool.ref();
}

void MainScreen::onShow() {
    if (!clockValid_) return;
    UiRoot& ui = uiRoot();
    popups_ = &ui.push<PopupHost>(app_);
    warnings_ = &ui.push<WarningPool>();
    warnings_->initWarningPool();
    settings_ = &ui.push<SettingsPopup>(app_);
    settings_->onExitGame = [this] { showExitPopup(); };
    // onReplaceSave is read when the player opens the saves, not while this screen is being shown.
    settings_->onOpenSaves = [this] { uiRoot().push<SavesPopup>(app_, onReplaceSave); };
    player_ = &ui.push<PlayerScreen>(app_);
    battle_ = &ui.push<BattleField>(app_);
    // Listening first: the player's card tells playerAutoExp as it is made.
    subscribeHandlers();
    addBoardView();
    hudClock_ = run(hudClockRoutine());
    dailyCheck_ = run(dailyCheckRoutine());
}

void MainScreen::onHide() {
    // Goes first, so that nothing the closing screens send can reach a handler that would use
    // them. It also runs with an invalid clock, where the list is simply empty.
    unsubscribeHandlers();
    if (!clockValid_) return;
    // Stops the routine and also clears the auto-cultivating flag in RunData.
    toggleAutoExp(false);
    for (Screen* s : std::initializer_list<Screen*>{popups_, warnings_, settings_, player_, battle_})
        if (s) s->close();
    // An empty reference yields null from the cast, so a popup that was never opened is passed
    // over.
    for (const NodeRef& r : {energyTip_, exitPopup_, offlinePopup_})
        if (auto* s = dynamic_cast<Screen*>(r.get())) s->close();
}

void MainScreen::subscribeHandlers() {
    auto& e = EventManager::instance();
    // Subscribing a second time replaces the old subscriptions, so no event is handled twice. The
    // callbacks capture this, which is why the handles are kept here and dropped in onHide.
    handlers_.clear();
    handlers_.push_back(e.startMainGame.subscribe([this] { OnStartMainGame(); }));
    handlers_.push_back(e.updateHUDEnergy.subscribe([this] { OnUpdateHUDEnergy(); }));
    handlers_.push_back(e.updateHUDExp.subscribe([this] { OnUpdateHUDExp(); }));
    handlers_.push_back(e.updateHUDCurrency.subscribe([this] { OnUpdateHUDCurrency(); }));
    handlers_.push_back(e.showWarningPopup.subscribe(
        [this](const std::string& msg, const bool& isWarning) { OnShowWarningPopup(msg, isWarning); }));
    handlers_.push_back(e.showBugWarningPopup.subscribe([this] { OnShowBugWarningPopup(); }));
    handlers_.push_back(e.playerLevelUpgrade.subscribe([this] { OnPlayerLevelUpgrade(); }));
    handlers_.push_back(e.playerAutoExp.subscribe([this](const bool& isAuto) { OnPlayerAutoExp(isAuto); }));
    handlers_.push_back(e.pressedMenu.subscribe([this](const int& menuId) { OnPressedMenu(menuId); }));
    handlers_.push_back(e.showPlayerView.subscribe([this](const bool& isShow) { OnShowPlayerView(isShow); }));
    handlers_.push_back(e.showCardPopup.subscribe(
        [this](const int& popupIndex, const int& ccId, const int& boardSlot, const int& uiId) {
            OnShowCardPopup(popupIndex, ccId, boardSlot, uiId);
        }));
    handlers_.push_back(e.closeCardPopup.subscribe([this] { OnCloseCardPopup(); }));
    handlers_.push_back(e.showAttrsTipPopup.subscribe([this](const std::string& aType) { OnShowAttrsTipPopup(aType); }));
    handlers_.push_back(
        e.toggleAutoLearnBook.subscribe([this](const int& pIdx, const bool& isOn) { OnToggleAutoLearnBook(pIdx, isOn); }));
    handlers_.push_back(e.exploreCardBattle.subscribe([this](const int& ecId, const NPCData& npc, const bool& isBoss) {
        OnExploreCardBattle(ecId, npc, isBoss);
    }));
    handlers_.push_back(
        e.battleOver.subscribe([this](const int& ecId, const bool& isPlayerWin) { OnBattleOver(ecId, isPlayerWin); }));
    handlers_.push_back(e.useMaterialByType.subscribe([this](const int& aIdx) { OnUseMaterialByType(aIdx); }));
    handlers_.push_back(e.useMedicineByType.subscribe([this](const int& aIdx) { OnUseMedicineByType(aIdx); }));
}

void MainScreen::unsubscribeHandlers() { handlers_.clear(); }

// ---- HUD ----

void MainScreen::updateHUDLevel() { txtLevel_->setText("境界:" + RunData::instance().playerData.levelTitle); }

void MainScreen::updateHUDLevelExp() {
    const PlayerRecord& p = RunData::instance().playerData;
    txtExp_->setText("修为:" + TextFormat::largeNumberText(p.currentExp) + "/" + TextFormat::largeNumberText(p.upgradeExp));
    // Clamped, because the experience may stand above what the upgrade needs: 50 of 200 fills
    // 0.25, 250 of 200 fills 1. An upgradeExp of zero or less shows a full bar and avoids the
    // division.
    expFill_->setFillAmount(p.upgradeExp > 0 ? static_cast<float>(std::clamp(p.currentExp / p.upgradeExp, 0.0, 1.0)) : 1.0f);
}

void MainScreen::updateHUDEnergy() {
    RunData& run = RunData::instance();
    const PlayerRecord& p = run.playerData;
    txtEnergy_->setText(run.energyText());
    // The cast comes before the division to keep the fraction: 30 of 120 gives 0.25. Without a
    // maximum the bar is empty, the opposite of the experience bar.
    energyFill_->setFillAmount(p.maxEnergy > 0 ? std::clamp(static_cast<float>(p.currentEnergy) / p.maxEnergy, 0.0f, 1.0f)
                                               : 0.0f);
    // An open tip follows the change at once; when energy has just become full, its countdown
    // turns into the full text without waiting for the next second.
    if (auto* tip = dynamic_cast<EnergyTipPopup*>(energyTip_.get())) {
        tip->setEnergy(run.energyText());
        tip->setCountdown(energyTipText(energyRemaining_));
    }
}

void MainScreen::updateHUDCurrency() {
    txtCurrency_->setText("灵石:" + TextFormat::largeNumberText(RunData::instance().playerData.mainCurrency));
}

void MainScreen::updateHUDGameTime() {
    txtGameTime_->setText(TextFormat::gameCalendarText(RunData::instance().playerGameSeconds()));
}

std::string MainScreen::energyCountdownText(int remaining) {
    // 125 gives 2 minutes 5 seconds and 60 gives 1 minute 0 seconds; below a minute, as with 45,
    // the minutes are left out.
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    const std::string t = minutes >= 1 ? std::to_string(minutes) + "分" + std::to_string(seconds) + "秒"
                                       : std::to_string(seconds) + "秒";
    return "本次还需" + t + "恢复";
}

std::string MainScreen::energyTipText(int remaining) {
    // Nothing comes back while energy is full: no countdown to show.
    if (RunData::instance().isEnergyFull()) return std::string(energyFullText);
    return energyCountdownText(remaining);
}

void MainScreen::updateDisplay(int remaining) {
    // Kept even with no tip open, so that one opened between two updates starts with the current
    // countdown.
    energyRemaining_ = remaining;
    // Only an open tip shows the countdown, so a closed one costs no frame a second.
    if (auto* tip = dynamic_cast<EnergyTipPopup*>(energyTip_.get())) tip->setCountdown(energyTipText(remaining));
}

// ---- Start ----

void MainScreen::OnStartMainGame() {
    if (!clockValid_) return;
    if (started_) {
        logWarning("主游戏已开始，不再重复开始");
        return;
    }
    // Set before the work below: a second event would otherwise start the energy and save routines
    // again and settle the absence twice. From here on onPause and onResume take effect as well.
    started_ = true;
    setVisible(true);
    energyRoutine_ = run(energyRoutine());
    saveRoutine_ = run(saveRoutine());
    offlineRewards();
    // After the settlement: the HUD shows the record as the absence left it.
    refreshHud();
    if (auto* pool = dynamic_cast<BoardView*>(cardsPool_.get())) pool->scrollToLeftEdge();
}

void MainScreen::refreshHud() {
    updateHUDLevel();
    updateHUDLevelExp();
    updateHUDEnergy();
    updateHUDCurrency();
    updateHUDGameTime();
}

void MainScreen::offlineRewards() {
    // The settlement, the book routines' restart and the save are the rules'; the popups are ours.
    const MainGameEntry entry = enterMainGame();
    if (entry.offline) showOfflinePopup(entry.offline->text);
    // Over the report: the player reads first that the old save could not be read.
    if (entry.loadNotice) uiRoot().push<SaveNoticePopup>(*entry.loadNotice);
    // A failed save is only logged; the player still gets into the game, and the autosave tries
    // again later.
    if (!entry.saved) logWarning("进入游戏时存档失败");
}

void MainScreen::showOfflinePopup(const std::string& text) {
    // One report at a time: a newer absence replaces one not yet closed.
    onCloseOfflineReport();
    auto& popup = uiRoot().push<OfflineReportPopup>();
    OfflineReport report;
    report.text = text;
    popup.setOfflineContent(report);
    // Held as a reference, so that the next report or onHide can close this one if the player has
    // not.
    offlinePopup_ = popup.ref();
}

// ---- Timed routines ----

Routine MainScreen::saveRoutine() {
    while (true) {
        // The wait comes first because entering the main game has already saved.
        co_await waitGame(RunData::autosaveInterval);
        autosaveGame();
    }
}

Routine MainScreen::energyRoutine() {
    int remaining = static_cast<int>(RunData::energyInterval);
    while (true) {
        // The reset happens before the display, so the countdown never shows 0. With an interval
        // of 3 it shows 3, 2, 1, then ticks and shows 3 again. The interval must be at least 1
        // after the cast to int: at 0 this inner loop would never end.
        while (remaining <= 0) {
            onEnergyTick();
            remaining = static_cast<int>(RunData::energyInterval);
        }
        updateDisplay(remaining);
        co_await waitGame(1);
        remaining -= 1;
    }
}

void MainScreen::onEnergyTick() {
    // The bar is redrawn only when tickEnergy returns true; the countdown starts over either way.
    if (RunData::instance().tickEnergy()) updateHUDEnergy();
}

void MainScreen::toggleAutoExp(bool on) {
    RunData::instance().setAutoCultivating(on);
    if (!on) {
        // Cancelling drops the wait in progress, so a partly run interval earns nothing and the
        // next start waits the whole interval again.
        cultivation_.cancel();
        return;
    }
    // The character card asks at every showing; one routine is enough.
    if (cultivation_.active()) return;
    cultivation_ = run(cultivationRoutine());
}

Routine MainScreen::cultivationRoutine() {
    // Read once at the start: a changed expInterval counts only after the routine has been stopped
    // and started again.
    const double cd = RunData::instance().playerData.expInterval;
    // Written as a negation so that NaN is refused too, which cd <= 0 would let through. Without a
    // positive interval the loop below would have no real pause between ticks.
    if (!(cd > 0)) {
        logError("修炼间隔无效: " + std::to_string(cd));
        co_return;
    }
    while (true) {
        co_await waitGame(cd);
        const CultivationTick tick = RunData::instance().tickCultivation();
        updateHUDLevelExp();
        if (tick.healthRestored && player_) player_->updatePlayerAttrs();
    }
}

bool MainScreen::bookRoutineRunning(int pIdx) const {
    // A slot out of range counts as not running and is not logged, unlike in toggleBookLearning.
    if (pIdx < 0 || pIdx >= RunData::bookTotalNum) return false;
    return bookRoutines_[slotIndex(pIdx)].active();
}

void MainScreen::toggleBookLearning(int pIdx, bool on) {
    if (pIdx < 0 || pIdx >= RunData::bookTotalNum) {
        logError("功法槽位无效: " + std::to_string(pIdx));
        return;
    }
    RoutineHandle& slot = bookRoutines_[slotIndex(pIdx)];
    if (!on) {
        slot.cancel();
        return;
    }
    // Switching on a slot that already runs keeps its wait; a new routine would start the waiting
    // from the beginning.
    if (slot.active()) return;
    slot = run(bookRoutine(pIdx));
}

// Serves one slot: look up the book, wait until its next level is due, tick one level, report it,
// and start over with the wait for the level after. It ends when the book is finished or stopped,
// and then needs another toggleBookLearning to run again.
Routine MainScreen::bookRoutine(int pIdx) {
    // This local hides the run() that starts routines, so none can be started by that plain name
    // in here.
    RunData& run = RunData::instance();
    while (true) {
        const int ccId = run.bookInSlot(pIdx);
        if (ccId <= 0) {
            // Learning starts from the book popup; a slow look is enough for an empty slot.
            co_await waitReal(emptyBookSlotPoll);
            continue;
        }
        // No wait: the book cannot be learned on, and the tick frees its slot now.
        const std::optional<std::int64_t> wait = run.getBookSlotWait(pIdx);
        if (wait) {
            // If book 7 is replaced by book 9 during this wait, the ids differ afterwards and the
            // loop begins again with the wait of book 9, without ticking it early.
            co_await waitReal(static_cast<double>(*wait));
            // The wait is long: the slot may have changed.
            if (run.bookInSlot(pIdx) != ccId) continue;
        }
        // One level a wait, even for a book overdue.
        const BookSlotTick tick = run.tickBookSlot(pIdx, services().clock->now(), 1);
        showBookTick(pIdx, tick);
        // Without a wait the routine ends whatever the tick says: looping back could find no wait
        // again and spin without ever suspending.
        if (!wait || tick.finished || tick.stopped) co_return;
    }
}

void MainScreen::showBookTick(int pIdx, const BookSlotTick& tick) {
    auto& events = EventManager::instance();
    // A stopped book reports only that its slot is done, with no level or completion message for
    // the player.
    if (tick.stopped) {
        events.callCompleteLearnBook(pIdx);
        return;
    }
    if (tick.levels > 0) {
        events.callUpdateBookLevel(pIdx);
        events.callUpdatePlayerAttrById(tick.attrType);
        // Widened before the multiplication, so a large effect times several levels cannot
        // overflow an int. An effect of 30 over 1 level is announced as +30.
        const std::int64_t gain = static_cast<std::int64_t>(tick.effect) * tick.levels;
        // attrType counts from 1 while commonAttrs counts from 0, so type 1 reads entry 0. A type
        // of 0 must not get here together with a gained level.
        events.callShowWarningPopup(bookTitle(tick.name) + "升级 +" + std::to_string(gain) +
                                        std::string(RunData::commonAttrs[static_cast<std::size_t>(tick.attrType - 1)]),
                                    false);
    }
    // Not an else: the last level can also finish the book, and then the level message goes out
    // before the completion message.
    if (tick.finished) {
        events.callCompleteLearnBook(pIdx);
        events.callShowWarningPopup(bookTitle(tick.name) + "已学完", false);
    }
}

Routine MainScreen::hudClockRoutine() {
    while (true) {
        updateHUDGameTime();
        // The bonus has no timer of its own; it is ended at the first HUD clock pass after its
        // expiry, so up to one hudClockInterval late.
        RunData::instance().endExpiredVideoBonus();
        co_await waitReal(RunData::hudClockInterval);
    }
}

Routine MainScreen::dailyCheckRoutine() {
    while (true) {
        // Waits first, since update() makes the first check at the first frame. Both go through
        // runDailyCheck, where refreshIfNewDay decides whether there is anything to do.
        co_await waitGame(RunData::dailyCheckInterval);
        runDailyCheck();
    }
}

void MainScreen::runDailyCheck() {
    if (RunData::instance().refreshIfNewDay()) logInfo("每日刷新");
}

void MainScreen::update(double, double) {
    // The flag makes this a one-time step; later frames leave at once and the daily routine takes
    // over.
    if (!clockValid_ || firstFrameDone_) return;
    firstFrameDone_ = true;
    runDailyCheck();
}

// ---- Lifecycle ----

bool MainScreen::onBack() {
    if (!clockValid_) return false;
    showExitPopup();
    return true;
}

void MainScreen::showExitPopup() {
    // Pressing back again while the question is open must not stack a second popup.
    if (exitPopup_) return;
    exitPopup_ = uiRoot().push<ExitPopup>([this] { onLeaveGame(); }).ref();
}

void MainScreen::onPause() {
    // Before the main game has started the time away is not settled yet, so a pause at that point
    // writes nothing, and onResume likewise settles nothing.
    if (!clockValid_ || !started_) return;
    saveAtPauseOrExit();
}

void MainScreen::onResume() {
    if (!clockValid_ || !started_) return;
    // The time away is settled as a start settles it.
    const MainGameEntry entry = resumeMainGame();
    // The settlement may have changed any figure, so the whole HUD is redrawn, with or without a
    // report to show.
    refreshHud();
    if (entry.offline) showOfflinePopup(entry.offline->text);
}

std::optional<nlohmann::ordered_json> MainScreen::record() const { return toJson(RunData::instance().playerData); }

// ---- Buttons ----

void MainScreen::onLeaveGame() {
    // When hooks are installed they take over the whole exit, and neither the save nor the quit
    // below runs. Without them the save has to come before the quit request.
    if (app_.hooks()) app_.hooks()->exitGame(app_);
    else {
        saveAtPauseOrExit();
        app_.requestQuit();
    }
}

void MainScreen::onContinueGame() {
    if (auto* s = dynamic_cast<Screen*>(exitPopup_.get())) s->close();
}

void MainScreen::onOpenEnergyTip() {
    if (energyTip_) return;
    auto& tip = uiRoot().push<EnergyTipPopup>();
    energyTip_ = tip.ref();
    // Filled right away: the energy routine updates an open tip only once a second, and the tip
    // would stay without its texts until then.
    tip.setEnergy(RunData::instance().energyText());
    tip.setCountdown(energyTipText(energyRemaining_));
}

void MainScreen::onCloseEnergyTip() {
    if (auto* s = dynamic_cast<Screen*>(energyTip_.get())) s->close();
}

void MainScreen::onClosePlayerView() {
    if (player_) player_->hideView();
}

void MainScreen::onCloseOfflineReport() {
    if (auto* s = dynamic_cast<Screen*>(offlinePopup_.get())) s->close();
}

void MainScreen::onOpenSettings() {
    if (settings_) settings_->togglePopup(true);
}

void MainScreen::onCloseSettings() {
    if (settings_) settings_->togglePopup(false);
}

// ---- Event handlers ----

void MainScreen::OnUpdateHUDEnergy() { updateHUDEnergy(); }
void MainScreen::OnUpdateHUDExp() { updateHUDLevelExp(); }
void MainScreen::OnUpdateHUDCurrency() { updateHUDCurrency(); }

void MainScreen::OnShowWarningPopup(const std::string& wMsg, bool isWarning) {
    // Visibility and opacity are restored for each message, so that a pool left hidden or faded
    // still shows the new one.
    warnings_->setVisible(true);
    warnings_->setOpacity(1);
    warnings_->showWarning(wMsg, isWarning);
}

void MainScreen::OnShowBugWarningPopup() { uiRoot().push<BugWarningPopup>(); }

void MainScreen::OnPlayerLevelUpgrade() {
    updateHUDLevel();
    updateHUDLevelExp();
    // Attribute numbers count from 1 in showBookTick, so 0 names no single attribute here.
    EventManager::instance().callUpdatePlayerAttrById(0);
    if (player_) player_->updatePlayerBooks();
}

// The event's flag is not used: each playerAutoExp switches cultivation on, and it is onHide that
// switches it off.
void MainScreen::OnPlayerAutoExp(bool) {
    logInfo("角色自动修炼");
    toggleAutoExp(true);
}

// popups_ needs no null check in the handlers: onShow pushes the host before it subscribes them.
void MainScreen::OnPressedMenu(int menuId) { popups_->showMenuPopup(PopupHost::menuPopupIndex(menuId)); }

void MainScreen::OnShowPlayerView(bool) {
    if (player_) player_->showView();
}

void MainScreen::OnShowCardPopup(int popupIndex, int ccId, int boardSlot, int uiId) {
    popups_->showCardPopup(popupIndex, ccId, boardSlot, uiId);
}

void MainScreen::OnCloseCardPopup() { popups_->togglePopup(false); }

void MainScreen::OnShowAttrsTipPopup(const std::string& aType) { popups_->showAttrsTipPopup(aType); }

void MainScreen::OnToggleAutoLearnBook(int pIdx, bool isOn) { toggleBookLearning(pIdx, isOn); }

void MainScreen::OnExploreCardBattle(int ecId, const NPCData& cntNPC, bool isBoss) {
    AudioManager::instance().PauseBGMMusic();
    if (!battle_) return;
    battle_->showView();
    battle_->startBattle(ecId, cntNPC, isBoss);
}

// Neither argument matters here: after a win or a loss the battle view goes and the player's
// attributes are drawn again.
void MainScreen::OnBattleOver(int, bool) {
    if (battle_) battle_->hideView();
    if (player_) player_->updatePlayerAttrs();
}

void MainScreen::OnUseMaterialByType(int aIdx) {
    // Only material type 2 redraws the attributes on the player screen; every other type redraws
    // the experience text and bar.
    if (aIdx == 2) {
        if (player_) player_->updatePlayerAttrs();
        return;
    }
    updateHUDLevelExp();
}

// The medicine type is passed on as the attribute number, so the two numberings have to stay the
// same.
void MainScreen::OnUseMedicineByType(int aIdx) { EventManager::instance().callUpdatePlayerAttrById(aIdx); }

}  // namespace lingka::ui
