// The map collection (menu card 坤舆万图集): one row per map put away, with
// its picture, name and progress. Holding a row for 1 s takes the map out
// onto the board (a full board keeps it here); holding the repair button for
// 3 s grants map 37 to a record stuck after map 36.
#pragma once

#include <string>
#include <vector>

#include "core/data/PlayerRecord.h"
#include "engine/Routines.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Image;
class ScrollView;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

// A node that acts once it has been held for `duration` seconds of real
// time; letting go (or a drag taking the press) before then cancels it.
class HoldToAct : public engine::Node {
public:
    HoldToAct(engine::App& app, double duration, std::string name);
    const double duration;
    std::function<void()> acted;
    // 0 to 1 while held; the look of the hold.
    std::function<void(float)> progressed;
    bool pressed() const { return hold_.active(); }

    bool onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&, bool inside) override;
    void onPointerCancel() override;

private:
    engine::Routine holdRoutine();
    void release();
    engine::App& app_;
    engine::RoutineHandle hold_;
    engine::RoutineGroup routines_;
};

class MapCollectionRow : public HoldToAct {
public:
    static constexpr double takeOutSeconds = 1;
    static constexpr engine::Vec2 size{760, 170};
    MapCollectionRow(engine::App& app, const MapRecord& map);
    const int ecId;

private:
    engine::Image* pressBar_;
};

// The repair control under the list.
class MapRepairButton : public HoldToAct {
public:
    static constexpr double holdSeconds = 3;
    // Held long enough it runs the repair (RunData::repairMaps).
    explicit MapRepairButton(engine::App& app);

private:
    engine::Image* fill_;
};

class MapCollectionPopup : public PopupFrame {
public:
    explicit MapCollectionPopup(engine::App& app);
    static std::string titleText(int count) { return "坤舆万图集(" + std::to_string(count) + "张)"; }

private:
    void buildRows();
    void takeOut(MapCollectionRow& row);

    engine::App& app_;
    engine::ScrollView* list_;
    engine::Text* emptyText_;
    std::vector<MapCollectionRow*> rows_;
};

}  // namespace lingka::ui
