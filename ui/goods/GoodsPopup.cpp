/*
 * Builds the shared parts of a goods popup inside the frame's body and gives its subclasses one
 * way to report results, close and run routines. A subclass constructor calls the add functions in
 * turn, passing its own y positions, while buttons are placed without one because the whole row is
 * laid out again at each addition. The nodes belong to the body; the pointers and references
 * handed back are for later updates.
 */
#include "ui/goods/GoodsPopup.h"

#include "core/EventManager.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float headIcon = 200;
constexpr float buttonGap = 36;
constexpr float maxButtonW = 300;
}  // namespace

GoodsPopup::GoodsPopup(App& app, std::string title, float height, std::string name)
    : PopupFrame(std::move(title), {width, height}, 0, std::move(name)), app_(app) {}

std::vector<Text*> GoodsPopup::addHead(const CommonCard& card, const std::string& iconPath, int lines) {
    auto& frameImg = body().add<Image>(theme::itemFrame(card.cardType), "itemFrame");
    frameImg.setRect({0, 8, headIcon, headIcon});
    auto& icon = frameImg.add<Image>(iconPath, "icon");
    icon.fillParent(24, 24, 24, 24);
    icon.setPreserveAspect(true);
    // A card without a picture shows the bare item frame.
    icon.setVisible(!iconPath.empty());

    const float x = headIcon + 36;
    auto& nameText = addText("", {x, 8, bodyWidth - x, 64}, theme::fontTitle, theme::textTitle, "txtName");
    nameText.setWrap(false);
    cardlayout::setFittedText(nameText, card.name, theme::fontTitle, bodyWidth - x);
    nameText.setAlign(HAlign::Left, VAlign::Middle);
    std::vector<Text*> out;
    for (int i = 0; i < lines; ++i) {
        // Lines are 46 apart, at y 84, 130 and 176, so a third one ends at 220, just above a
        // divider at 226.
        auto& line = addText("", {x, 84 + 46.0f * static_cast<float>(i), bodyWidth - x, 44}, theme::fontSmall,
                             theme::textBody, "headLine" + std::to_string(i));
        line.setWrap(false);
        out.push_back(&line);
    }
    return out;
}

Text& GoodsPopup::addDesc(const std::string& desc, float y, float height) {
    auto& text = addText(desc, {0, y, bodyWidth, height}, theme::fontSmall, theme::inkSoft, "txtDesc");
    // Descriptions are shown literally, with no markup read from them.
    text.setMarkup(false);
    return text;
}

Text& GoodsPopup::addText(const std::string& value, Rect r, int size, Color color, const std::string& n) {
    auto& text = body().add<Text>(value, size, n);
    text.setRect(r);
    text.setColor(color);
    text.setAlign(HAlign::Left, VAlign::Top);
    return text;
}

Button& GoodsPopup::addButton(const std::string& label, bool primary, std::function<void()> onClick) {
    // The name comes from the count before the button is added: btn0, btn1 and so on in the order
    // of the calls.
    auto& b = body().add<Button>(label, theme::fontButton, "btn" + std::to_string(buttons_.size()));
    if (primary)
        theme::stylePrimary(b);
    else
        theme::styleSecondary(b);
    onClickWithSound(b, std::move(onClick));
    buttons_.push_back(&b);
    layoutButtons();
    return b;
}

void GoodsPopup::layoutButtons() {
    const auto n = static_cast<float>(buttons_.size());
    // One or two buttons keep the full 300. Three share the row: (788 - 72) / 3 is about 239 each.
    // The count is at least 1, as addButton() stores the button first.
    const float w = std::min(maxButtonW, (bodyWidth - (n - 1) * buttonGap) / n);
    theme::layoutButtonRow(buttons_, w, buttonH, buttonGap, 0);
}

void GoodsPopup::addDivider(float y) {
    auto& line = body().add<Image>(theme::img::divider, "divider");
    line.setRect({40, y, bodyWidth - 80, 16});
}

bool GoodsPopup::report(const GoodsResult& result) {
    // The notice and the outcome are separate, so an action that was done may still show a
    // message.
    if (result.notice) EventManager::instance().callShowWarningPopup(result.notice->text, result.notice->isWarning);
    return result.done;
}

void GoodsPopup::closeSelf() { EventManager::instance().callCloseCardPopup(); }

RoutineHandle GoodsPopup::start(Routine routine) { return routines_.add(app_.scheduler().start(std::move(routine))); }

}  // namespace lingka::ui
