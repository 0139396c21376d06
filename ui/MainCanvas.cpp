/*
 * Builds the main screen's HUD and joins the game state in RunData to what the player sees. The
 * constructor lays out the HUD, onShow pushes the overlay screens, subscribes to EventManager and
 * adds the board, and OnStartMainGame then settles the time away and starts the energy and save
 * routines. Events arrive through small On... handlers that redraw a HUD line or pass the call to
 * an overlay. Coroutines carry everything timed. If the clock check fails in the constructor, no
 * HUD nodes exist, so the lifecycle methods that would touch them test clockValid_ first.
 */
#include "ui/MainCanvas.h"

#include <algorithm>

#include "core/GameStartup.h"
#include "core/MyUtils.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/GameHooks.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/AudioManager.h"
#include "ui/PFSBugWarningPopup.h"
#include "ui/PFSEnergyTipPopup.h"
#include "ui/PFSExitPopup.h"
#include "ui/PFSOfflinePopup.h"
#include "ui/PFSPopupPlayerInfo.h"
#include "ui/PFSSaveNoticePopup.h"
#include "ui/PFSSettingsPopup.h"
#include "ui/PFSWarningPool.h"
#include "ui/PlayerContainer.h"
#include "ui/PopupContainer.h"
#include "ui/Theme.h"
#include "ui/battle/BattleField.h"
#include "ui/board/CardsPool.h"


namespace lingka::ui {

using namespace engine;
using engine::Color;

namespace {

// Every HUD text fits its box at any value the game reaches: a long title or
// a large number is drawn smaller.
Text& hudText(Node& parent, const Rect& r, int size, Color c, HAlign h = HAlign::Center, std::string name = {}) {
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

// The fill is a child of the back and takes its whole rect, so progress is shown with
// setFillAmount and not by resizing the node.
HudBar hudBar(Node& hud, float y, const char* fillImage, const std::string& key) {
    auto& back = hud.add<Image>(theme::img::progressBack, key + "Back");
    back.setRect({360, y, 400, 36});
    back.setSlices(theme::barSlices);
    auto& fill = back.add<Image>(fillImage, key + "Fill");
    fill.fillParent();
    fill.setSlices(theme::barSlices);
    return {&back, &fill};
}

// Callers check the range first: a negative pIdx would turn into a huge index here.
std::size_t slotIndex(int pIdx) { return static_cast<std::size_t>(pIdx); }

}  // namespace

std::string MainCanvas::bookTitle(const std::string& name) { return RunData::getBookTitle(name); }

MainCanvas::MainCanvas(App& app) : Screen("MainCanvas"), app_(app) {
    setLayer(theme::layerMain);
    // Read once, here. Later methods trust this flag and do not ask RunData again, so a screen
    // made under a bad clock stays inert.
    clockValid_ = RunData::instance().isRegisterTimeValid();
    // Nothing of the game runs on a clock set before the release.
    if (!clockValid_) return;
    buildHud();
}

MainCanvas::~MainCanvas() = default;

void MainCanvas::buildHud() {
    // The backdrop holds the board's table panel too (20,300,1040,1400).
    auto& bg = add<Image>(theme::img::bgMain, "background");
    bg.fillParent();
    // An empty holder for now: addBoardView puts the card pool in it, and clipping cuts off cards
    // that reach past the board's rect.
    boardArea_ = &add<Node>("boardArea");
    boardArea_->setRect(theme::boardRect);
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
    // The text box is inset 16 units at both sides of the 400-wide bar (16 + 368 + 16) and reaches
    // 4 units above and below its 36-unit height.
    txtExp_ = &hudText(*exp.back, {16, -4, 368, 44}, 28, theme::textOnDark, HAlign::Center, "txtExp");
    // Cream on the gold fill and on the dark track alike: a dark rim.
    txtExp_->setOutline(theme::barTextRim);
    const HudBar energy = hudBar(hud, 104, theme::img::barEnergy, "energy");
    energyFill_ = energy.fill;
    txtEnergy_ = &hudText(*energy.back, {16, -4, 368, 44}, 28, theme::textOnDark, HAlign::Center, "txtEnergy");
    txtEnergy_->setOutline(theme::barTextRim);
    // The energy bar opens the energy tip.
    auto& energyTips = hud.add<Button>("", 20, "zEnergyTipsBtn");
    // Fully transparent, so only the bar beneath is seen. The rect runs from 350 to 770 and from
    // 94 to 150, 10 units past the energy bar on each side; move both together.
    energyTips.setColor(Color{0, 0, 0, 0});
    energyTips.setRect({350, 94, 420, 56});
    onClickWithSound(energyTips, [this] { zEnergyTipsBtn(); });

    txtGameTime_ = &hudText(hud, {360, 150, 400, 44}, 28, theme::parchment, HAlign::Center, "txtGameTime");

    auto& coin = hud.add<Image>(theme::img::currency, "currencyIcon");
    coin.setRect({800, 30, 64, 64});
    txtCurrency_ = &hudText(hud, {872, 30, 184, 64}, 32, theme::goldLight, HAlign::Left, "txtCurrency");

    auto& settings = hud.add<Button>("", 20, "zShowSettings");
    settings.setImages(theme::img::iconSettings);
    settings.setRect({984, 104, 72, 72});
    onClickWithSound(settings, [this] { zShowSettings(); });
}

void MainCanvas::addBoardView() {
    // The ref doubles as the guard: while a pool is alive, another showing adds no second one.
    if (cardsPool_) return;
    auto& pool = boardArea_->add<CardsPool>(app_);
    cardsPool_ = pool.ref();
}

void MainCanvas::onShow() {
    // With a bad clock no overlay is pushed and no event is subscribed, so no handler can reach
    // the HUD pointers that were never set.
    if (!clockValid_) return;
    UiRoot& ui = uiRoot();
    // These pointers must be set before subscribeHandlers runs: the handlers for warnings, menus
    // and card popups use warnings_ and popups_ without a null check.
    popups_ = &ui.push<PopupContainer>(app_);
    warnings_ = &ui.push<PFSWarningPool>();
    warnings_->initWarningPool();
    settings_ = &ui.push<PFSSettingsPopup>(app_);
    settings_->onExitGame = [this] { showExitPopup(); };
    player_ = &ui.push<PFSPopupPlayerInfo>(app_);
    battle_ = &ui.push<BattleField>(app_);
    // Listening first: the player's card tells playerAutoExp as it is made.
    subscribeHandlers();
    addBoardView();
    // These two run from the first showing on, while the energy and save routines wait for
    // OnStartMainGame.
    hudClock_ = run(hudClockRoutine());
    dailyCheck_ = run(dailyCheckRoutine());
}

void MainCanvas::onHide() {
    // Unsubscribing comes first, so an event raised while the overlays close cannot reach a
    // handler or start cultivation again.
    unsubscribeHandlers();
    if (!clockValid_) return;
    toggleAutoExp(false);
    for (Screen* s : std::initializer_list<Screen*>{popups_, warnings_, settings_, player_, battle_})
        if (s) s->close();
    // The player may have closed these popups already, so they are held as refs and looked up now;
    // a ref that gives null fails the cast and is skipped.
    for (const NodeRef& r : {energyTip_, exitPopup_, offlinePopup_})
        if (auto* s = dynamic_cast<Screen*>(r.get())) s->close();
}

void MainCanvas::subscribeHandlers() {
    auto& e = EventManager::instance();
    // Drops the subscriptions of an earlier showing, otherwise each event would be handled twice.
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
    handlers_.push_back(e.showPlayerContainer.subscribe([this](const bool& isShow) { OnShowPlayerContainer(isShow); }));
    handlers_.push_back(e.showCommonCardPopup.subscribe(
        [this](const int& ccpIdx, const int& ccId, const int& cpIdx, const int& uiId) {
            OnShowCommonCardPopup(ccpIdx, ccId, cpIdx, uiId);
        }));
    handlers_.push_back(e.closeCommonCardPopup.subscribe([this] { OnCloseCommonCardPopup(); }));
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

// A subscription lasts as long as its entry in handlers_, so emptying the list is all it takes.
void MainCanvas::unsubscribeHandlers() { handlers_.clear(); }

// ---- HUD ----

void MainCanvas::updateHUDLevel() { txtLevel_->setText("境界:" + RunData::instance().playerData.levelTitle); }

void MainCanvas::updateHUDLevelExp() {
    const PlayerGameData& p = RunData::instance().playerData;
    txtExp_->setText("修为:" + MyUtils::FormatExperience(p.cntExp) + "/" + MyUtils::FormatExperience(p.upgradeExp));
    // 150 of 200 gives 0.75. Experience above the requirement is held at a full bar, and a
    // requirement of zero or less also shows full instead of dividing by it.
    expFill_->setFillAmount(p.upgradeExp > 0 ? static_cast<float>(std::clamp(p.cntExp / p.upgradeExp, 0.0, 1.0)) : 1.0f);
}

void MainCanvas::updateHUDEnergy() {
    RunData& run = RunData::instance();
    const PlayerGameData& p = run.playerData;
    txtEnergy_->setText(run.getPlayerEnergy());
    // The cast comes before the division to keep the fraction: 30 of 120 gives 0.25. Unlike the
    // experience bar, a maximum of zero or less shows an empty bar.
    energyFill_->setFillAmount(p.maxEnergy > 0 ? std::clamp(static_cast<float>(p.cntEnergy) / p.maxEnergy, 0.0f, 1.0f)
                                               : 0.0f);
    // An open tip repeats the energy value, so it is refreshed too. Its countdown uses the last
    // second stored by updateDisplay, and switches to the full text as soon as energy is full.
    if (auto* tip = dynamic_cast<PFSEnergyTipPopup*>(energyTip_.get())) {
        tip->setEnergy(run.getPlayerEnergy());
        tip->setCountdown(energyTipText(energyRemaining_));
    }
}

void MainCanvas::updateHUDCurrency() {
    txtCurrency_->setText("灵石:" + MyUtils::FormatExperience(RunData::instance().playerData.mainCurrency));
}

void MainCanvas::updateHUDGameTime() {
    txtGameTime_->setText(MyUtils::convertGameTime(RunData::instance().getPlayerGameTime()));
}

std::string MainCanvas::energyCountdownText(int remaining) {
    // 125 gives "2分5秒", 120 gives "2分0秒", and 45 leaves the minutes out and gives "45秒".
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    const std::string t = minutes >= 1 ? std::to_string(minutes) + "分" + std::to_string(seconds) + "秒"
                                       : std::to_string(seconds) + "秒";
    return "本次还需" + t + "恢复";
}

std::string MainCanvas::energyTipText(int remaining) {
    // Nothing comes back while energy is full: no countdown to show.
    if (RunData::instance().checkEnergyIsFull()) return std::string(energyFullText);
    return energyCountdownText(remaining);
}

void MainCanvas::updateDisplay(int remaining) {
    // Kept even while no tip is open, so that zEnergyTipsBtn can show the right countdown the
    // moment the tip opens.
    energyRemaining_ = remaining;
    // Only an open tip shows the countdown, so a closed one costs no frame a second.
    if (auto* tip = dynamic_cast<PFSEnergyTipPopup*>(energyTip_.get())) tip->setCountdown(energyTipText(remaining));
}

// ---- Start ----

void MainCanvas::OnStartMainGame() {
    if (!clockValid_) return;
    // A second start would settle the absence again and launch new energy and save routines.
    if (started_) {
        logWarning("主游戏已开始，不再重复开始");
        return;
    }
    // Also opens onPause and onResume, which do nothing until the game has started.
    started_ = true;
    setVisible(true);
    energyRoutine_ = run(energyRoutine());
    saveRoutine_ = run(SaveRoutine());
    offlineRewards();
    // After the settlement: the HUD shows the record as the absence left it.
    refreshHud();
    if (auto* pool = dynamic_cast<CardsPool*>(cardsPool_.get())) pool->scrollToLeftEdge();
}

void MainCanvas::refreshHud() {
    updateHUDLevel();
    updateHUDLevelExp();
    updateHUDEnergy();
    updateHUDCurrency();
    updateHUDGameTime();
}

void MainCanvas::offlineRewards() {
    // The settlement, the book routines' restart and the save are the rules'; the popups are ours.
    const MainGameEntry entry = enterMainGame();
    if (entry.offline) showOfflinePopup(entry.offline->text);
    // Over the report: the player reads first that the old save could not be read.
    if (entry.loadNotice) uiRoot().push<PFSSaveNoticePopup>(*entry.loadNotice);
    // A failed save does not hold up the start; SaveRoutine calls autosaveGame later at its own
    // interval.
    if (!entry.saved) logWarning("进入游戏时存档失败");
}

void MainCanvas::showOfflinePopup(const std::string& text) {
    // One report at a time: a newer absence replaces one not yet closed.
    zCloseOfflinePopup();
    auto& popup = uiRoot().push<PFSOfflinePopup>();
    OfflineReport report;
    report.text = text;
    popup.setOfflineContent(report);
    offlinePopup_ = popup.ref();
}

// ---- Timed routines ----

Routine MainCanvas::SaveRoutine() {
    // Waits before the first save, because entering the game has already made one.
    while (true) {
        co_await waitGame(RunData::sgInterval);
        autosaveGame();
    }
}

Routine MainCanvas::energyRoutine() {
    // Counts whole seconds. With an interval of 60 the display gets 60 down to 1; at 0 the energy
    // tick runs and the count is refilled before the next display, so 0 is never shown.
    int remaining = static_cast<int>(RunData::energyInterval);
    while (true) {
        while (remaining <= 0) {
            checkEnergyStat();
            remaining = static_cast<int>(RunData::energyInterval);
        }
        updateDisplay(remaining);
        co_await waitGame(1);
        remaining -= 1;
    }
}

void MainCanvas::checkEnergyStat() {
    // The HUD is redrawn only when the tick reports true.
    if (RunData::instance().tickEnergy()) updateHUDEnergy();
}

void MainCanvas::toggleAutoExp(bool on) {
    // The flag in RunData is written on every call, even when the routine below is already running
    // and is left alone.
    RunData::instance().togglePlayerAutoExp(on);
    if (!on) {
        playerAutoExp_.cancel();
        return;
    }
    // The character card asks at every showing; one routine is enough.
    if (playerAutoExp_.active()) return;
    playerAutoExp_ = run(playerAutoExpC());
}

Routine MainCanvas::playerAutoExpC() {
    // Read once per run of the routine: a changed expCD takes effect only when the routine is
    // started again.
    const double cd = RunData::instance().playerData.expCD;
    // Written as a negation so that NaN is refused along with zero and negative values, none of
    // which is a usable wait for the loop below.
    if (!(cd > 0)) {
        logError("修炼间隔无效: " + std::to_string(cd));
        co_return;
    }
    while (true) {
        co_await waitGame(cd);
        const CultivationTick tick = RunData::instance().tickCultivation();
        updateHUDLevelExp();
        // The character card is redrawn only on ticks that restored health; the experience line
        // changes on each one.
        if (tick.healthRestored && player_) player_->updatePlayerAttrs();
    }
}

bool MainCanvas::bookRoutineRunning(int pIdx) const {
    // An index out of range simply counts as not running, whereas toggleBookLearning logs it as an
    // error.
    if (pIdx < 0 || pIdx >= RunData::bookTotalNum) return false;
    return autoLearnBookCList[slotIndex(pIdx)].active();
}

void MainCanvas::toggleBookLearning(int pIdx, bool on) {
    if (pIdx < 0 || pIdx >= RunData::bookTotalNum) {
        logError("功法槽位无效: " + std::to_string(pIdx));
        return;
    }
    // A reference into the array, so that cancelling or assigning below changes the stored handle.
    // Each slot has at most one routine.
    RoutineHandle& slot = autoLearnBookCList[slotIndex(pIdx)];
    if (!on) {
        slot.cancel();
        return;
    }
    // Switching on a slot that is already running keeps the wait under way; a restart would begin
    // that wait afresh.
    if (slot.active()) return;
    slot = run(AutoLearnBook(pIdx));
}

Routine MainCanvas::AutoLearnBook(int pIdx) {
    // This local hides the screen's own run() inside the body, so a routine cannot be started by
    // that name here.
    RunData& run = RunData::instance();
    while (true) {
        // An id of zero or less means an empty slot. The routine keeps polling instead of ending,
        // so its handle stays active and a book placed later is picked up without another toggle.
        const int ccId = run.getBookCCIdByIdx(pIdx);
        if (ccId <= 0) {
            // Learning starts from the book popup; a slow look is enough for an empty slot.
            co_await waitReal(emptyBookSlotPoll);
            continue;
        }
        // No wait: the book cannot be learned on, and the tick frees its slot now.
        const std::optional<std::int64_t> wait = run.getBookSlotWait(pIdx);
        if (wait) {
            co_await waitReal(static_cast<double>(*wait));
            // The wait is long: the slot may have changed.
            if (run.getBookCCIdByIdx(pIdx) != ccId) continue;
        }
        // One level a wait, even for a book overdue.
        const BookSlotTick tick = run.tickBookSlot(pIdx, services().clock->now(), 1);
        showBookTick(pIdx, tick);
        // A pass without a wait must end here whatever the tick says, or the loop could go round
        // again without suspending.
        if (!wait || tick.finished || tick.stopped) co_return;
    }
}

void MainCanvas::showBookTick(int pIdx, const BookSlotTick& tick) {
    auto& events = EventManager::instance();
    // A stopped slot raises only the completion event: no level is announced and no "已学完" message
    // is shown.
    if (tick.stopped) {
        events.callCompleteLearnBook(pIdx);
        return;
    }
    if (tick.levels > 0) {
        events.callUpdateBookLevel(pIdx);
        events.callUpdatePlayerAttrById(tick.attrType);
        // Widened to 64 bits before multiplying, so a large effect times many levels is not cut to
        // the narrower type. An effect of 5 over 3 levels shows +15.
        const std::int64_t gain = static_cast<std::int64_t>(tick.effect) * tick.levels;
        // attrType counts from 1 and commonAttrs from 0, so type 1 names entry 0. A tick that
        // reports levels must carry a type of at least 1, since 0 would index far outside the
        // array.
        events.callShowWarningPopup(bookTitle(tick.name) + "升级 +" + std::to_string(gain) +
                                        std::string(RunData::commonAttrs[static_cast<std::size_t>(tick.attrType - 1)]),
                                    false);
    }
    // Not an else: the tick that brings the last level shows both the level message and this one.
    if (tick.finished) {
        events.callCompleteLearnBook(pIdx);
        events.callShowWarningPopup(bookTitle(tick.name) + "已学完", false);
    }
}

Routine MainCanvas::hudClockRoutine() {
    while (true) {
        // Updates before waiting, so the time is right at once. An expired video bonus is ended in
        // the same pass, and so may outlive its end by up to one interval.
        updateHUDGameTime();
        RunData::instance().endExpiredVideoBonus();
        co_await waitReal(RunData::hudGTInterval);
    }
}

Routine MainCanvas::dailyCheckRoutine() {
    // The wait comes first because update already makes the first check on the opening frame.
    while (true) {
        co_await waitGame(RunData::checkDailyADRefreshInterval);
        runDailyCheck();
    }
}

void MainCanvas::runDailyCheck() {
    if (RunData::instance().checkDailyRefresh()) logInfo("每日刷新");
}

void MainCanvas::update(double, double) {
    // Runs its body once, on the first frame with a valid clock; later frames return here.
    if (!clockValid_ || firstFrameDone_) return;
    firstFrameDone_ = true;
    runDailyCheck();
}

// ---- Lifecycle ----

bool MainCanvas::onBack() {
    // False reports the key as not handled, since there is no running game to leave.
    if (!clockValid_) return false;
    showExitPopup();
    return true;
}

void MainCanvas::showExitPopup() {
    // The back key and the settings popup both lead here, so an open question is kept instead of
    // stacking a second one.
    if (exitPopup_) return;
    exitPopup_ = uiRoot().push<PFSExitPopup>([this] { zExitGame(); }).ref();
}

void MainCanvas::onPause() {
    // Before OnStartMainGame the absence has not been settled yet, so a pause then writes nothing.
    if (!clockValid_ || !started_) return;
    saveAtPauseOrExit();
}

void MainCanvas::onResume() {
    if (!clockValid_ || !started_) return;
    // The time away is settled as a start settles it.
    const MainGameEntry entry = resumeMainGame();
    // The settlement may change any HUD value, so all lines are redrawn before the report goes up.
    refreshHud();
    if (entry.offline) showOfflinePopup(entry.offline->text);
}

// Converts the live record in RunData at each call; the screen keeps no copy of its own.
std::optional<nlohmann::ordered_json> MainCanvas::record() const { return toJson(RunData::instance().playerData); }

// ---- Buttons ----

void MainCanvas::zExitGame() {
    // Hooks, when present, take over the whole exit, saving included. Without them the save must
    // come before the quit request.
    if (app_.hooks()) app_.hooks()->exitGame(app_);
    else {
        saveAtPauseOrExit();
        app_.requestQuit();
    }
}

void MainCanvas::zContinueGame() {
    if (auto* s = dynamic_cast<Screen*>(exitPopup_.get())) s->close();
}

void MainCanvas::zEnergyTipsBtn() {
    if (energyTip_) return;
    auto& tip = uiRoot().push<PFSEnergyTipPopup>();
    energyTip_ = tip.ref();
    tip.setEnergy(RunData::instance().getPlayerEnergy());
    // Filled from the stored second; otherwise the tip would have no countdown until the next tick
    // of energyRoutine.
    tip.setCountdown(energyTipText(energyRemaining_));
}

void MainCanvas::zCloseEnergyTips() {
    if (auto* s = dynamic_cast<Screen*>(energyTip_.get())) s->close();
}

void MainCanvas::zClosePlayerContainer() {
    if (player_) player_->hideContainer();
}

void MainCanvas::zCloseOfflinePopup() {
    if (auto* s = dynamic_cast<Screen*>(offlinePopup_.get())) s->close();
}

void MainCanvas::zShowSettings() {
    if (settings_) settings_->togglePopup(true);
}

void MainCanvas::zCloseSettings() {
    if (settings_) settings_->togglePopup(false);
}

// ---- Event handlers ----

void MainCanvas::OnUpdateHUDEnergy() { updateHUDEnergy(); }
void MainCanvas::OnUpdateHUDExp() { updateHUDLevelExp(); }
void MainCanvas::OnUpdateHUDCurrency() { updateHUDCurrency(); }

void MainCanvas::OnShowWarningPopup(const std::string& wMsg, bool isWarning) {
    // Visibility and opacity are put back for each message, so a pool that was hidden or faded out
    // still shows it.
    warnings_->setVisible(true);
    warnings_->setOpacity(1);
    warnings_->showWarning(wMsg, isWarning);
}

void MainCanvas::OnShowBugWarningPopup() { uiRoot().push<PFSBugWarningPopup>(); }

void MainCanvas::OnPlayerLevelUpgrade() {
    // The title and experience line are redrawn here, attributes are announced through an event,
    // and the book list is refreshed by a direct call.
    updateHUDLevel();
    updateHUDLevelExp();
    EventManager::instance().callUpdatePlayerAttrById(0);
    if (player_) player_->updatePlayerBooks();
}

void MainCanvas::OnPlayerAutoExp(bool) {
    logInfo("角色自动修炼");
    toggleAutoExp(true);
}

// The menu id is not itself a popup index; menuPopupIndex translates it first.
void MainCanvas::OnPressedMenu(int menuId) { popups_->showMenuPopup(PopupContainer::menuPopupIndex(menuId)); }

void MainCanvas::OnShowPlayerContainer(bool) {
    if (player_) player_->showContainer();
}

void MainCanvas::OnShowCommonCardPopup(int ccpIdx, int ccId, int cpIdx, int uiId) {
    popups_->showCommonCardPopup(ccpIdx, ccId, cpIdx, uiId);
}

void MainCanvas::OnCloseCommonCardPopup() { popups_->togglePopup(false); }

void MainCanvas::OnShowAttrsTipPopup(const std::string& aType) { popups_->showAttrsTipPopup(aType); }

void MainCanvas::OnToggleAutoLearnBook(int pIdx, bool isOn) { toggleBookLearning(pIdx, isOn); }

void MainCanvas::OnExploreCardBattle(int ecId, const NPCData& cntNPC, bool isBoss) {
    AudioManager::Ins().PauseBGMMusic();
    if (!battle_) return;
    battle_->showView();
    battle_->startBattle(ecId, cntNPC, isBoss);
}

// The result is not looked at: win or lose, the view is hidden and the attributes are redrawn.
void MainCanvas::OnBattleOver(int, bool) {
    if (battle_) battle_->hideView();
    if (player_) player_->updatePlayerAttrs();
}

void MainCanvas::OnUseMaterialByType(int aIdx) {
    // Type 2 redraws the character's attributes; every other type redraws the experience line
    // instead.
    if (aIdx == 2) {
        if (player_) player_->updatePlayerAttrs();
        return;
    }
    updateHUDLevelExp();
}

// The medicine's index is passed on unchanged as the attribute id, so the two numberings must stay
// the same.
void MainCanvas::OnUseMedicineByType(int aIdx) { EventManager::instance().callUpdatePlayerAttrById(aIdx); }

}  // namespace lingka::ui
