// A realm card ("境界-" and the realm's name). A tap opens that realm's
// popup; the realm number travels where other cards pass their unique id.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSExtraLevel final : public PFSCommonCard {
public:
    explicit PFSExtraLevel(CardsPool& pool);

    int elCardType = 0;  // realm number, 1 (LianQi) to 7 (HeTi)

    void setUp(int) override { setExtraLevelData(); }
    void setExtraLevelData();
    void setPopupIdx();
    void recycle() override;
    // The popup of realm 1 to 7 in the popup host.
    static int realmPopupIdx(int realm);

protected:
    int popupUid() const override { return elCardType; }
};

}  // namespace lingka::ui
