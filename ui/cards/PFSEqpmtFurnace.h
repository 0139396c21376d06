// A forging furnace: its name, how many pieces it has made and how much
// material value it holds ("熔炼值:{0}/{1}" of what one piece takes). Fed
// forging materials by drag, it forges equipment on its own.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::engine {
class Panel;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PFSEqpmtFurnace final : public PFSCommonCard {
public:
    explicit PFSEqpmtFurnace(CardsPool& pool);
    void setUp(int uniqueId) override { setEqpmtFurnaceData(uniqueId); }
    void setEqpmtFurnaceData(int uniqueId);
    // Its two texts again (updateEFHUD).
    void refresh() override;

private:
    engine::Panel* madeBack_ = nullptr;
    engine::Text* txtMade_ = nullptr;
};

}  // namespace lingka::ui
