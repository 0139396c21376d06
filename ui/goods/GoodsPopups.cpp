/*
 * Fills the popup host's registry: a menu number or card type is tied to a factory that builds the
 * popup when a request arrives. Factories that pass on only ccId serve goods shown as a whole
 * stack; those that also pass uiId serve cards where one particular piece is meant. The lambdas
 * capture nothing, so they can outlive this function.
 */
#include "ui/goods/GoodsPopups.h"

#include "ui/PopupContainer.h"
#include "ui/goods/PFSPopupBackpack.h"
#include "ui/goods/PFSPopupBlueprint.h"
#include "ui/goods/PFSPopupEqpmt.h"
#include "ui/goods/PFSPopupFurnace.h"
#include "ui/goods/PFSPopupMaterial.h"
#include "ui/goods/PFSPopupMedicine.h"

namespace lingka::ui {

void registerGoodsPopups() {
    PopupContainer::registerMenuPopup(1, [](engine::App& app) { return std::make_unique<PFSPopupBackpack>(app); });
    auto material = [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<PFSPopupMaterial>(app, r.ccId);
    };
    // Spirit stones, common and forging materials and realm experience share one popup.
    for (int type : {2, 3, 7, 14}) PopupContainer::registerCardPopup(type, material);
    auto medicine = [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<PFSPopupMedicine>(app, r.ccId);
    };
    // Alchemy materials are used and sold like pills.
    for (int type : {6, 10}) PopupContainer::registerCardPopup(type, medicine);
    auto furnace = [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<PFSPopupFurnace>(app, r.ccId, r.uiId);
    };
    // Both furnace types open the same popup, which needs uiId to know which furnace was tapped.
    for (int type : {8, 9}) PopupContainer::registerCardPopup(type, furnace);
    PopupContainer::registerCardPopup(5, [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<PFSPopupBlueprint>(app, r.ccId, r.uiId);
    });
    PopupContainer::registerCardPopup(11, [](engine::App& app, const CardPopupRequest& r) {
        return std::make_unique<PFSPopupEqpmt>(app, r.ccId, r.uiId);
    });
}

}  // namespace lingka::ui
