// A realm card ("境界-" and the realm's name). A tap opens that realm's
// popup; the realm number travels where other cards pass their unique id.
#pragma once

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class RealmCard final : public CatalogueCard {
public:
    explicit RealmCard(BoardView& pool);

    int realmNumber = 0;  // realm number, 1 (LianQi) to 7 (HeTi)

    void setUp(int) override { setExtraLevelData(); }
    void setExtraLevelData();
    void setPopupIdx();
    void recycle() override;
    // The popup of realm 1 to 7 in the popup host.
    static int realmPopupIdx(int realm);

protected:
    int popupUid() const override { return realmNumber; }
};

}  // namespace lingka::ui
