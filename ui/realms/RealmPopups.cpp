#include "ui/realms/RealmPopups.h"

#include "ui/realms/PFSPopupDaoJi.h"
#include "ui/realms/PFSPopupHuaShen.h"
#include "ui/realms/PFSPopupJinDan.h"
#include "ui/realms/PFSPopupLawRealm.h"
#include "ui/realms/PFSPopupLianQi.h"
#include "ui/realms/PFSPopupYuanYing.h"

namespace lingka::ui {

namespace {
constexpr int realmCardType = 13;
}  // namespace

std::unique_ptr<engine::Node> handleExtraLevel(engine::App& app, const CardPopupRequest& r) {
    switch (r.uiId) {
        case 1: {
            auto popup = std::make_unique<PFSPopupLianQi>(app);
            popup->setLianQiData(r.ccId, r.cpIdx);
            return popup;
        }
        case 2: {
            auto popup = std::make_unique<PFSPopupDaoJi>(app);
            popup->setDaoJiData(r.ccId, r.cpIdx);
            return popup;
        }
        case 3: return std::make_unique<PFSPopupJinDan>(app);  // fills itself
        case 4: {
            auto popup = std::make_unique<PFSPopupYuanYing>(app);
            popup->setYuanYingData(r.ccId, r.cpIdx);
            return popup;
        }
        case 5: {
            auto popup = std::make_unique<PFSPopupHuaShen>(app);
            popup->setHuaShenData(r.ccId, r.cpIdx);
            return popup;
        }
        case 6: return std::make_unique<PFSPopupLawRealm>(app, false);  // fills itself
        case 7: return std::make_unique<PFSPopupLawRealm>(app, true);
        default: return PopupContainer::cardGonePopup();  // no realm of that number
    }
}

void registerRealmPopups() { PopupContainer::registerCardPopup(realmCardType, handleExtraLevel); }

}  // namespace lingka::ui
