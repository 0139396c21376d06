// One reward of a redeemed gift code: the framed icon, the card's name and
// the count. Only shows: the rule that redeemed the code granted it.
#pragma once

#include "engine/Node.h"

namespace lingka::engine {
class App;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;

class GiftRewardItem final : public engine::Node {
public:
    static constexpr engine::Vec2 size{640, 140};
    explicit GiftRewardItem(engine::App& app);
    void setItemData(int ccId, int ccNum);
    int shownCcId = 0;

private:
    ItemIcon* icon_;
    engine::Text* txtName_;
    engine::Text* txtNum_;
};

}  // namespace lingka::ui
