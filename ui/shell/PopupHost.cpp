/*
 * Keeps one table of popup factories for the whole process and shows the nodes they make, one at a
 * time, under a shared close button. Each show method first removes the current popup, records
 * what is being shown, and then hands the new node to present, which attaches it, places the close
 * button, makes the host visible and starts the pop-in. The current popup is held by a NodeRef
 * that is tested before use, because the popup can disappear independently of the host.
 */
#include "ui/shell/PopupHost.h"

#include <map>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/player/AttrsTipPopup.h"
#include "ui/kit/PopupFrame.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {

struct Registry {
    std::map<int, MenuPopupFactory> menus;
    std::map<int, CardPopupFactory> cards;  // by card type
};

// The table is a local static, built on the first call, so a popup can be registered before a host
// exists and whatever the order of static initialisation.
Registry& registry() {
    static Registry r;
    return r;
}

// The dim behind a popup: takes every press and wheel, so nothing below reacts.
class Backdrop final : public Panel {
public:
    Backdrop() : Panel(theme::backdrop, "backdrop") {
        fillParent();
        setSwallowsPointer(true);
    }
    bool onWheel(Vec2) override { return true; }
};

}  // namespace

void PopupHost::registerMenuPopup(int index, MenuPopupFactory factory) { registry().menus[index] = std::move(factory); }
void PopupHost::registerCardPopup(int cardType, CardPopupFactory factory) {
    registry().cards[cardType] = std::move(factory);
}
void PopupHost::clearRegistry() { registry() = Registry{}; }

// The index is not menuValue minus 70000: 70003 has no case of its own, so 70004 gives 3 rather
// than 4, which keeps every result below menuPopupCount.
int PopupHost::menuPopupIndex(int menuValue) {
    switch (menuValue) {
        case 70000: return 0;
        case 70001: return 1;
        case 70002: return 2;
        case 70004: return 3;
        default: return 0;
    }
}

PopupHost::PopupHost(App& app) : Screen("PopupContainer"), app_(app) {
    setLayer(theme::layerPopupHost);
    add<Backdrop>();
    layer_ = &add<Node>("popupLayer");
    layer_->fillParent();
    auto& close = add<Button>("", theme::fontButton, "theCloseBtn");
    theme::styleClose(close);
    // Only a starting place; present sets the rectangle again for each popup it shows.
    close.setRect({940, 240, 96, 96});
    onClickWithSound(close, [this] { onClose(); });
    closeButton_ = &close;
    setVisible(false);
}

PopupHost::~PopupHost() = default;

void PopupHost::onShow() {
    closeButtonSub_ = EventManager::instance().toggleCloseButton.subscribe([this](bool on) { OnToggleCloseButton(on); });
}

void PopupHost::showMenuPopup(int index) {
    // An index outside 0 to 3 falls back to popup 0, as menuPopupIndex does for an unknown value.
    if (index < 0 || index >= menuPopupCount) index = 0;
    removeCurrent();
    shownMenu = index;
    shownCardPopup = -1;
    // Every menu popup is registered at start; one that is not fails as a factory that makes nothing.
    const auto& menus = registry().menus;
    const auto it = menus.find(index);
    // The second test is for an empty std::function, which would throw if called.
    present(it != menus.end() && it->second ? it->second(app_) : nullptr);
}

void PopupHost::showCardPopup(int popupIndex, int ccId, int boardSlot, int uiId) {
    removeCurrent();
    shownMenu = -1;
    shownCardPopup = popupIndex;
    const auto& cards = registry().cards;
    // An unknown ccId has card type 0, which has no popup.
    if (auto it = cards.find(RunData::cardTypeOf(ccId)); it != cards.end() && it->second) {
        // Only a missing or empty factory reaches the notice below. A factory that returns null
        // ends in the failure branch of present, which hides the host.
        present(it->second(app_, CardPopupRequest{popupIndex, ccId, boardSlot, uiId}));
        return;
    }
    present(cardGonePopup());
}

std::unique_ptr<Node> PopupHost::cardGonePopup() {
    logInfo("没有该类型的卡");
    auto frame = std::make_unique<PopupFrame>("灵卡", Vec2{860, 620});
    auto& text = frame->body().add<Text>("这张卡已不在卡池中", theme::fontBody, "cardGoneText");
    text.fillParent(20, 40, 20, 40);
    text.setAlign(HAlign::Center, VAlign::Middle);
    text.setColor(theme::textBody);
    return frame;
}

void PopupHost::showAttrsTipPopup(const std::string& aType) {
    removeCurrent();
    shownMenu = -1;
    shownCardPopup = -1;
    auto tip = std::make_unique<AttrsTipPopup>();
    // Filled before the move, since tip is null once present has taken it.
    tip->showAttrsByType(aType);
    present(std::move(tip));
}

void PopupHost::present(std::unique_ptr<Node> popup) {
    if (!popup) {
        // A factory that made nothing: the host stays closed rather than show an empty dim.
        logError("弹窗创建失败");
        togglePopup(false);
        return;
    }
    Node& shown = layer_->addChild(std::move(popup));
    currentPopup_ = shown.ref();
    // The button hangs over the frame's top right corner: it is 96 wide and starts 78 left of the
    // right edge, so it sticks out by 18, and it starts 30 above the top. A popup that is not
    // itself a PopupFrame gets the fixed place instead.
    if (auto* frame = dynamic_cast<PopupFrame*>(&shown)) {
        const Rect r = frame->restingRect();
        closeButton_->setRect({r.right() - 78, r.y - 30, 96, 96});
    } else {
        closeButton_->setRect({940, 240, 96, 96});
    }
    // The popup before this one may have switched the button off through OnToggleCloseButton, so
    // each opening switches it on again.
    closeButton_->setEnabled(true);
    closeButton_->setVisible(true);
    togglePopup(true);
    AudioManager::instance().PlayPopupOpenSound();
    // Pops in: a little small and clear, then full size with a slight overshoot.
    popIn_.cancel();
    // The tween captures a NodeRef and not a Node pointer, because the popup may be gone before
    // the tween ends; the callback then does nothing.
    NodeRef target = shown.ref();
    shown.setScale(theme::popupInScale);
    shown.setOpacity(0);
    closeButton_->setOpacity(0);
    popIn_ = routines().add(scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [this, target](float e) {
        Node* n = target.get();
        if (!n) return;
        n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
        // Opacity runs ahead of scale: at e = 0.5 it is 0.8, and from e = 0.625 it is full. The
        // clamp also absorbs the overshoot past 1, which the scale is left to show.
        const float alpha = std::clamp(e * 1.6f, 0.0f, 1.0f);
        n->setOpacity(alpha);
        closeButton_->setOpacity(alpha);
    }));
}

// Stops the pop-in first, so it can no longer change the button's opacity, then puts that opacity
// back to 1 in case the tween was cut short. The reference is cleared at once, so showing() is
// false even if the node itself lingers until its deferred removal. Calling it with no popup is
// harmless.
void PopupHost::removeCurrent() {
    popIn_.cancel();
    if (Node* n = currentPopup_.get()) n->destroyLater();
    currentPopup_ = {};
    closeButton_->setOpacity(1);
}

void PopupHost::togglePopup(bool show) { setVisible(show); }

void PopupHost::OnToggleCloseButton(bool active) {
    closeButton_->setEnabled(active);
    closeButton_->setVisible(active);
}

void PopupHost::onClose() {
    AudioManager::instance().PlayPopupCloseSound();
    removeCurrent();
    shownMenu = -1;
    shownCardPopup = -1;
    setVisible(false);
}

// Returns false only while hidden; a visible host reports the key as used even when it leaves the
// popup open.
bool PopupHost::onBack() {
    if (!visible()) return false;
    // A popup that switched the close button off (a running draw) keeps the back key too.
    if (closeButton_->enabled()) onClose();
    return true;
}

}  // namespace lingka::ui
