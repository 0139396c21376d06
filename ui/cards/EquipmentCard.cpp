/*
 * Fills a card for one piece of equipment and names the slot it is worn in on the band.
 */
#include "ui/cards/EquipmentCard.h"

#include "core/RunData.h"

namespace lingka::ui {

EquipmentCard::EquipmentCard(BoardView& pool) : CatalogueCard(pool, 50010, false, "EquipmentCard") { popupIndex = 5; }

void EquipmentCard::setEquipmentData(int uniqueId) {
    instanceId = uniqueId;
    setCommonCard(commonCardId);
    const EquipmentItem* item = catalogueCard ? RunData::getEquipmentItemById(catalogueCard->subId) : nullptr;
    const int slot = item ? item->slotType : 0;
    // Slots count from 1 and names from 0, so slot 1 reads name 0; slot 0 shows no name.
    if (slot >= 1 && slot <= static_cast<int>(RunData::equipmentSlotNames.size()))
        showBand(std::string(RunData::equipmentSlotNames[static_cast<std::size_t>(slot - 1)]));
}

}  // namespace lingka::ui
