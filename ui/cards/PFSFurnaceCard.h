// What the two furnace cards share: the strip over the icon with how many
// products the furnace has made, and the band with how much material value
// it holds of what one product takes. The kinds differ only in their record
// and the band's label.
#pragma once

#include <optional>
#include <string>

#include "ui/cards/PFSCommonCard.h"

namespace lingka::engine {
class Panel;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PFSFurnaceCard : public PFSCommonCard {
public:
    // Its two texts again (updateMFHUD, updateEFHUD).
    void refresh() final;

protected:
    // The numbers a furnace card shows of its record.
    struct FurnaceState {
        int productNum = 0;
        int materialValue = 0;
        int condition = 0;  // material value one product takes
    };

    PFSFurnaceCard(CardsPool& pool, int ccType, std::string name, std::string valueLabel);
    void setFurnaceData(int uniqueId);
    // The record behind this card, none when it is gone.
    virtual std::optional<FurnaceState> furnaceState() const = 0;
    int furnaceModelId() const { return cntCCard ? cntCCard->subId : 0; }
    template <class Record, class Model>
    static std::optional<FurnaceState> stateOf(const Record* furnace, const Model* model) {
        if (!furnace) return std::nullopt;
        return FurnaceState{furnace->productNum, furnace->materialValue, model ? model->condition : 0};
    }

private:
    const std::string valueLabel_;  // "药力值" or "熔炼值"
    engine::Panel* madeBack_ = nullptr;
    engine::Text* txtMade_ = nullptr;
};

}  // namespace lingka::ui
