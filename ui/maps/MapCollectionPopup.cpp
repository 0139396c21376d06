/*
 * Shows the maps put away as a scrolling list of rows and lets the player act on them by holding.
 * HoldToAct times the press in a coroutine and reports through two callbacks: progressed drives
 * the look, acted does the work. A row's acted leads to takeOut(), which changes the board through
 * RunData and then rebuilds the list from the records, so the popup keeps no copy of the map data.
 * The repair button uses the same hold but reports its result as a warning or notice.
 */
#include "ui/maps/MapCollectionPopup.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr Vec2 kPopupSize{900, 1360};
// A row is 170 high, so this pitch leaves 16 between rows.
constexpr float kRowPitch = 186;
constexpr float kFixHeight = 130;
}  // namespace

// ---- Holding ----

HoldToAct::HoldToAct(App& app, double d, std::string n) : Node(std::move(n)), duration(d), app_(app) {
    setHitTestable(true);
}

// A new press starts from nothing: the old hold is cancelled and the look set to 0 before the
// first frame of the new routine arrives.
bool HoldToAct::onPointerDown(const PointerEvent&) {
    hold_.cancel();
    if (progressed) progressed(0);
    hold_ = routines_.add(app_.scheduler().start(holdRoutine()));
    return true;
}

void HoldToAct::onPointerUp(const PointerEvent&, bool) { release(); }
void HoldToAct::onPointerCancel() { release(); }

// After a completed hold the routine is no longer active, so the pointer-up that follows does
// nothing here. For a hold cut short, progressed gets -1, the value meaning that no hold is
// running; the callbacks must accept it besides 0 to 1.
void HoldToAct::release() {
    if (!hold_.active()) return;
    hold_.cancel();
    if (progressed) progressed(-1);
}

Routine HoldToAct::holdRoutine() {
    double held = 0;
    while (held < duration) {
        held += co_await nextFrame(TimeKind::Real);
        if (progressed) progressed(static_cast<float>(std::min(held / duration, 1.0)));
    }
    // The look is reset before acting because acted may mark this very node for destruction, as a
    // row's does. Nothing after acted() touches the node.
    if (progressed) progressed(-1);
    if (acted) acted();
}

// ---- A row ----

MapCollectionRow::MapCollectionRow(App& app, const MapRecord& map)
    : HoldToAct(app, takeOutSeconds, "MapCollectionRow"), ecId(map.ecId) {
    setSize(size);
    auto& back = add<Panel>(theme::parchment, "back");
    back.fillParent();
    back.setBorder(theme::parchmentDark, 3);
    // May be null for a map without a card; the row then keeps an empty icon and shows the map's
    // id as its name.
    const CommonCard* card = RunData::mapCardOf(map.ecId);
    auto& frame = add<Image>(theme::itemFrame(1), "frame");
    frame.setRect({20, 25, 120, 120});
    auto& icon = frame.add<Image>("", "icon");
    icon.setRect({12, 12, 96, 96});
    icon.setPreserveAspect(true);
    if (card) {
        if (std::string path = cardlayout::iconPath(app.assets(), *card); !path.empty()) icon.setPath(path);
    }
    auto& name = add<Text>("", theme::fontBody, "name");
    name.setRect({165, 22, 400, 60});
    name.setColor(theme::textTitle);
    cardlayout::setFittedText(name, card ? card->name : "地图" + std::to_string(map.ecId), theme::fontBody, 400);
    name.setAlign(HAlign::Left, VAlign::Middle);
    auto& progress = add<Text>(RunData::mapProgressText(map), theme::fontBody, "progress");
    progress.setRect({560, 22, 180, 60});
    progress.setAlign(HAlign::Right, VAlign::Middle);
    progress.setWrap(false);
    progress.setColor(map.isComplete == 1 ? theme::cinnabarDark : theme::jadeDark);
    auto& hint = add<Text>("长按取出", theme::fontSmall, "hint");
    hint.setRect({165, 96, 400, 48});
    hint.setAlign(HAlign::Left, VAlign::Middle);
    hint.setColor(theme::inkSoft);
    auto& bar = add<Image>(theme::img::progressFill, "pressBar");
    bar.setRect({165, 140, 575, 16});
    bar.setSlices(theme::barSlices);
    bar.setVisible(false);
    pressBar_ = &bar;
    // The bar drains as the hold goes on: t = 0.25 leaves it 75% full. A negative t hides it and
    // fills it again for the next press.
    progressed = [this](float t) {
        pressBar_->setVisible(t >= 0);
        pressBar_->setFillAmount(t >= 0 ? 1 - t : 1);
    };
}

// ---- The repair ----

MapRepairButton::MapRepairButton(App& app) : HoldToAct(app, holdSeconds, "FixExploreCard") {
    auto& back = add<Image>(theme::img::btnSecondary, "back");
    back.fillParent();
    back.setSlices(theme::buttonSlices);
    fill_ = &add<Image>(theme::img::progressFill, "fill");
    fill_->fillParent(24, 24, 24, 28);
    fill_->setSlices(theme::barSlices);
    fill_->setColor(Color{255, 255, 255, 150});
    fill_->setFillAmount(0);
    auto& label = add<Text>("长按3秒修复地图", theme::fontBody, "label");
    label.fillParent();
    label.setAlign(HAlign::Center, VAlign::Middle);
    label.setWrap(false);
    label.setColor(theme::textTitle);
    // Fills up during the hold, unlike the row's bar; the -1 of an ended hold is raised to 0 and
    // empties it.
    progressed = [this](float t) { fill_->setFillAmount(std::max(t, 0.0f)); };
    acted = [] {
        AudioManager::instance().PlayBtnPressSound();
        // A granted map reaches the board by itself; nothing to mend is told.
        const MapRepair repair = RunData::instance().repairMaps();
        if (repair.notice) EventManager::instance().callShowWarningPopup(repair.notice->text, repair.notice->isWarning);
    };
}

// ---- The popup ----

MapCollectionPopup::MapCollectionPopup(App& app) : PopupFrame("", kPopupSize, 0, "MapCollectionPopup"), app_(app) {
    list_ = &body().add<ScrollView>(false, true, "list");
    // The bottom inset of 160 clears the repair button, which is 130 high and stands 10 above the
    // edge, with 20 to spare.
    list_->fillParent(0, 20, 0, kFixHeight + 30);
    emptyText_ = &body().add<Text>("还没有收起的地图\n把地图卡拖到坤舆万图集上即可收起", theme::fontBody, "empty");
    emptyText_->fillParent(20, 20, 20, kFixHeight + 30);
    emptyText_->setAlign(HAlign::Center, VAlign::Middle);
    emptyText_->setColor(theme::textBody);
    auto& fix = body().add<MapRepairButton>(app);
    fix.setAnchoring({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {560, kFixHeight}});
    buildRows();
}

// Safe to reach from a row's own acted callback only because destroyLater() defers the removal:
// deleting the row at once would destroy the std::function still running. Clearing rows_ drops the
// old pointers and restarts the index used for placing.
void MapCollectionPopup::buildRows() {
    for (MapCollectionRow* row : rows_) row->destroyLater();
    rows_.clear();
    const std::vector<MapRecord> maps = RunData::instance().mapsInCollection();
    setTitle(titleText(static_cast<int>(maps.size())));
    emptyText_->setVisible(maps.empty());
    // 112 is the body's side insets, 56 twice, so rows get 788 in width; three maps make the
    // content 558 high.
    list_->setContentSize({kPopupSize.x - 112, static_cast<float>(maps.size()) * kRowPitch});
    for (const MapRecord& map : maps) {
        auto& row = list_->content().add<MapCollectionRow>(app_, map);
        // rows_ has not yet received this row, so its size is the row's index: 0, 186, 372 and so
        // on. Across, (788 - 760) / 2 centres it with 14 at both sides.
        row.setPos({(kPopupSize.x - 112 - MapCollectionRow::size.x) / 2, static_cast<float>(rows_.size()) * kRowPitch});
        row.acted = [this, r = &row] { takeOut(*r); };
        rows_.push_back(&row);
    }
}

// Asks the board first, so a refusal leaves record and list untouched. After buildRows() the row
// passed in is awaiting destruction and must not be used again.
void MapCollectionPopup::takeOut(MapCollectionRow& row) {
    RunData& run = RunData::instance();
    if (!run.board().canTakeOutMap(row.ecId)) {
        // The map stays in the collection until the board has room.
        EventManager::instance().callShowWarningPopup(std::string(RunData::cardPoolFullText), true);
        return;
    }
    AudioManager::instance().PlayDragEndSound();
    announce(run.board().takeOutMap(row.ecId));
    buildRows();
}

}  // namespace lingka::ui
