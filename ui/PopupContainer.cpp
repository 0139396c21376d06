/*
 * Hosts one popup at a time over a dim, with a single close button shared by whatever is shown.
 * Each show method removes the current popup, records in cntMenuId and cntCCPIdx what is opening,
 * gets a node from a registered factory or a built-in fallback, and hands it to present. That
 * takes ownership, places the close button, shows the host and starts the pop-in. The close button
 * and the back key both end in zCloseBtn, which undoes all of this.
 */
#include "ui/PopupContainer.h"

#include <map>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/AudioManager.h"
#include "ui/PFSPopupAttrsTip.h"
#include "ui/PopupFrame.h"
#include "ui/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {

// Shared by all hosts in the process. An empty attrsTip means the built-in tip is used.
struct Registry {
    std::map<int, MenuPopupFactory> menus;
    std::map<int, CardPopupFactory> cards;  // by card type
    AttrsTipFactory attrsTip;
};

// A local static is built on first use, so registering works even during static initialisation.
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

// Registering an index again replaces its earlier factory.
void PopupContainer::registerMenuPopup(int index, MenuPopupFactory factory) { registry().menus[index] = std::move(factory); }
void PopupContainer::registerCardPopup(int cardType, CardPopupFactory factory) {
    registry().cards[cardType] = std::move(factory);
}
void PopupContainer::registerAttrsTipPopup(AttrsTipFactory factory) { registry().attrsTip = std::move(factory); }
void PopupContainer::clearRegistry() { registry() = Registry{}; }

// The values have a gap: 70003 is not listed and falls to 0 like any unknown value, while 70004
// maps to 3.
int PopupContainer::menuPopupIndex(int menuValue) {
    switch (menuValue) {
        case 70000: return 0;
        case 70001: return 1;
        case 70002: return 2;
        case 70004: return 3;
        default: return 0;
    }
}

PopupContainer::PopupContainer(App& app) : Screen("PopupContainer"), app_(app) {
    setLayer(theme::layerPopupHost);
    add<Backdrop>();
    // Popups go into their own layer, added between the dim and the close button, so the button
    // stays above whichever popup is added later.
    layer_ = &add<Node>("popupLayer");
    layer_->fillParent();
    auto& close = add<Button>("", theme::fontButton, "theCloseBtn");
    theme::styleClose(close);
    close.setRect({940, 240, 96, 96});
    onClickWithSound(close, [this] { zCloseBtn(); });
    theCloseBtn_ = &close;
    setVisible(false);
}

PopupContainer::~PopupContainer() = default;

void PopupContainer::onShow() {
    // Through this event a popup can switch the close button on or off without knowing its host.
    closeBtnSub_ = EventManager::instance().toggleCloseBtn.subscribe([this](bool on) { OnToggleCloseBtn(on); });
}

// An index out of range opens popup 0. The card index becomes -1, since a menu and a card popup
// are never recorded as open together.
void PopupContainer::showMenuPopup(int index) {
    if (index < 0 || index >= menuPopupCount) index = 0;
    removeCurrent();
    cntMenuId = index;
    cntCCPIdx = -1;
    // Every menu popup is registered at start; one that is not fails as a factory that makes nothing.
    const auto& menus = registry().menus;
    const auto it = menus.find(index);
    present(it != menus.end() && it->second ? it->second(app_) : nullptr);
}

// Only ccId chooses the factory, by way of its card type; the other ids are passed on in the
// request. With no factory for the type, the player gets a notice instead of a closed host.
void PopupContainer::showCommonCardPopup(int ccpIdx, int ccId, int cpIdx, int uiId) {
    removeCurrent();
    cntMenuId = -1;
    cntCCPIdx = ccpIdx;
    const auto& cards = registry().cards;
    // An unknown ccId has card type 0, which has no popup.
    if (auto it = cards.find(RunData::getCardTypeByCCId(ccId)); it != cards.end() && it->second) {
        present(it->second(app_, CardPopupRequest{ccpIdx, ccId, cpIdx, uiId}));
        return;
    }
    present(cardGonePopup());
}

std::unique_ptr<Node> PopupContainer::cardGonePopup() {
    logInfo("没有该类型的卡");
    auto frame = std::make_unique<PopupFrame>("灵卡", Vec2{860, 620});
    auto& text = frame->body().add<Text>("这张卡已不在卡池中", theme::fontBody, "cardGoneText");
    text.fillParent(20, 40, 20, 40);
    text.setAlign(HAlign::Center, VAlign::Middle);
    text.setColor(theme::textBody);
    return frame;
}

void PopupContainer::showAttrsTipPopup(const std::string& aType) {
    removeCurrent();
    cntMenuId = -1;
    cntCCPIdx = -1;
    if (registry().attrsTip) {
        present(registry().attrsTip(app_, aType));
        return;
    }
    auto tip = std::make_unique<PFSPopupAttrsTip>();
    // Filled before it is presented, so the tip is complete when it pops in.
    tip->showAttrsByType(aType);
    present(std::move(tip));
}

// Expects the previous popup to have been removed already; each show method does that first.
void PopupContainer::present(std::unique_ptr<Node> popup) {
    if (!popup) {
        // A factory that made nothing: the host stays closed rather than show an empty dim.
        logError("弹窗创建失败");
        togglePopup(false);
        return;
    }
    Node& shown = layer_->addChild(std::move(popup));
    cntPopup_ = shown.ref();
    // A framed popup gets the button on its own corner; any other node gets the default place,
    // which also undoes a position left by an earlier frame.
    if (auto* frame = dynamic_cast<PopupFrame*>(&shown)) {
        const Rect r = frame->restingRect();
        theCloseBtn_->setRect({r.right() - 78, r.y - 30, 96, 96});
    } else {
        theCloseBtn_->setRect({940, 240, 96, 96});
    }
    // The previous popup may have switched the button off, so each new one starts with it usable.
    theCloseBtn_->setEnabled(true);
    theCloseBtn_->setVisible(true);
    togglePopup(true);
    AudioManager::Ins().PlayPopupOpenSound();
    // Pops in: a little small and clear, then full size with a slight overshoot.
    popIn_.cancel();
    NodeRef target = shown.ref();
    // The starting look is set here, not left to the tween, so the popup cannot appear at full
    // size before the first step.
    shown.setScale(theme::popupInScale);
    shown.setOpacity(0);
    theCloseBtn_->setOpacity(0);
    popIn_ = routines().add(scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [this, target](float e) {
        Node* n = target.get();
        if (!n) return;
        n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
        const float alpha = std::clamp(e * 1.6f, 0.0f, 1.0f);
        n->setOpacity(alpha);
        // The button lies outside the popup, so it has to be faded along with it; it does not
        // scale.
        theCloseBtn_->setOpacity(alpha);
    }));
}

// The pop-in is cancelled first so it stops writing to the close button. Cancelled halfway it
// would leave the button translucent, hence the reset to full opacity. Destruction is deferred
// because the call may come from a control inside the popup.
void PopupContainer::removeCurrent() {
    popIn_.cancel();
    if (Node* n = cntPopup_.get()) n->destroyLater();
    cntPopup_ = {};
    theCloseBtn_->setOpacity(1);
}

void PopupContainer::togglePopup(bool show) { setVisible(show); }

void PopupContainer::OnToggleCloseBtn(bool active) {
    // The enabled flag also decides whether the back key may close the popup.
    theCloseBtn_->setEnabled(active);
    theCloseBtn_->setVisible(active);
}

void PopupContainer::zCloseBtn() {
    AudioManager::Ins().PlayPopupCloseSound();
    removeCurrent();
    cntMenuId = -1;
    cntCCPIdx = -1;
    setVisible(false);
}

bool PopupContainer::onBack() {
    if (!visible()) return false;
    // A popup that switched the close button off (a running draw) keeps the back key too.
    if (theCloseBtn_->enabled()) zCloseBtn();
    return true;
}

}  // namespace lingka::ui
