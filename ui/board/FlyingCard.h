// One flying card: a small copy of the goods' card (tablet, name, icon,
// "数量:{0}") that rises from where the goods were found and then flies to
// the stack they join.
#pragma once

#include <string>

#include "engine/Node.h"

namespace lingka::engine {
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class FlyingCard final : public engine::Node {
public:
    FlyingCard();

    static constexpr float riseOffset = 40;         // the rise starts this far above the source
    static constexpr float floatHeight = 120;     // and goes this much higher
    static constexpr double floatDuration = 0.6;  // seconds of game time
    static constexpr double flyDuration = 0.3;    // seconds of game time

    // Shows goods: the tablet and icon images, the name and the count.
    void setGoods(const std::string& tablet, const std::string& icon, const std::string& name, int num);

private:
    engine::Image* tablet_ = nullptr;
    engine::Image* icon_ = nullptr;
    engine::Text* name_ = nullptr;
    engine::Text* count_ = nullptr;
};

}  // namespace lingka::ui
