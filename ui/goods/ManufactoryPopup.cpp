/*
 * Shows a workshop's level, output and piled-up products, and runs its harvest and upgrade. The
 * constructor builds every node once, and refresh() then fills them from the record and its level
 * row and chooses between the upgrade section and the top-level note. Both actions follow the same
 * path: ask RunData, show the refusal and stop, or play a sound, announce the result and refresh.
 * Between actions a timer keeps only the piled-up count current.
 */
#include "ui/goods/ManufactoryPopup.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/shell/PopupHost.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

void ManufactoryPopup::registerPopup() {
    PopupHost::registerCardPopup(12, [](App& app, const CardPopupRequest& r) {
        return std::make_unique<ManufactoryPopup>(app, r.ccId, r.boardSlot);
    });
}

// The board slot is accepted to fit the factory but not used: the workshop is found by type_, the
// sub id of its card.
ManufactoryPopup::ManufactoryPopup(App& app, int ccId, int)
    : PopupFrame(RunData::cardNameOf(ccId), {900, 1160}, 0, "ManufactoryPopup"),
      app_(app),
      type_(RunData::cardSubIdOf(ccId)) {
    Node& b = body();
    product_ = &b.add<ItemIcon>(app);
    product_->setRect({20, 30, 200, 200});
    level_ = &addLabel(b, "", {250, 24, 538, 64}, theme::fontTitle, theme::textTitle);
    level_->setWrap(false);
    productName_ = &addLabel(b, "", {250, 92, 538, 48}, theme::fontSmall, theme::textBody);
    output_ = &addLabel(b, "", {250, 140, 538, 48}, theme::fontSmall, theme::textBody);
    pending_ = &addLabel(b, "", {250, 188, 538, 52}, theme::fontBody, theme::jadeDark);
    pending_->setWrap(false);
    auto& harvest = b.add<Button>("收获", theme::fontButton, "zHarvest");
    theme::stylePrimary(harvest);
    harvest.setRect({234, 270, 320, 112});
    onClickWithSound(harvest, [this] { onHarvest(); });

    auto& rule = b.add<Image>(theme::img::divider, "divider");
    rule.setRect({94, 414, 600, 24});

    upgrade_ = &b.add<Node>("upgrade");
    // The upgrade section and topNote_ cover the same part of the body, so refresh() must never
    // show both.
    upgrade_->setRect({0, 450, 788, 620});
    upgradeTitle_ = &addLabel(*upgrade_, "", {0, 0, 788, 64}, theme::fontBody, theme::textTitle, HAlign::Center);
    upgradeTitle_->setWrap(false);
    auto& coin = upgrade_->add<ItemIcon>(app);
    coin.setRect({40, 84, 120, 120});
    coin.setCard(0);
    // Set after setCard(), so that the currency picture is the last one given to the icon.
    coin.icon().setPath(theme::img::currency);
    stonesHeld_ = &addLabel(*upgrade_, "", {180, 84, 400, 120}, theme::fontSmall, theme::textBody);
    stonesCost_ = &addLabel(*upgrade_, "", {580, 84, 200, 120}, theme::fontBody, theme::textBody, HAlign::Right);
    stonesCost_->setWrap(false);
    // The material's nodes sit in a row of their own, so that one call hides them all for levels
    // that cost only stones.
    materialRow_ = &upgrade_->add<Node>("materialRow");
    materialRow_->setRect({0, 224, 788, 120});
    material_ = &materialRow_->add<ItemIcon>(app);
    material_->setRect({40, 0, 120, 120});
    materialHeld_ = &addLabel(*materialRow_, "", {180, 0, 400, 120}, theme::fontSmall, theme::textBody);
    materialCost_ = &addLabel(*materialRow_, "", {580, 0, 200, 120}, theme::fontBody, theme::textBody, HAlign::Right);
    materialCost_->setWrap(false);
    auto& upgrade = upgrade_->add<Button>("升级", theme::fontButton, "zUpgrade");
    theme::stylePrimary(upgrade);
    upgrade.setRect({234, 380, 320, 112});
    onClickWithSound(upgrade, [this] { onUpgrade(); });

    topNote_ = &addLabel(b, "已修至最高等级，产量已达极致", {0, 520, 788, 80}, theme::fontBody, theme::goldDark, HAlign::Center);

    refresh();
    // What piles up changes with the clock: shown afresh every second while open.
    routines_.add(app.scheduler().every(TimeKind::Real, 1.0, [this] {
        pending_->setText("当前已累积:" + std::to_string(RunData::instance().getManufactoryPending(type_)) + "个");
    }));
}

void ManufactoryPopup::refresh() {
    RunData& run = RunData::instance();
    const ManufactoryRecord* workshop = run.findManufactory(type_);
    // A workshop without a record counts as level 0, and its row may be missing; each text below
    // has a fallback for that.
    const int lv = workshop ? workshop->level : 0;
    const ManufactoryItem* row = RunData::manufactoryRow(type_, lv);
    // Types count from 1 and the array from 0. A type outside the array gives a top level of 0 and
    // no read past its ends.
    const int top = type_ >= 1 && type_ <= static_cast<int>(RunData::manufactoryMaxLevels.size())
                        ? RunData::manufactoryMaxLevels[static_cast<std::size_t>(type_ - 1)]
                        : 0;
    cardlayout::setFittedText(*level_, (row ? row->name : "工坊") + " · " + std::to_string(lv) + "/" + std::to_string(top) + "级",
                              theme::fontTitle, 538);
    product_->setCard(row ? row->productId : 0);
    productName_->setText("产出:" + (row ? RunData::cardNameOf(row->productId) : std::string("无")));
    output_->setText("产量:" + std::to_string(row ? row->amount : 0) + "个/2分钟");
    pending_->setText("当前已累积:" + std::to_string(run.getManufactoryPending(type_)) + "个");

    const bool atTop = run.isManufactoryAtMaxLevel(type_);
    // Without a row there is no cost to show, so the section is hidden even below the top level,
    // and the note stays hidden too.
    upgrade_->setVisible(!atTop && row);
    topNote_->setVisible(atTop);
    // Everything below reads row without a test and depends on this return.
    if (atTop || !row) return;
    // The cost comes from the current level's row and the new output from the next one: at level
    // 2, row 2 gives the price and row 3 the amount. If there is no next row, the title falls back
    // to a general name and the present amount.
    const ManufactoryItem* next = RunData::manufactoryRow(type_, lv + 1);
    upgradeTitle_->setText("升级至" + (next ? next->name : std::string("下一级")) + "：产量" +
                           std::to_string(next ? next->amount : row->amount) + "个/2分钟");
    const int stones = run.stonesHeld();
    stonesHeld_->setText("灵石(拥有" + std::to_string(stones) + "个)");
    stonesCost_->setText("×" + std::to_string(row->upgradeCost));
    // Holding exactly the cost is enough for green. The colour is only a hint: the button stays
    // enabled, and RunData decides when it is pressed.
    stonesCost_->setColor(stones >= row->upgradeCost ? theme::textGreen : theme::cinnabar);
    // Both the material id and its number must be above 0 for the row to appear.
    const bool needsMaterial = row->upgradeMaterial > 0 && row->materialNum > 0;
    materialRow_->setVisible(needsMaterial);
    if (needsMaterial) {
        const int held = run.materialCount(row->upgradeMaterial);
        material_->setCard(row->upgradeMaterial);
        materialHeld_->setText(RunData::cardNameOf(row->upgradeMaterial) + "(拥有" + std::to_string(held) + "个)");
        materialCost_->setText("×" + std::to_string(row->materialNum));
        materialCost_->setColor(held >= row->materialNum ? theme::textGreen : theme::cinnabar);
    }
}

void ManufactoryPopup::onHarvest() {
    // Read before the harvest, because the message afterwards must name what was collected and not
    // what is left.
    const int pending = RunData::instance().getManufactoryPending(type_);
    // An empty refusal means the harvest went through.
    if (const std::optional<std::string> refused = RunData::instance().harvestManufactory(type_).refusal()) {
        EventManager::instance().callShowWarningPopup(*refused, true);
        return;
    }
    AudioManager::instance().PlayExploreRewardSound();
    const ManufactoryItem* row = RunData::manufactoryRow(type_, RunData::instance().findManufactory(type_)->level);
    EventManager::instance().callShowWarningPopup(
        "收获" + (row ? RunData::cardNameOf(row->productId) : std::string()) + "×" + std::to_string(pending), false);
    refresh();
}

void ManufactoryPopup::onUpgrade() {
    RunData& run = RunData::instance();
    // The button is hidden at the top level, so a call that still arrives here ends without a
    // message.
    if (run.isManufactoryAtMaxLevel(type_)) return;
    if (const std::optional<std::string> refused = run.upgradeManufactoryWithCost(type_).refusal()) {
        EventManager::instance().callShowWarningPopup(*refused, true);
        return;
    }
    AudioManager::instance().PlayLevelUpSound();
    // Looked up again after the upgrade, so that the level, and with it the name in the message,
    // is the new one.
    const ManufactoryRecord* workshop = run.findManufactory(type_);
    const ManufactoryItem* row = workshop ? RunData::manufactoryRow(type_, workshop->level) : nullptr;
    EventManager::instance().callShowWarningPopup("工坊升级为" + (row ? row->name : std::string("下一级")), false);
    // Brings in the new level's costs, or swaps the section for the note once the top is reached.
    refresh();
}

}  // namespace lingka::ui
