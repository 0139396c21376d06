// What the popups of goods cards share: the game's frame titled with the
// card's name, a head with the card's icon on its item frame, its name and
// lines under it, a description, a row of buttons along the bottom, and the
// plumbing every such popup needs (routines that end with it, the warning of
// a refused action, closing itself). Each popup reads the record when it is
// made and again after each of its actions, so it shows the record as it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/RunData.h"
#include "engine/Routines.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class GoodsPopup : public PopupFrame {
public:
    static constexpr float width = 900;
    static constexpr float bodyWidth = width - 112;  // inside the frame's border
    static constexpr float buttonH = 112;

protected:
    GoodsPopup(engine::App& app, std::string title, float height, std::string name);

    // The head: icon on the item frame of the card type, the name, and up to
    // three lines beside it. Returns the text lines for later updates.
    std::vector<engine::Text*> addHead(const CommonCard& card, const std::string& iconPath, int lines);
    // The card's description under the head, wrapped, from y down `height` units.
    engine::Text& addDesc(const std::string& desc, float y, float height);
    // A text in the body at r.
    engine::Text& addText(const std::string& text, engine::Rect r, int size, engine::Color color,
                          const std::string& name = "text");
    // Buttons in a row at the bottom of the body, laid out as they are added.
    engine::Button& addButton(const std::string& label, bool primary, std::function<void()> onClick);
    // A thin divider across the body at y.
    void addDivider(float y);

    // Shows the refusal or notice of a rule, if any; true when it was done.
    static bool report(const GoodsResult& result);
    // The popup's work is over: the host closes it.
    static void closeSelf();
    engine::RoutineHandle start(engine::Routine routine);

    engine::App& app_;

private:
    void layoutButtons();
    std::vector<engine::Button*> buttons_;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
