// A realm-experience material: one stack and its count. Let go over the
// DaoJi realm card, its experience goes into the realm.
#pragma once

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class RealmExpCard final : public CatalogueCard {
public:
    explicit RealmExpCard(BoardView& pool);
    void setUp(int) override { setExtraLevelExpData(); }
    void setExtraLevelExpData();
    void updateExtraLevelExpData();
    void refresh() override { updateExtraLevelExpData(); }

protected:
    void dropOn(CardView* target) override;
    // Over the DaoJi card: the whole stack goes into the realm and the card leaves.
    bool feedCard(CatalogueCard& target, DropAction action) override;
};

}  // namespace lingka::ui
