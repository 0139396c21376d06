// An alchemy furnace: its name, how many pills it has made and how much
// material value it holds ("药力值:{0}/{1}" of what one pill takes). Fed
// alchemy materials by drag, it makes pills on its own.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::engine {
class Panel;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PFSMedicineFurnace final : public PFSCommonCard {
public:
    explicit PFSMedicineFurnace(CardsPool& pool);
    void setUp(int uniqueId) override { setMedicineFurnaceData(uniqueId); }
    void setMedicineFurnaceData(int uniqueId);
    // Its two texts again (updateMFHUD).
    void refresh() override;

private:
    engine::Panel* madeBack_ = nullptr;
    engine::Text* txtMade_ = nullptr;
};

}  // namespace lingka::ui
