// Registers the popups of goods with the popup host: the storage ring (menu
// popup 1) and the card popups of materials, pills, furnaces, blueprints and
// equipment.
#pragma once

namespace lingka::ui {

void registerGoodsPopups();

}  // namespace lingka::ui
