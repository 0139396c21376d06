// The popup host: the one place where the popups of menu cards (map
// collection, storage ring, market, rewarded-video shop) and of cards open,
// one at a time, over a dim backdrop with the host's close button. Each
// opening makes a fresh popup from its factory; closing removes it.
//
// Popups are registered at start by the subsystem that builds them, before
// or after the host exists (registering again replaces):
//
//     PopupHost::registerCardPopup(10, [](engine::App& app, const CardPopupRequest& r) {
//         return std::make_unique<MedicinePopup>(app, r.ccId, r.boardSlot, r.uiId);
//     });
//     PopupHost::registerMenuPopup(2, [](engine::App& app) { return std::make_unique<MarketPopup>(app); });
//
// A card popup is chosen by the card type of its ccId (2 to 15; a map card
// opens none). A card with no popup of its type, such as one the catalogue
// no longer knows, gets the host's notice that the card is gone, so a tap
// always answers. A popup that closes itself raises closeCardPopup;
// the main screen then hides the host, which removes it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/EventManager.h"
#include "engine/Screen.h"

namespace lingka::engine {
class App;
class Button;
}  // namespace lingka::engine

namespace lingka::ui {

// What a card view asked for with showCardPopup.
struct CardPopupRequest {
    int popupIndex = 0;  // the card view's popup index
    int ccId = 0;    // catalogue id
    int boardSlot = 0;   // board slot
    int uiId = 0;    // unique id, or the realm number of a realm card
};

using MenuPopupFactory = std::function<std::unique_ptr<engine::Node>(engine::App&)>;
using CardPopupFactory = std::function<std::unique_ptr<engine::Node>(engine::App&, const CardPopupRequest&)>;

class PopupHost final : public engine::Screen {
public:
    static constexpr int menuPopupCount = 4;

    explicit PopupHost(engine::App& app);
    ~PopupHost() override;

    // ---- Registry ----
    static void registerMenuPopup(int index, MenuPopupFactory factory);
    static void registerCardPopup(int cardType, CardPopupFactory factory);
    // Forgets every registered popup (tests).
    static void clearRegistry();
    // Menu value (70000 to 70004) to menu popup index: 70000 → 0, 70001 → 1,
    // 70002 → 2, 70004 → 3, anything else → 0.
    static int menuPopupIndex(int menuValue);
    // What a card with no popup of its type shows (logged): a frame and the
    // line that the card is gone.
    static std::unique_ptr<engine::Node> cardGonePopup();

    // ---- Showing ----
    void showMenuPopup(int index);
    void showCardPopup(int popupIndex, int ccId, int boardSlot, int uiId);
    void showAttrsTipPopup(const std::string& aType);
    // Shows or hides the host; the popup object is not touched.
    void togglePopup(bool show);
    // Handler of toggleCloseButton.
    void OnToggleCloseButton(bool active);
    // The close button: the popup goes, the host hides.
    void onClose();

    bool showing() const { return visible() && currentPopup_.get() != nullptr; }
    // The popup shown, or null.
    engine::Node* currentPopup() const { return currentPopup_.get(); }
    int shownMenu = -1;   // menu popup shown, -1 for none
    int shownCardPopup = -1;   // card popup index shown, -1 for none
    engine::Button& closeButton() { return *closeButton_; }

    bool onBack() override;
    void onShow() override;

private:
    void present(std::unique_ptr<engine::Node> popup);
    void removeCurrent();

    engine::App& app_;
    engine::Node* layer_;           // holds the popup object
    engine::Button* closeButton_;
    engine::NodeRef currentPopup_;
    engine::RoutineHandle popIn_;
    Subscription closeButtonSub_;
};

}  // namespace lingka::ui
