/*
 * Shows one furnace's stock, material value and running cycle, and lets the player take the
 * products or sell it. A routine started in the constructor calls refresh() over and over, so the
 * counts and bars follow RunData while the fixed texts, such as the product names and limits, are
 * read only once. Taking products first changes the record, then starts a second routine that
 * reveals them one by one. Until that routine ends, closeLocked_ marks the close button as
 * switched off, and whoever ends the show must switch it on again.
 */
#include "ui/goods/FurnacePopup.h"

#include "core/EventManager.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float popupHeight = 1560;
constexpr float barY = 606;
constexpr float cycleY = 716;
constexpr float panelY = 770;
constexpr float itemW = 236;
constexpr float itemH = 210;
// Three columns of 236 make 708 of the body's 788 units, which leaves a margin of 40 on both sides
// of the grid.
constexpr int itemsPerRow = 3;

// The card type alone decides the kind: 8 is a medicine furnace, and any other type that gets here
// is treated as an equipment furnace.
bool isMedicine(int ccId) { return RunData::cardTypeOf(ccId) == 8; }

}  // namespace

FurnacePopup::FurnacePopup(App& app, int ccId, int uniqueId)
    : GoodsPopup(app, RunData::cardNameOf(ccId), popupHeight, "FurnacePopup"),
      ccId_(ccId),
      uniqueId_(uniqueId),
      kind_(isMedicine(ccId) ? FurnaceKind::medicine : FurnaceKind::equipment) {
    const bool medicine = kind_ == FurnaceKind::medicine;
    const CommonCard card = RunData::getCommonCardById(ccId) ? *RunData::getCommonCardById(ccId) : CommonCard{};
    const auto head = addHead(card, cardlayout::iconPath(app.assets(), card), 2);
    head[0]->setText("售价" + std::to_string(card.sellPrice) + "灵石");
    head[0]->setColor(theme::goldDark);
    txtProducts_ = head[1];
    addDivider(226);
    addDesc(card.desc, 250, 120);

    // Without a record the two texts below come out with no names and no limits, and refresh()
    // leaves its labels empty, so the popup still opens.
    const std::optional<FurnaceView> furnace = RunData::instance().getFurnaceView(kind_, uniqueId_);
    std::string names;
    std::string limits;
    if (furnace) {
        for (const auto& [product, weight] : furnace->products) {
            if (!names.empty()) names += ",";
            names += RunData::cardNameOf(product);
        }
        limits = medicine ? "最大药力值:" + std::to_string(furnace->materialCapacity) + "(每个丹药消耗" +
                                std::to_string(furnace->condition) + "点)"
                          : "最大熔炼值:" + std::to_string(furnace->materialCapacity) + "(每件装备消耗" +
                                std::to_string(furnace->condition) + "点)";
    }
    auto& made = addText("可炼制: " + names, {0, 384, bodyWidth, 96}, theme::fontSmall, theme::jadeDark, "txtMakes");
    // The names go in as plain text, so no character in them is read as markup.
    made.setMarkup(false);
    addText(limits, {0, 486, bodyWidth, 44}, theme::fontSmall, theme::textBody, "txtLimits").setWrap(false);

    // The material value held, of the most it holds.
    auto& valueBack = body().add<Image>(theme::img::progressBack, "valueBack");
    txtValue_ = &addText("", {0, barY - 50, bodyWidth, 44}, theme::fontSmall, theme::textTitle, "txtValue");
    txtValue_->setWrap(false);
    valueBack.setRect({0, barY, bodyWidth, 36});
    valueBack.setSlices(theme::barSlices);
    valueFill_ = &valueBack.add<Image>(theme::img::barExp, "valueFill");
    valueFill_->fillParent();
    valueFill_->setSlices(theme::barSlices);

    // The running cycle.
    txtCycle_ = &addText("", {0, cycleY - 50, bodyWidth, 44}, theme::fontSmall, theme::textBody, "txtCycle");
    txtCycle_->setWrap(false);
    auto& cycleBack = body().add<Image>(theme::img::progressBack, "cycleBack");
    cycleBack.setRect({0, cycleY, bodyWidth, 24});
    cycleBack.setSlices(theme::barSlices);
    cycleFill_ = &cycleBack.add<Image>(theme::img::barEnergy, "cycleFill");
    cycleFill_->fillParent();
    cycleFill_->setSlices(theme::barSlices);

    // The products taken out, shown one after another.
    productPanel_ = &body().add<Node>("productPanel");
    // The panel is two item rows high plus 76 for its title strip: 2 * 210 + 76 = 496, so it ends
    // at y 1266. It stays hidden until products are taken.
    productPanel_->setRect({0, panelY, bodyWidth, 2 * itemH + 76});
    auto& panelBack = productPanel_->add<Image>(theme::img::inputBox, "panelBack");
    panelBack.fillParent();
    panelBack.setSlices(theme::inputSlices);
    auto& panelTitle = productPanel_->add<Text>(medicine ? "获得丹药" : "获得装备", theme::fontSmall, "panelTitle");
    panelTitle.setRect({0, 8, bodyWidth, 44});
    panelTitle.setAlign(HAlign::Center, VAlign::Middle);
    panelTitle.setColor(theme::textTitle);
    productItems_ = &productPanel_->add<Node>("items");
    productItems_->setRect({(bodyWidth - itemsPerRow * itemW) / 2, 56, itemsPerRow * itemW, 2 * itemH});
    btnHide_ = &productPanel_->add<Button>("收起", theme::fontSmall, "btnHide");
    theme::styleSecondary(*btnHide_);
    btnHide_->setRect({bodyWidth - 184, 10, 160, 56});
    onClickWithSound(*btnHide_, [this] { onHideProducts(); });
    productPanel_->setVisible(false);

    addButton("出售", false, [this] { onSell(); });
    addButton(medicine ? "获取丹药" : "获取装备", true, [this] { onTakeProducts(); });

    // Fills the labels at once; the routine below would otherwise leave them blank for its first
    // wait.
    refresh();
    // The counts again once a second, and the cycle's bar, while the popup is open.
    start([](FurnacePopup& popup) -> Routine {
        // The popup comes in as a parameter and not as a capture. A coroutine copies its
        // parameters into its own frame, but captures live in the lambda object, which is gone
        // after this statement while the loop still runs. The loop has no end of its own and
        // relies on the routine group to stop it with the popup.
        while (true) {
            co_await waitGame(0.25);
            popup.refresh();
        }
    }(*this));
}

FurnacePopup::~FurnacePopup() {
    // The popup can go away in the middle of the product sequence, which then never reaches its
    // own unlock. Without this the close button would stay switched off for whatever opens next.
    if (closeLocked_) EventManager::instance().callToggleCloseButton(true);
}

void FurnacePopup::refresh() {
    const std::optional<FurnaceView> furnace = RunData::instance().getFurnaceView(kind_, uniqueId_);
    // When the record is gone the last values stay on screen.
    if (!furnace) return;
    txtProducts_->setText("产物数量:" + std::to_string(furnace->productNum) + "(最多" +
                          std::to_string(furnace->productCapacity) + "个)");
    const bool medicine = kind_ == FurnaceKind::medicine;
    txtValue_->setText(std::string(medicine ? "药力值:" : "熔炼值:") + std::to_string(furnace->materialValue) + "/" +
                       std::to_string(furnace->materialCapacity));
    // A capacity of 0 gives an empty bar and no division by zero. A value of 30 out of 120 fills a
    // quarter, and a value above the capacity stops at full.
    valueFill_->setFillAmount(furnace->materialCapacity > 0
                                  ? std::clamp(static_cast<float>(furnace->materialValue) /
                                                   static_cast<float>(furnace->materialCapacity),
                                               0.0f, 1.0f)
                                  : 0);
    const std::optional<double> cycle = RunData::instance().furnaceCycleProgress(kind_, uniqueId_);
    // The bar shows the remainder of the progress value: at 0.25 it is three quarters full, and
    // with no cycle running it is empty.
    cycleFill_->setFillAmount(cycle ? static_cast<float>(1 - *cycle) : 0);
    // The order matters: a running cycle is named first, even when the products are at capacity.
    // Only an idle furnace is then told apart as full or short of material.
    if (cycle)
        txtCycle_->setText(medicine ? "炼丹中……" : "炼器中……");
    else if (furnace->productNum >= furnace->productCapacity)
        txtCycle_->setText("产物已满，取出后生产");
    else
        txtCycle_->setText(medicine ? "药力不足，放入炼丹材料即可炼丹" : "熔炼值不足，放入炼器材料即可炼器");
}

void FurnacePopup::onTakeProducts() {
    std::vector<int> products;
    const GoodsResult taken = RunData::instance().takeFurnaceProducts(kind_, uniqueId_, products);
    // A refusal leaves the panel, the lock and the tiles of an earlier take untouched.
    if (!report(taken)) return;
    // The products are on the board already; the panel only shows them.
    productItems_->removeAllChildren();
    shownProducts_ = 0;
    productPanel_->setVisible(true);
    // Both ways out, the hide button and the close button, are withheld until productSequence()
    // has shown the last product.
    btnHide_->setVisible(false);
    closeLocked_ = true;
    EventManager::instance().callToggleCloseButton(false);
    // The list is moved into the coroutine's parameter, so it outlives this call.
    start(productSequence(std::move(products)));
    refresh();
}

Routine FurnacePopup::productSequence(std::vector<int> products) {
    for (std::size_t i = 0; i < products.size(); ++i) {
        // No wait before the first: three products appear at 0, 0.3 and 0.6. An empty list goes
        // straight to the unlock.
        if (i > 0) co_await waitGame(productInterval);
        showProduct(static_cast<int>(i), products[i]);
    }
    // The flag is cleared along with the button, so the destructor doesn't switch it on a second
    // time.
    closeLocked_ = false;
    EventManager::instance().callToggleCloseButton(true);
    btnHide_->setVisible(true);
}

void FurnacePopup::showProduct(int index, int ccId) {
    AudioManager::instance().PlayFurnaceReward();
    const CommonCard* card = RunData::getCommonCardById(ccId);
    // Index 4, for example, goes to the second row, column 1, at x 236, y 210.
    const int row = index < itemsPerRow ? 0 : 1;
    const int column = row == 0 ? index : index - itemsPerRow;
    auto& item = productItems_->add<Node>("product" + std::to_string(index));
    item.setRect({static_cast<float>(column) * itemW, static_cast<float>(row) * itemH, itemW, itemH});
    // An unknown card still gets its tile, with the frame of type 0, no icon path and an empty
    // name.
    auto& frameImg = item.add<Image>(theme::itemFrame(card ? card->cardType : 0), "frame");
    frameImg.setRect({(itemW - 120) / 2, 4, 120, 120});
    auto& icon = frameImg.add<Image>(card ? cardlayout::iconPath(app_.assets(), *card) : "", "icon");
    icon.fillParent(14, 14, 14, 14);
    icon.setPreserveAspect(true);
    auto& name = item.add<Text>("", theme::fontSmall - 4, "name");
    name.setRect({4, 128, itemW - 8, 40});
    name.setAlign(HAlign::Center, VAlign::Middle);
    name.setColor(theme::textTitle);
    cardlayout::setFittedText(name, card ? card->name : "", theme::fontSmall - 4, itemW - 8);
    // Every entry of the list has a tile to itself, so two of the same product are two tiles of
    // one, not one tile of two.
    auto& count = item.add<Text>("数量:1", theme::fontSmall - 8, "count");
    count.setRect({4, 166, itemW - 8, 34});
    count.setAlign(HAlign::Center, VAlign::Middle);
    count.setColor(theme::textBody);
    item.setOpacity(0.2f);
    const NodeRef ref = item.ref();
    // Fades the tile in over one interval: halfway, at 0.15, the opacity is 0.2 + 0.8 * 0.5 = 0.6.
    // The NodeRef is asked again each frame because the next take may clear the tiles while a fade
    // still runs.
    start([](NodeRef node) -> Routine {
        double t = 0;
        while (t < productInterval) {
            t += co_await nextFrame();
            if (Node* n = node.get()) n->setOpacity(0.2f + 0.8f * static_cast<float>(std::min(t / productInterval, 1.0)));
        }
    }(ref));
    ++shownProducts_;
}

// Only hides the panel; the tiles stay in it until the next take removes them.
void FurnacePopup::onHideProducts() { productPanel_->setVisible(false); }

void FurnacePopup::onSell() {
    if (report(RunData::instance().sellFurnace(kind_, uniqueId_))) closeSelf();
}

}  // namespace lingka::ui
