// The reward panel of a won battle: the rows of what the monster dropped,
// shown one after another 0.05 s apart, and the button that ends the
// battle. The goods are already on the board when the panel opens (the
// confirm rolled and handed them over); the rows only show them.
#pragma once

#include <functional>
#include <vector>

#include "core/board/CardEntry.h"
#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class App;
class Button;
class Image;
class Node;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PopupFrame;

// One row: the frame of the card's type, its icon, name and "数量:{0}".
class RewardItem : public engine::Node {
public:
    RewardItem(engine::App& app, int ccId, int count);
    static constexpr engine::Vec2 size{700, 150};
    static std::string countText(int count) { return "数量:" + std::to_string(count); }
};

class BattleRewards : public engine::Node {
public:
    static constexpr double dropInterval = 0.05;

    explicit BattleRewards(engine::App& app);
    // Shows the panel with these goods; the rows of an earlier battle go.
    void setDropItemsData(const std::vector<Goods>& drops);
    void hidePanel();
    std::size_t rowCount() const { return dropItemList.size(); }
    // The panel's button (onCollectRewards of the battle screen).
    std::function<void()> onConfirm;
    engine::Rect panelRect() const;

private:
    engine::Routine startDropItems(std::vector<Goods> drops);

    engine::App& app_;
    PopupFrame* frame_;
    engine::Node* rewardsContainer_;
    engine::Text* emptyText_;
    engine::Button* confirm_;
    std::vector<engine::Node*> dropItemList;
    engine::RoutineHandle roll_;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
