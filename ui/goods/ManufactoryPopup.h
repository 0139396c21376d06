// The popup of a workshop (灵脉, 灵药园, 矿脉): the level's name, the
// product and its output every two minutes, what has piled up (kept current
// while the popup is open), the harvest button, and the upgrade with its
// stones and material, or the top-level note.
#pragma once

#include "engine/Routines.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;

class ManufactoryPopup final : public PopupFrame {
public:
    ManufactoryPopup(engine::App& app, int ccId, int boardSlot);
    static void registerPopup();

    int type() const { return type_; }
    // Shows the record as it is now.
    void refresh();

    void onHarvest();
    void onUpgrade();

private:
    engine::App& app_;
    int type_;
    ItemIcon* product_;
    engine::Text* productName_;
    engine::Text* level_;
    engine::Text* output_;
    engine::Text* pending_;
    engine::Node* upgrade_;
    engine::Text* upgradeTitle_;
    engine::Text* stonesHeld_;
    engine::Text* stonesCost_;
    ItemIcon* material_;
    engine::Text* materialHeld_;
    engine::Text* materialCost_;
    engine::Node* materialRow_;
    engine::Text* topNote_;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
