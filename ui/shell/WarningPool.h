// The floating messages of the game: three pooled items over every screen.
// A message rests for 1 s, then rises (ease-out) and fades out over 0.6 s.
// Items rest 50 units apart, each new one below the last; a fourth message
// while three are showing is dropped. Red text for warnings, black for
// notices. Every message shown is also noted for the driver's `expect warning`.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Routines.h"
#include "engine/Screen.h"

namespace lingka::engine {
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class WarningItem final : public engine::Node {
public:
    WarningItem(std::string name, float baseYPosition);

    void setMessage(const std::string& text, bool isWarning);
    const std::string& message() const;
    // Shown at full opacity / hidden with opacity 0.
    void showItem();
    void hideItem();

    float baseYPosition;  // resting height, layout units below the pool's first place
    bool activeStat = false;
    engine::RoutineHandle animation;

private:
    engine::Image* bubble_;
    engine::Text* text_;
};

class WarningPool final : public engine::Screen {
public:
    static constexpr int poolSize = 3;
    static constexpr float moveDistance = 300;  // layout units
    static constexpr double fadeDuration = 0.6;  // seconds of game time
    static constexpr double waitDuration = 1;    // seconds of game time
    static constexpr float verticalSpacing = 50;  // layout units
    // Where the first item rests: the top of its strip, in screen units.
    static constexpr float firstRestY = 1010;

    WarningPool();
    // Makes the three items; once.
    void initWarningPool();
    // False when the message was dropped (three already showing).
    bool showWarning(const std::string& message, bool isWarning);

    const std::vector<WarningItem*>& warningPool() const { return warningPool_; }
    const std::vector<WarningItem*>& activeItems() const { return activeItems_; }
    std::size_t availableCount() const { return availableItems_.size(); }

private:
    engine::Routine animate(WarningItem& item);
    void release(WarningItem& item);

    std::vector<WarningItem*> warningPool_;
    std::deque<WarningItem*> availableItems_;
    std::vector<WarningItem*> activeItems_;
};

}  // namespace lingka::ui
