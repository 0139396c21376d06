/*
 * Fills a catalogue card from its blueprint recipe and names the product on the band.
 */
#include "ui/cards/BlueprintCard.h"

#include "core/RunData.h"

namespace lingka::ui {

BlueprintCard::BlueprintCard(BoardView& pool) : CatalogueCard(pool, 50004, false, "BlueprintCard") { popupIndex = 1; }

void BlueprintCard::setBlueprintData(int uniqueId) {
    instanceId = uniqueId;
    // Clears the band, so it comes before showBand; without a recipe or product the band stays
    // empty.
    setCommonCard(commonCardId);
    const BlueprintRecipe* recipe = catalogueCard ? RunData::getBlueprintRecipe(catalogueCard->subId) : nullptr;
    if (recipe && recipe->product > 0) showBand("合成:" + RunData::cardNameOf(recipe->product));
}

}  // namespace lingka::ui
