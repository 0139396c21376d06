/*
 * Builds the widgets that the realm popups have in common and sends their notices. Each builder
 * adds its nodes to the given parent and returns the ones a caller may need later, mostly to
 * change their text. Warnings and attribute changes go out through EventManager, so a popup needs
 * no link to the HUD.
 */
#include "ui/realms/RealmKit.h"

#include "core/EventManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"

namespace lingka::ui::realmkit {

using namespace engine;

Text& label(Node& parent, const std::string& text, const Rect& r, int fontSize, Color color, HAlign h,
            std::string name) {
    auto& t = parent.add<Text>(text, fontSize, std::move(name));
    t.setRect(r);
    t.setAlign(h, VAlign::Middle);
    t.setColor(color);
    return t;
}

Button& actionButton(Node& parent, const std::string& text, const Rect& r, bool primary, std::string name,
                     std::function<void()> handler) {
    auto& b = parent.add<Button>(text, theme::fontButton, std::move(name));
    if (primary)
        theme::stylePrimary(b);
    else
        theme::styleSecondary(b);
    b.setRect(r);
    onClickWithSound(b, std::move(handler));
    return b;
}

Text& outcomeBox(Node& parent, const Rect& r, const std::string& placeholder) {
    auto& box = parent.add<Panel>(theme::woodDark.withAlpha(0.88f), "outcomeBox");
    box.setRect(r);
    box.setBorder(theme::goldDark, 4);
    auto& text = box.add<Text>(placeholder, theme::fontBody, "txtResult");
    // The insets keep the text clear of the box's border, which is 4 wide.
    text.fillParent(40, 36, 40, 36);
    // Left and top: a text being revealed grows in place instead of re-centring.
    text.setAlign(HAlign::Left, VAlign::Top);
    text.setColor(theme::textOnDark);
    return text;
}

// Item i sits in row i / 2 and column i % 2. With width 848 and rowH 76, item 5 lands in row 2,
// column 1: x is 40 + 424 = 464, y is 152 and the label is 364 wide.
std::vector<Text*> attrGrid(Node& parent, int count, float width, float rowH, const std::string& namePrefix) {
    std::vector<Text*> items;
    for (int i = 0; i < count; ++i) {
        const int row = i / 2;
        const int col = i % 2;
        // Column 0 is tested so that a banded row gets one band, not two. With five rows, rows 0,
        // 2 and 4 are banded, and each band is added before the labels of its row.
        if (col == 0 && row % 2 == 0) {
            auto& band = parent.add<Panel>(theme::parchment.withAlpha(0.6f), "band");
            band.setRect({0, row * rowH, width, rowH});
        }
        items.push_back(&label(parent, "", {40.0f + col * width / 2, row * rowH, width / 2 - 60, rowH}, theme::fontBody,
                               theme::textTitle, HAlign::Left, namePrefix + std::to_string(i)));
    }
    return items;
}

std::string plus(const std::string& value) {
    std::string out = "+";
    out += value;
    return out;
}

std::string plus(int value) { return plus(std::to_string(value)); }

void warn(const std::string& text) { EventManager::instance().callShowWarningPopup(text, true); }

// Both notices go out even when the experience did not move, so callers need not tell the cases
// apart.
void attrsChanged() {
    auto& events = EventManager::instance();
    events.callUpdatePlayerAttrById(0);
    events.callUpdateHUDExp();
}

}  // namespace lingka::ui::realmkit
