// The five technique-book slots of the player screen, each a BookSlotItem:
// a locked slot shows its lock and the level that opens it, a free one
// "空闲", a learning one the book's icon, "{name}({level}/{max})", the
// attribute and its gain, and the time to the next level, counted down
// every second while the screen is shown. A slot is refreshed on its
// book's level, completion and routine events.
#pragma once

#include <array>
#include <vector>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class App;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;

class BookSlotItem final : public engine::Node {
public:
    static constexpr engine::Vec2 itemSize{144, 330};

    BookSlotItem(engine::App& app, int bIdx, std::string unlockText);
    // Rebuilt from the record as it is now.
    void refresh();
    // Only the time to the next level; false when the slot shows no book.
    bool updateTime();
    // "HH:MM:SS" of the whole seconds; a time already due shows 00:00:00.
    static std::string timeText(std::int64_t seconds);

private:
    int bIdx_;
    std::string unlockText_;
    ItemIcon* icon_;
    engine::Image* lock_;
    engine::Text* name_;
    engine::Text* level_;
    engine::Text* attr_;
    engine::Text* timeLabel_;
    engine::Text* time_;
};

class BookSlots final : public engine::Node {
public:
    // The five slots spread over width.
    BookSlots(engine::App& app, float width);
    void refresh();
    void refreshSlot(int bIdx);
    BookSlotItem& item(int bIdx) { return *items_[static_cast<std::size_t>(bIdx)]; }

private:
    void startTicking();

    engine::App& app_;
    std::array<BookSlotItem*, RunData::bookTotalNum> items_{};
    std::vector<Subscription> subs_;
    engine::RoutineGroup ticker_;
};

}  // namespace lingka::ui
