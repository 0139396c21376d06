// What the stacking goods cards share: one card stands for the whole stack
// and its band shows the count ("数量:{0}"); most kinds pulse the count when
// it changes.
#pragma once

#include <string>

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class StackCard : public CatalogueCard {
public:
    // The count again, with its pulse for a kind that has one.
    void refresh() final;

protected:
    enum class CountPulse { none, onRefresh };

    StackCard(BoardView& pool, int typeValue, std::string name, int popupIdx, CountPulse pulse);
    // Title, icon and glow of commonCardId, and the count.
    void setStackData();
    // The stack's count: the material record's, 0 without one.
    virtual int stackCount() const;

private:
    const CountPulse pulse_;
};

}  // namespace lingka::ui
