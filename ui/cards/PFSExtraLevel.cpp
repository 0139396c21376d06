/*
 * Shows a realm card and picks its popup from the realm number in the card's subId. Set-up draws
 * the face first, then setPopupIdx stores the popup together with the realm number that popupUid
 * hands over on a tap.
 */
#include "ui/cards/PFSExtraLevel.h"

#include <array>

#include "core/RunData.h"
#include "engine/App.h"
#include "ui/board/CardsPool.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

namespace {
// Popup 13 between them is the gift card's.
constexpr std::array<int, 7> realmPopups{8, 9, 10, 11, 12, 14, 15};
}  // namespace

PFSExtraLevel::PFSExtraLevel(CardsPool& pool) : PFSCommonCard(pool, 50012, false, "PFSExtraLevel") {}

int PFSExtraLevel::realmPopupIdx(int realm) {
    if (realm < 1 || realm > static_cast<int>(realmPopups.size())) return 0;
    // Realm 5 gives popup 12 and realm 6 gives 14, because 13 is left out.
    return realmPopups[static_cast<std::size_t>(realm - 1)];
}

void PFSExtraLevel::setExtraLevelData() {
    setCommonCard(commonCardId);
    if (cntCCard) {
        setTitle("境界-" + cntCCard->name);
        // A missing picture keeps the tablet's own.
        const std::string icon =
            cardlayout::firstExisting(theCardsPool.app().assets(),
                                      {cntCCard->icon.empty() ? "" : "Textures/Icons/extralevels/" + cntCCard->icon});
        if (!icon.empty()) setIcon(icon);
    }
    showBand("查看境界");
    setPopupIdx();
}

void PFSExtraLevel::setPopupIdx() {
    const int realm = cntCCard ? cntCCard->subId : 0;
    // Checked before the lookup: realmPopupIdx answers 0 for a bad realm, and a stored 0 would
    // count as a popup instead of none.
    if (realm < 1 || realm > 7) return;
    cPopupIdx = realmPopupIdx(realm);
    elCardType = realm;
}

void PFSExtraLevel::recycle() {
    PFSCommonCard::recycle();
    elCardType = 0;
    cPopupIdx.reset();
}

}  // namespace lingka::ui
