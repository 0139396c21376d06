// The popup of a technique book: its cover, name, description, what it
// trains and how fast, how many learning slots are free, and the learn
// button (one copy of a book at a time; "功法没有空位" while no open slot is free).
#pragma once

#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class BookPopup final : public PopupFrame {
public:
    BookPopup(engine::App& app, int ccId, int boardSlot);
    static void registerPopup();

    // The time of one level: "5分0秒", "1时0分0秒", "45秒".
    static std::string learnTimeText(int seconds);
    // "空闲槽位 1/2", or the book being learned already.
    std::string slotText() const;

    void onLearn();

private:
    void showSlots();

    int ccId_;
    int boardSlot_;
    engine::Text* slots_;
};

}  // namespace lingka::ui
