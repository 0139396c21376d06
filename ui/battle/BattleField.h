// The battle screen: the player and the monster face each other and strike
// in turn, the player first, each strike a short lunge whose blow lands at
// its end point (the battle engine decides what it does). The report or the
// attribute comparison fills the middle; skip is allowed after 2.3 s and
// then resolves the rest at once. Confirm settles the battle in one step
// (health, the map's progress, the drops) and a win opens the reward panel;
// the battle is over (battleOver) when the player closes it, or at once
// after a defeat.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/explore/BattleEngine.h"
#include "core/data/Tables.h"
#include "engine/Routines.h"
#include "ui/battle/BattleView.h"

namespace lingka::engine {
class App;
class Button;
class Node;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class BattleReports;
class BattleRewards;
class FighterCard;

class BattleField final : public BattleView {
public:
    explicit BattleField(engine::App& app);

    static constexpr double countdownTime = 2.3;
    static constexpr double startDelay = 1;
    static constexpr double attackDelay = 1;
    static constexpr double turnDelay = 0.3;

    // updateEntityData: a new battle against the monster of map ecId.
    void startBattle(int ecId, const NPCData& npc, bool isBoss) override;

    // The skip / confirm button, the reward panel's button and the report toggle.
    void onSkipOrConfirm();
    void onCollectRewards();
    void onToggleReport();

    // The attribute rows' values: 1 to 3 whole numbers, 4 to 9 thousandths
    // as a percentage with one decimal (155 -> "15.5%"); "" for another index.
    static std::string attrText(int attrIdx, int value);

    bool isBattling() const { return isBattling_; }
    const BattleEngine* battle() const { return engine_ ? &*engine_ : nullptr; }
    BattleReports& reports() { return *report_; }
    BattleRewards& rewards() { return *rewards_; }

private:
    engine::Routine countdown();
    engine::Routine autoBattle();
    engine::Routine entityAttack(FighterCard& card);
    void lunge(FighterCard& card);
    void stopLunges();
    void onBlowLanded(bool isPlayer);
    bool endCheck();
    void finishBattle();
    void toggleBattle(bool on);
    void showFighters();
    void syncReport();
    void setSkipText(const std::string& text);

    engine::App& app_;
    std::optional<BattleEngine> engine_;
    int battleMapId = 1;
    NPCData opponent;
    bool fightingBoss = false;
    bool isPlayerTurn = true;
    bool showReport = true;
    bool isBattling_ = false;
    bool confirmed_ = false;
    bool rewardsOpen_ = false;
    bool countdownDone_ = false;
    std::size_t reported_ = 0;  // engine entries handed to the report

    engine::Text* title_ = nullptr;
    FighterCard* playerCard_ = nullptr;
    FighterCard* monsterCard_ = nullptr;
    engine::Node* attrPanel_ = nullptr;
    engine::Text* attrMonsterName_ = nullptr;
    std::array<engine::Text*, 9> attrPlayer_{};
    std::array<engine::Text*, 9> attrMonster_{};
    BattleReports* report_ = nullptr;
    BattleRewards* rewards_ = nullptr;
    engine::Button* skip_ = nullptr;
    engine::Button* reportToggle_ = nullptr;

    engine::RoutineHandle autoBattle_;
    engine::RoutineHandle countdown_;
    engine::RoutineHandle starting_;
    engine::RoutineHandle playerLunge_;
    engine::RoutineHandle monsterLunge_;
    engine::RoutineGroup routines_;
};

// Registers the map collection with the popup host (the main screen makes
// the battle screen itself).
void registerExploreScreens();

}  // namespace lingka::ui
