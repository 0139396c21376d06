/*
 * Shows a realm's name and picture and links the card to that realm's popup. The catalogue row is
 * loaded first, since title, icon and popup number are all taken from it.
 */
#include "ui/cards/RealmCard.h"

#include <array>

#include "core/RunData.h"
#include "engine/App.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

namespace {
// Popup 13 between them is the gift card's.
constexpr std::array<int, 7> realmPopups{8, 9, 10, 11, 12, 14, 15};
}  // namespace

RealmCard::RealmCard(BoardView& pool) : CatalogueCard(pool, 50012, false, "RealmCard") {}

int RealmCard::realmPopupIdx(int realm) {
    if (realm < 1 || realm > static_cast<int>(realmPopups.size())) return 0;
    // Realms count from 1 and the table from 0, so realm 6 reads entry 5 and gives popup 14.
    return realmPopups[static_cast<std::size_t>(realm - 1)];
}

void RealmCard::setExtraLevelData() {
    setCommonCard(commonCardId);
    if (catalogueCard) {
        setTitle("境界-" + catalogueCard->name);
        // A missing picture keeps the tablet's own.
        const std::string icon =
            cardlayout::firstExisting(board_.app().assets(),
                                      {catalogueCard->icon.empty() ? "" : "Textures/Icons/extralevels/" + catalogueCard->icon});
        if (!icon.empty()) setIcon(icon);
    }
    showBand("查看境界");
    setPopupIdx();
}

void RealmCard::setPopupIdx() {
    const int realm = catalogueCard ? catalogueCard->subId : 0;
    // Outside 1 to 7 both fields keep their values, which is why recycle clears them before the
    // card is reused.
    if (realm < 1 || realm > 7) return;
    popupIndex = realmPopupIdx(realm);
    realmNumber = realm;
}

void RealmCard::recycle() {
    CatalogueCard::recycle();
    realmNumber = 0;
    popupIndex.reset();
}

}  // namespace lingka::ui
