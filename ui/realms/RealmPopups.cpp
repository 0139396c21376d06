/*
 * Turns a realm number from 1 to 7 into its popup and registers that choice with the popup host
 * under card type 13. The host is given the function, not a popup, so a new one is built for each
 * request.
 */
#include "ui/realms/RealmPopups.h"

#include "ui/realms/DaoJiPopup.h"
#include "ui/realms/HuaShenPopup.h"
#include "ui/realms/JinDanPopup.h"
#include "ui/realms/LawRealmPopup.h"
#include "ui/realms/LianQiPopup.h"
#include "ui/realms/YuanYingPopup.h"

namespace lingka::ui {

namespace {
constexpr int realmCardType = 13;
}  // namespace

std::unique_ptr<engine::Node> handleExtraLevel(engine::App& app, const CardPopupRequest& r) {
    switch (r.uiId) {
        case 1: {
            auto popup = std::make_unique<LianQiPopup>(app);
            // The constructor is not told which card was opened, so the card and slot are set
            // before the popup is handed over.
            popup->setLianQiData(r.ccId, r.boardSlot);
            return popup;
        }
        case 2: {
            auto popup = std::make_unique<DaoJiPopup>(app);
            popup->setDaoJiData(r.ccId, r.boardSlot);
            return popup;
        }
        case 3: return std::make_unique<JinDanPopup>(app);  // fills itself
        case 4: {
            auto popup = std::make_unique<YuanYingPopup>(app);
            popup->setYuanYingData(r.ccId, r.boardSlot);
            return popup;
        }
        case 5: {
            auto popup = std::make_unique<HuaShenPopup>(app);
            popup->setHuaShenData(r.ccId, r.boardSlot);
            return popup;
        }
        // Realms 6 and 7 share one class; the flag tells them apart.
        case 6: return std::make_unique<LawRealmPopup>(app, false);  // fills itself
        case 7: return std::make_unique<LawRealmPopup>(app, true);
        default: return PopupHost::cardGonePopup();  // no realm of that number
    }
}

void registerRealmPopups() { PopupHost::registerCardPopup(realmCardType, handleExtraLevel); }

}  // namespace lingka::ui
