// The battle as the main screen drives it: shown with the explore card, the
// monster and the boss flag; the battle raises battleOver when it is done
// and the main screen hides it. The game's battle is BattleField (ui/battle/).
#pragma once

#include "core/data/Tables.h"
#include "engine/Screen.h"

namespace lingka::ui {

class BattleView : public engine::Screen {
public:
    explicit BattleView(std::string name = "BattleView");
    virtual void startBattle(int ecId, const NPCData& npc, bool isBoss) = 0;
    void showView() { setVisible(true); }
    void hideView() { setVisible(false); }
    // A battle runs to its end: the back key does not leave it.
    bool onBack() override { return visible(); }
};

}  // namespace lingka::ui
