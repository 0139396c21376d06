#include "ui/shell/GameShell.h"

#include <cstdlib>
#include <functional>
#include <utility>
#include <limits>

#include "core/EventManager.h"
#include "core/GameStartup.h"
#include "core/data/RecordInvariants.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/GameStory.h"
#include "ui/shell/LoadingScreen.h"
#include "ui/shell/LoginCompliance.h"
#include "ui/shell/MainScreen.h"
#include "ui/goods/BookPopup.h"
#include "ui/rewards/VideoShopPopup.h"
#include "ui/rewards/GiftCardPopup.h"
#include "ui/goods/ManufactoryPopup.h"
#include "ui/market/MarketPopup.h"
#include "ui/rewards/VideoShopCooldown.h"
#include "ui/shell/StartupFailPopup.h"
#include "ui/rewards/RewardedVideoManager.h"
#include "ui/battle/BattleField.h"
#include "ui/board/BoardBench.h"
#include "ui/board/BoardView.h"
#include "ui/goods/GoodsPopups.h"
#include "ui/realms/RealmPopups.h"

namespace lingka::ui {

namespace {

int clampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The board of the main screen, when it is up.
BoardView* findBoard(engine::App& app) {
    for (engine::Screen* screen : app.ui().screens())
        if (auto* main = dynamic_cast<MainScreen*>(screen)) return dynamic_cast<BoardView*>(main->cardsPool());
    return nullptr;
}

class GameShell final : public engine::GameHooks {
public:
    // Every start: the load sequence, then the loading screen with the
    // sign-in beside it; enter leads into the intro story or the main game.
    void start(engine::App& app) override {
        const StartupOutcome outcome = load(app);
        if (outcome.clockValid && !outcome.tablesLoaded) return;
        login_ = std::make_shared<LoginCompliance>(app.platform().login.get(), RunData::releaseMode);
        LoadingScreen::Ways ways;
        ways.enterMainGame = [this, &app] { enterMainGame(app); };
        ways.showGameStory = [this, &app] {
            app.ui().push<GameStory>(app, [this, &app] { enterMainGame(app); });
            EventManager::instance().callShowGameStory();
        };
        app.ui().push<LoadingScreen>(app, login_, !outcome.clockValid, std::move(ways));
    }

    // As a script that tests something else starts: no loading screen, no
    // sign-in and no story, straight into the main game.
    void startAtMain(engine::App& app) override {
        const StartupOutcome outcome = load(app);
        if (!outcome.clockValid) {
            app.ui().push<StartupFailPopup>(app, "时间异常", "检测到设备时间异常，\n请校准系统时间后再进入游戏。");
            return;
        }
        if (outcome.tablesLoaded) enterMainGame(app);
    }

    // The main screen with every board slot taken and goods flying to their
    // stacks, played in a scratch folder (the player's saves stay untouched).
    void startBench(engine::App& app) override {
        benchFolder_ = std::make_unique<BenchFolder>();
        startAtMain(app);
        if (BoardView* board = findBoard(app)) boardBench_ = std::make_unique<BoardBench>(app, *board);
    }

    std::optional<nlohmann::ordered_json> playerRecord(engine::App&) override {
        if (!loaded_) return std::nullopt;
        return toJson(RunData::instance().playerData);
    }

    std::vector<std::string> recordBreaks(engine::App&) override {
        if (!loaded_) return {};
        return checkRecordInvariants(RunData::instance().playerData);
    }

    SlotResult revealSlot(engine::App& app, int slot) override {
        BoardView* board = findBoard(app);
        if (!board) return {std::nullopt, "no board on this screen"};
        if (auto centre = board->revealSlot(slot)) return {centre, {}};
        return {std::nullopt, "the board has no slot " + std::to_string(slot) + " (slots 0 to " +
                                  std::to_string(board->slotCount() - 1) + ")"};
    }

    std::optional<SlotView> slotView(engine::App& app, int slot) override {
        BoardView* board = findBoard(app);
        if (!board) return std::nullopt;
        const auto rect = board->slotScreenRect(slot);
        if (!rect) return std::nullopt;
        return SlotView{*rect, board->worldRect()};
    }

    void exitGame(engine::App& app) override {
        // Nothing is written by a game that never got past its checks.
        if (inGame_ && !saveAtPauseOrExit()) logError("退出时存档失败");
        app.requestQuit();
    }

    std::optional<std::string> gm(engine::App& app, const std::string& action, std::optional<long long> amount) override {
        if (!inGame_) return "the main game has not started";
        RunData& run = RunData::instance();
        PlayerRecord& p = run.playerData;
        auto& events = EventManager::instance();
        const long long n = amount.value_or(0);
        if (action == "exp") {
            p.currentExp = addSaturating(p.currentExp, static_cast<double>(n));
            events.callUpdateHUDExp();
        } else if (action == "currency") {
            run.updateCurrency(clampToInt(n), true);
            events.callUpdateHUDCurrency();
        } else if (action == "currency clear") {
            run.clearCurrency();
            events.callUpdateHUDCurrency();
        } else if (action == "energy fill") {
            p.currentEnergy = std::max(p.currentEnergy, p.maxEnergy);
            events.callUpdateHUDEnergy();
        } else if (action == "energy clear") {
            run.clearEnergy();
            events.callUpdateHUDEnergy();
        } else if (action == "daily") {
            run.refreshDailyRecords();
            events.callUpdateHUDEnergy();
        } else if (action == "adcount") {
            p.videosWatched = addSaturating(p.videosWatched, n);
        } else if (action.rfind("drop ", 0) == 0 || action.rfind("find ", 0) == 0) {
            const int ccId = std::atoi(action.c_str() + 5);
            if (!RunData::getCommonCardById(ccId)) return "no catalogue card " + action.substr(5);
            if (action[0] == 'd') {
                // Goods reach the board as a purchase's do.
                announce(run.board().receiveBought(ccId, clampToInt(n)));
            } else {
                // As a map's find: from the board's first map card, flying to the stack.
                BoardView* board = findBoard(app);
                std::optional<engine::Rect> from;
                for (int slot = 0; board && slot < board->slotCount() && !from; ++slot)
                    if (run.slotEntry(slot).typeValue == static_cast<int>(RunData::commonCardType::explore))
                        from = board->slotScreenRect(slot);
                if (!from) return "no map card on the board";
                announce(run.board().receiveFound(ccId, clampToInt(n), CardRect{from->x, from->y, from->w, from->h}));
            }
        } else {
            return "unknown developer action '" + action + "'";
        }
        std::string line = "调试: " + action;
        if (amount) line += ' ' + std::to_string(n);
        logInfo(line);
        return std::nullopt;
    }

private:
    // The audio manager (the music begins) and the load sequence; a damaged
    // package ends here with a popup whose only button quits.
    StartupOutcome load(engine::App& app) {
        registerGoodsPopups();
        audio_ = std::make_unique<AudioManager>(app);
        MarketPopup::registerPopup();
        BookPopup::registerPopup();
        ManufactoryPopup::registerPopup();
        VideoShopPopup::registerPopup();
        GiftCardPopup::registerPopup();
        // The video service starts with its manager; the shop's pause runs on real time.
        videoShopCooldown_ = std::make_unique<VideoShopCooldown>([&app] { return app.scheduler().now(engine::TimeKind::Real); });
        ads_ = std::make_unique<RewardedVideoManager>(app);
        registerExploreScreens();
        const StartupOutcome outcome = runLoadSequence();
        audio_->initAudioSourceVolumes();
        loaded_ = outcome.ready();
        if (outcome.clockValid && !outcome.tablesLoaded)
            app.ui().push<StartupFailPopup>(app, "数据损坏", "游戏数据读取失败，\n请重新安装灵卡。");
        return outcome;
    }

    void enterMainGame(engine::App& app) {
        registerRealmPopups();
        auto& main = app.ui().push<MainScreen>(app);
        main.onReplaceSave = [this, &app](std::function<Outcome()> action, std::string doneNotice) {
            replaceSave(app, std::move(action), std::move(doneNotice));
        };
        inGame_ = true;
        EventManager::instance().callStartMainGame();
    }

    // Between frames, with no screen's handler running: the action, and when
    // it put another save in place, every screen made afresh from the run
    // state bound to that save, read from disk as at a start.
    void replaceSave(engine::App& app, std::function<Outcome()> action, std::string doneNotice) {
        if (replacing_) return;
        replacing_ = std::make_shared<int>(0);
        app.addFrameTask(replacing_, [this, &app, action = std::move(action), doneNotice = std::move(doneNotice)] {
            // The task goes with this frame: nothing below may run twice.
            const auto running = std::exchange(replacing_, nullptr);
            const Outcome outcome = action();
            if (!outcome.done) {
                EventManager::instance().callShowWarningPopup(outcome.refusal().value_or("没有导入"), true);
                return;
            }
            inGame_ = false;
            app.ui().closeAll();
            const StartupOutcome reloaded = reloadSavedGame();
            if (!reloaded.returningPlayer) logError("换上的存档没有读出，已按新玩家开始");
            audio_->initAudioSourceVolumes();
            enterMainGame(app);
            EventManager::instance().callShowWarningPopup(doneNotice, false);
        });
        app.ui().markDirty();
    }

    std::shared_ptr<LoginCompliance> login_;
    std::unique_ptr<BenchFolder> benchFolder_;
    std::unique_ptr<BoardBench> boardBench_;
    std::unique_ptr<AudioManager> audio_;
    std::unique_ptr<VideoShopCooldown> videoShopCooldown_;
    std::unique_ptr<RewardedVideoManager> ads_;
    bool loaded_ = false;
    bool inGame_ = false;
    // Held while a replaced save waits for the next frame.
    std::shared_ptr<int> replacing_;
};

}  // namespace

std::unique_ptr<engine::GameHooks> makeGameHooks() { return std::make_unique<GameShell>(); }

}  // namespace lingka::ui
