/*
 * Lists the materials in the storage ring as a grid of tiles and takes a stack out when its tile
 * is held long enough. Pressing a tile starts a routine that drains its HoldRing frame by frame,
 * and releasing it cancels that routine. If it runs to the end, onTakeOut() asks RunData for the
 * stack. The storage ring event then renews the title at once and the tiles a frame later, through
 * rebuild(), which makes the whole list anew from RunData.
 */
#include "ui/goods/StorageRingPopup.h"

#include <cmath>
#include <numbers>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float popupHeight = 1500;
constexpr float listY = 90;
constexpr float tileW = 262;
constexpr float tileH = 300;
constexpr int columns = 3;
constexpr float rowGap = 16;  // below each row of tiles

// The ring of the hold: beads around the icon, the lit ones the part of the
// second still to go.
class HoldRing final : public Node {
public:
    HoldRing() : Node("holdRing") {}
    void setFill(float f) {
        // An unchanged fill returns early, so it does not mark the node for redrawing.
        if (f == fill_) return;
        fill_ = f;
        markDirty();
    }
    float fill() const { return fill_; }
    void draw(Canvas& canvas, const Frame& frame, float opacity) override {
        const Rect r = frame.toWorld(localRect());
        const Vec2 c = r.center();
        const float radius = std::min(r.w, r.h) / 2 - 10 * frame.scale;
        const float bead = 14 * frame.scale;
        // Rounded up, so some bead stays lit until the fill is exactly 0: a fill of 0.5 lights 18
        // of the 36, and 0.01 still lights one.
        const int lit = static_cast<int>(std::ceil(fill_ * beads));
        for (int i = 0; i < beads; ++i) {
            // Bead 0 sits at the top, as -pi/2 points up where y grows downwards, and the others
            // follow clockwise. Since the lit beads are the first ones, the ring empties from its
            // last bead backwards.
            const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / beads;
            const Rect dot{c.x + radius * static_cast<float>(std::cos(a)) - bead / 2,
                           c.y + radius * static_cast<float>(std::sin(a)) - bead / 2, bead, bead};
            canvas.fillRect(dot, (i < lit ? theme::gold : Color{0x1E, 0x1A, 0x17, 90}).withAlpha(opacity));
        }
    }

private:
    static constexpr int beads = 36;
    float fill_ = 1;
};

}  // namespace

StorageRingPopup::StorageRingPopup(App& app) : GoodsPopup(app, titleText(), popupHeight, "StorageRingPopup") {
    auto& hint = addText("长按物品1秒，取出到卡池", {0, 0, bodyWidth, 56}, theme::fontSmall, theme::inkSoft, "txtHint");
    hint.setAlign(HAlign::Center, VAlign::Middle);
    list_ = &body().add<ScrollView>(false, true, "list");
    // Whole rows only: scrolled to either end, no cut edge of a row shows.
    list_->setRect({0, listY, bodyWidth, ScrollView::wholeRowsHeight(popupHeight - 152 - listY - 20, tileH, rowGap)});
    list_->setClipsChildren(true);
    txtEmpty_ = &addText("储物戒指空空如也\n把炼丹、炼器材料拖到储物戒指上即可收起",
                         {0, listY + 200, bodyWidth, 200}, theme::fontBody, theme::inkSoft, "txtEmpty");
    txtEmpty_->setAlign(HAlign::Center, VAlign::Middle);
    storageRingSub_ = EventManager::instance().updateStorageRing.subscribe([this] { OnUpdateStorageRing(); });
    rebuild();
}

std::string StorageRingPopup::titleText() {
    return std::string(RunData::menuNames[1]) + "(" + std::to_string(RunData::instance().playerData.ringItemCount) + "/" +
           std::to_string(RunData::ringCapacity) + ")";
}

void StorageRingPopup::OnUpdateStorageRing() {
    // The count in the title changes at once; the tiles wait for the routine below.
    setTitle(titleText());
    // Rebuilt next frame: the item whose hold raised this is still running.
    start([](StorageRingPopup& popup) -> Routine {
        co_await nextFrame();
        popup.rebuild();
    }(*this));
}

void StorageRingPopup::rebuild() {
    setTitle(titleText());
    list_->content().removeAllChildren();
    // items_ holds plain pointers to the tiles just removed, so the two have to be emptied
    // together.
    items_.clear();
    const std::vector<MaterialRecord> stored = RunData::instance().materialsInRing();
    txtEmpty_->setVisible(stored.empty());
    // Division rounded up: 7 stacks in 3 columns give (7 + 2) / 3 = 3 rows.
    const auto rows = (static_cast<int>(stored.size()) + columns - 1) / columns;
    // A row takes tileH including the gap below it, and the last gap is dropped: 3 rows are 3 *
    // 300 - 16 = 884 high. An empty ring still counts as one row, which keeps the height positive.
    list_->setContentSize({bodyWidth, std::max(1, rows) * tileH - rowGap});
    // The width left over by the tiles is split evenly into the spaces between them and at both
    // edges.
    const float gap = (bodyWidth - columns * tileW) / (columns + 1);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const MaterialRecord& m = stored[i];
        // May be null for an id not in the catalogue. The tile is still made, with the frame of
        // type 0, no icon and the id in place of the name, so the stack can be taken out.
        const CommonCard* card = RunData::getCommonCardById(m.ccId);
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        auto& tile = list_->content().add<Button>("", theme::fontSmall, "item" + std::to_string(m.ccId));
        tile.setRect({gap + static_cast<float>(col) * (tileW + gap), static_cast<float>(row) * tileH, tileW, tileH - rowGap});
        tile.setImages(theme::img::inputBox, theme::img::inputBox, theme::img::inputBox, theme::inputSlices);
        auto& frameImg = tile.add<Image>(theme::itemFrame(card ? card->cardType : 0), "frame");
        frameImg.setRect({(tileW - 170) / 2, 12, 170, 170});
        auto& icon = frameImg.add<Image>(card ? cardlayout::iconPath(app_.assets(), *card) : "", "icon");
        icon.fillParent(24, 24, 24, 24);
        icon.setPreserveAspect(true);
        auto& ring = tile.add<HoldRing>();
        ring.setRect({(tileW - 210) / 2, -8, 210, 210});
        ring.setVisible(false);
        auto& name = tile.add<Text>("", theme::fontSmall, "name");
        name.setRect({8, 188, tileW - 16, 44});
        name.setAlign(HAlign::Center, VAlign::Middle);
        name.setColor(theme::textTitle);
        cardlayout::setFittedText(name, card ? card->name : std::to_string(m.ccId), theme::fontSmall, tileW - 16);
        auto& count = tile.add<Text>("数量:" + std::to_string(m.quantity), theme::fontSmall - 6, "count");
        count.setRect({8, 232, tileW - 16, 40});
        count.setAlign(HAlign::Center, VAlign::Middle);
        count.setColor(theme::textBody);
        count.setWrap(false);

        const NodeRef ringRef = ring.ref();
        // Both callbacks need the same handle, so that the release can cancel what the press
        // started. It is shared because they outlive this loop pass.
        auto hold = std::make_shared<RoutineHandle>();
        // Copied out because m refers into stored, which is gone when rebuild() returns.
        const int ccId = m.ccId;
        tile.pressStarted = [this, ringRef, hold, ccId] {
            // A hold still running on this tile is stopped first, so one press cannot count twice.
            hold->cancel();
            *hold = start([](StorageRingPopup& popup, NodeRef ref, int id) -> Routine {
                auto* r = static_cast<HoldRing*>(ref.get());
                r->setFill(1);
                r->setVisible(true);
                double held = 0;
                while (held < holdSeconds) {
                    held += co_await nextFrame();
                    // The time left equals the ring's share because holdSeconds is 1. After 0.25 s
                    // the fill is 0.75 and 27 beads are lit.
                    r->setFill(1 - static_cast<float>(std::min(held, holdSeconds)));
                }
                r->setVisible(false);
                r->setFill(1);
                popup.onTakeOut(id);
            }(*this, ringRef, ccId));
        };
        tile.pressEnded = [ringRef, hold] {
            hold->cancel();
            // The ring is looked up through its reference, as a rebuild may have removed it by the
            // time the press ends.
            if (auto* r = static_cast<HoldRing*>(ringRef.get())) {
                r->setVisible(false);
                r->setFill(1);
            }
        };
        items_.push_back(&tile);
    }
}

void StorageRingPopup::onTakeOut(int ccId) {
    // The list is not touched here; the storage ring event brings it up to date.
    const GoodsResult out = RunData::instance().takeMaterialOutOfRing(ccId);
    if (report(out)) AudioManager::instance().PlayDragEndSound();
}

}  // namespace lingka::ui
