// The main game screen: the HUD (level, cultivation, energy, spirit stones,
// game clock), the board area that hosts the card pool, and every timer of
// the running game: the autosave, the energy countdown, automatic
// cultivation, one book-learning routine per book slot, the HUD clock with
// the bonus expiry and the daily-refresh check. It listens to the hub's
// events while shown and turns them into screen changes: the popup host,
// the warning pool, the settings, the player screen and the battle view
// are its companions, each a screen of its own layer.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Routines.h"
#include "engine/Screen.h"
#include "ui/saves/SavesPopup.h"

namespace lingka::engine {
class App;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class BattleView;
class EnergyTipPopup;
class SettingsPopup;
class WarningPool;
class PlayerView;
class PopupHost;

class MainScreen final : public engine::Screen {
public:
    explicit MainScreen(engine::App& app);
    ~MainScreen() override;

    // The area of the main screen where the card pool lives.
    engine::Node& boardArea() { return *boardArea_; }
    PopupHost& popups() { return *popups_; }
    WarningPool& warnings() { return *warnings_; }
    SettingsPopup& settings() { return *settings_; }

    // How 存档管理 puts another save in place (the game shell sets it).
    ReplaceSave onReplaceSave;

    void onShow() override;
    void onHide() override;
    bool onBack() override;
    void onPause() override;
    void onResume() override;
    void update(double gameDelta, double realDelta) override;
    // The card pool, once the board is built into this screen; null before.
    engine::Node* cardsPool() const { return cardsPool_.get(); }
    std::optional<nlohmann::ordered_json> record() const override;

    // ---- HUD ----
    void updateHUDLevel();
    void updateHUDLevelExp();
    void updateHUDEnergy();
    void updateHUDCurrency();
    void updateHUDGameTime();
    // The energy countdown text: "本次还需{t}恢复".
    void updateDisplay(int remainingSeconds);
    static std::string energyCountdownText(int remainingSeconds);
    // The energy tip's line: the countdown, or energyFullText while energy is full.
    static std::string energyTipText(int remainingSeconds);
    static constexpr std::string_view energyFullText = "灵力已满";
    // A book's name in its brackets, 《吐纳诀》.
    static std::string bookTitle(const std::string& name);

    // ---- Routines ----
    // On: automatic cultivation on and its routine started (once); off: stopped.
    void toggleAutoExp(bool on);
    bool autoExpRunning() const { return cultivation_.active(); }
    // On: the learning routine of book slot pIdx started (once); off: stopped.
    void toggleBookLearning(int pIdx, bool on);
    bool bookRoutineRunning(int pIdx) const;
    bool mainGameStarted() const { return started_; }
    int energyRemaining() const { return energyRemaining_; }  // seconds until the next point

    // ---- Buttons ----
    void onLeaveGame();
    void onContinueGame();
    void onOpenEnergyTip();
    void onCloseEnergyTip();
    void onClosePlayerView();
    void onCloseOfflineReport();
    void onOpenSettings();
    void onCloseSettings();

    // ---- Event handlers ----
    void OnStartMainGame();
    void OnUpdateHUDEnergy();
    void OnUpdateHUDExp();
    void OnUpdateHUDCurrency();
    void OnShowWarningPopup(const std::string& wMsg, bool isWarning);
    void OnShowBugWarningPopup();
    void OnPlayerLevelUpgrade();
    void OnPlayerAutoExp(bool isAuto);
    void OnPressedMenu(int menuId);
    void OnShowPlayerView(bool isShow);
    void OnShowCardPopup(int popupIndex, int ccId, int boardSlot, int uiId);
    void OnCloseCardPopup();
    void OnShowAttrsTipPopup(const std::string& aType);
    void OnToggleAutoLearnBook(int pIdx, bool isOn);
    void OnExploreCardBattle(int ecId, const NPCData& cntNPC, bool isBoss);
    void OnBattleOver(int ecId, bool isPlayerWin);
    void OnUseMaterialByType(int aIdx);
    void OnUseMedicineByType(int aIdx);

    static constexpr std::size_t handlerCount = 18;
    // Seconds between looks at an empty book slot: no frame is spent on it.
    static constexpr double emptyBookSlotPoll = 1.0;

private:
    void buildHud();
    // Every HUD text and bar from the record as it is now.
    void refreshHud();
    void subscribeHandlers();
    void unsubscribeHandlers();
    void offlineRewards();
    void onEnergyTick();
    void runDailyCheck();
    void addBoardView();
    void showOfflinePopup(const std::string& text);
    void showExitPopup();

    engine::Routine saveRoutine();
    engine::Routine energyRoutine();
    engine::Routine cultivationRoutine();
    // Waits until the slot's next level is due and ticks it (tickBookSlot).
    engine::Routine bookRoutine(int pIdx);
    // The events and notices of a tick of the running game.
    void showBookTick(int pIdx, const BookSlotTick& tick);
    // The HUD clock every hudClockInterval of real time, with the bonus expiry;
    // the daily-refresh check every dailyCheckInterval of game time.
    // Routines rather than per-frame counters, so an idle loop sleeps until they are due.
    engine::Routine hudClockRoutine();
    engine::Routine dailyCheckRoutine();

    engine::App& app_;
    bool clockValid_ = false;
    bool started_ = false;
    bool firstFrameDone_ = false;

    // Companions (screens of their own layers, owned by the UI once shown).
    PopupHost* popups_ = nullptr;
    WarningPool* warnings_ = nullptr;
    SettingsPopup* settings_ = nullptr;
    PlayerView* player_ = nullptr;
    BattleView* battle_ = nullptr;
    engine::NodeRef energyTip_;
    engine::NodeRef exitPopup_;
    engine::NodeRef offlinePopup_;
    engine::NodeRef cardsPool_;

    // HUD.
    engine::Node* boardArea_ = nullptr;
    engine::Text* txtLevel_ = nullptr;
    engine::Text* txtExp_ = nullptr;
    engine::Text* txtEnergy_ = nullptr;
    engine::Text* txtCurrency_ = nullptr;
    engine::Text* txtGameTime_ = nullptr;
    engine::Image* expFill_ = nullptr;
    engine::Image* energyFill_ = nullptr;

    // Timers.
    std::array<engine::RoutineHandle, RunData::bookTotalNum> bookRoutines_;
    engine::RoutineHandle cultivation_;
    engine::RoutineHandle saveRoutine_;
    engine::RoutineHandle energyRoutine_;
    engine::RoutineHandle hudClock_;
    engine::RoutineHandle dailyCheck_;
    int energyRemaining_ = static_cast<int>(RunData::energyInterval);

    std::vector<Subscription> handlers_;
};

}  // namespace lingka::ui
