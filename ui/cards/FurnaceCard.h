// What the two furnace cards share: the strip over the icon with how many
// products the furnace has made, the band with how much material value it
// holds of what one product takes, and while it produces the draining bar
// of the cycle and the icon's pulsing highlight. The cycle itself is the
// rule's (RunData::advanceFurnaces, driven by the board): a card only shows
// it, so a card made again never runs a cycle twice.
#pragma once

#include <memory>
#include <string>

#include "core/RunData.h"
#include "ui/cards/CatalogueCard.h"

namespace lingka::engine {
class Image;
class Panel;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class BreathingEffect;

class FurnaceCard : public CatalogueCard {
public:
    ~FurnaceCard() override;

    // Its two texts and the cycle's bar again (updateMFHUD, updateEFHUD).
    void refresh() final;
    void recycle() override;
    // The bar of the running cycle, or the bar hidden when the furnace is idle.
    // `bar` false keeps the cycle bar's fill as it is (the board's clock steps
    // it every other beat: it moves about 1.5 px a beat).
    void showCycle(bool bar = true);
    // A material card let go over this furnace: as much as fits goes in.
    // True when the whole stack went in (its card left the board).
    bool takeMaterial(CatalogueCard& material);
    // The materials' drop: target is a furnace of the material's kind.
    static bool feedWith(CatalogueCard& target, CatalogueCard& material);

    const FurnaceKind kind;

protected:
    FurnaceCard(BoardView& pool, int typeValue, std::string name, std::string valueLabel, FurnaceKind kind);
    void setFurnaceData(int uniqueId);

private:
    const std::string valueLabel_;  // "药力值" or "熔炼值"
    engine::Panel* madeBack_ = nullptr;
    engine::Text* txtMade_ = nullptr;
    engine::Image* barBack_ = nullptr;
    engine::Image* barFill_ = nullptr;
    std::unique_ptr<BreathingEffect> breathing_;
};

}  // namespace lingka::ui
