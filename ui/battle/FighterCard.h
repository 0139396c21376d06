// One side of the battle screen: the fighter's picture in its frame, the
// name and the health bar. The card lunges towards its opponent when it
// strikes; the battle screen moves it and says when the blow lands.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace lingka::engine {
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

// The health bar: fill = current / max, "{0}/{1}" over it; below 0 reads 0.
class HealthBar : public engine::Node {
public:
    explicit HealthBar(std::string name = "HealthBar");
    void show(std::int64_t current, std::int64_t max);
    static std::string healthText(std::int64_t current, std::int64_t max);

private:
    engine::Image* fill_;
    engine::Text* text_;
};

class FighterCard : public engine::Node {
public:
    static constexpr float atkDistance = 30;   // lunge length, layout units
    static constexpr float atkMoveSpeed = 500;  // units per second

    FighterCard(bool isPlayer, std::string name);
    const bool isPlayer;

    // The fighter's name and picture (a missing picture keeps the last one).
    void setStat(const std::string& fighterName, const std::string& iconPath);
    void showHealth(std::int64_t current, std::int64_t max) { bar_->show(current, max); }

    // Where the card rests; a lunge starts and ends there.
    engine::Vec2 selfPos;
    engine::Vec2 targetPos;

    static constexpr engine::Vec2 size{400, 540};

private:
    engine::Image* icon_;
    engine::Text* name_;
    HealthBar* bar_;
};

}  // namespace lingka::ui
