/*
 * Ties card types to the popups that open for them, through factories that PopupHost keeps and
 * calls with the request. Types that behave alike share one factory. Materials and medicines are
 * made from the card id alone, while furnaces, blueprints and equipment also take the request's
 * uiId.
 */
#include "ui/goods/GoodsPopups.h"

#include "ui/shell/PopupHost.h"
#include "ui/goods/StorageRingPopup.h"
#include "ui/goods/BlueprintPopup.h"
#include "ui/goods/EquipmentPopup.h"
#include "ui/goods/FurnacePopup.h"
#include "ui/goods/MaterialPopup.h"
#include "ui/goods/MedicinePopup.h"

namespace lingka::ui {

void registerGoodsPopups() {
    PopupHost::registerMenuPopup(1, [](engine::App& app) { return std::make_unique<StorageRingPopup>(app); });
    auto material = [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<MaterialPopup>(app, r.ccId);
    };
    // Spirit stones, common and forging materials and realm experience share one popup.
    for (int type : {2, 3, 7, 14}) PopupHost::registerCardPopup(type, material);
    auto medicine = [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<MedicinePopup>(app, r.ccId);
    };
    // Alchemy materials are used and sold like pills.
    for (int type : {6, 10}) PopupHost::registerCardPopup(type, medicine);
    auto furnace = [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<FurnacePopup>(app, r.ccId, r.uiId);
    };
    // One class serves both types; its constructor looks at the card type again to choose the
    // furnace kind.
    for (int type : {8, 9}) PopupHost::registerCardPopup(type, furnace);
    PopupHost::registerCardPopup(5, [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<BlueprintPopup>(app, r.ccId, r.uiId);
    });
    PopupHost::registerCardPopup(11, [](engine::App& app, const CardPopupRequest& r) {
        // The uiId becomes the piece's uniqueId, which together with the card id finds its record.
        return std::make_unique<EquipmentPopup>(app, r.ccId, r.uiId);
    });
}

}  // namespace lingka::ui
