/*
 * Shows the YuanYing level and its goods, trades materials for upgrades, and rolls for rewards
 * against energy or a video. RunData applies the rules, and the popup redraws from its records
 * after a success. A roll opens a panel inside the popup, where a coroutine held in roll_ adds the
 * drops one at a time. The rows it adds are tracked in dropItemList_, so that closing the panel or
 * rolling again can remove them.
 */
#include "ui/realms/YuanYingPopup.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"
#include "ui/realms/RealmKit.h"
#include "ui/realms/RealmVideo.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float bodyW = 848;
// The distance from one reward row to the next. A row is rowH - 10 = 90 high, which leaves a gap
// of 10, and the container's height of 800 takes eight rows.
constexpr float rowH = 100;

}  // namespace

YuanYingPopup::YuanYingPopup(App& app) : PopupFrame("元婴", {960, 1300}, 0, "YuanYingPopup"), app_(app) {
    Node& b = body();
    realmkit::label(b, "元婴等级", {0, 0, bodyW, 56}, theme::fontSmall, theme::inkSoft, HAlign::Center, "caption");
    // This label and the others kept as members start empty. The update methods fill them through
    // these pointers, so the methods can run only after the widgets exist, at the end of the
    // constructor.
    txtLevel_ = &realmkit::label(b, "", {0, 56, bodyW, 80}, theme::fontTitle, theme::textTitle, HAlign::Center, "txtLevel");

    auto& box = b.add<Panel>(theme::parchment.withAlpha(0.7f), "productsBox");
    box.setRect({0, 160, bodyW, 220});
    box.setBorder(theme::parchmentDark, 3);
    realmkit::label(box, "寻宝所得", {30, 10, 400, 56}, theme::fontSmall, theme::inkSoft, HAlign::Left, "productsCaption");
    txtProducts_ = &box.add<Text>("", theme::fontBody, "txtProducts");
    // Placed within the box, not the body: the text runs from 66 to 206 inside a height of 220,
    // below the caption.
    txtProducts_->setRect({30, 66, bodyW - 60, 140});
    txtProducts_->setColor(theme::textBody);
    // The top levels list eight goods: smaller rather than past the box.
    txtProducts_->setShrinkToFit(theme::fontSmall);

    txtMaterialInfo_ = &realmkit::label(b, "", {0, 400, bodyW, 60}, theme::fontSmall, theme::textBody, HAlign::Center,
                                        "txtMaterialInfo");
    realmkit::actionButton(b, "提升等级", {(bodyW - 400) / 2, 470, 400, 120}, true, "zUpgradeYuanYing",
                           [this] { onUpgrade(); });

    auto& rule = b.add<Image>(theme::img::divider, "divider");
    rule.setRect({124, 630, 600, 24});
    realmkit::actionButton(b, "元婴寻宝", {34, 690, 360, 120}, true, "zNormalReward", [this] { onNormalRoll(); });
    realmkit::actionButton(b, "寻宝", {454, 690, 360, 120}, false, "zADReward", [this] { onVideoRoll(); });
    txtNormalTimes_ = &realmkit::label(b, "", {0, 820, bodyW / 2, 60}, theme::fontSmall, theme::textBody, HAlign::Center,
                                       "txtNormalTimes");
    txtVideoTimes_ = &realmkit::label(b, "", {bodyW / 2, 820, bodyW / 2, 60}, theme::fontSmall, theme::textBody,
                                   HAlign::Center, "txtADTimes");
    realmkit::label(b, "寻得之物直接放入卡池", {0, 910, bodyW, 60}, theme::fontSmall, theme::inkSoft, HAlign::Center, "hint");

    // The reward panel, over everything of the popup, hidden until a roll.
    auto& panel = add<Node>("rewardsPopup");
    // The panel is built once and reused for each roll; only the rows under rewardsContainer_ come
    // and go.
    panel.fillParent();
    auto& dim = panel.add<Panel>(theme::woodDark, "rewardsBack");
    dim.fillParent(24, 24, 24, 24);
    dim.setSwallowsPointer(true);
    realmkit::label(panel, "寻宝所得", {0, 60, 960, 80}, theme::fontTitle, theme::goldLight, HAlign::Center, "rewardsTitle");
    rewardsContainer_ = &panel.add<Node>("rewardsContainer");
    rewardsContainer_->setRect({110, 170, 740, 800});
    realmkit::actionButton(panel, "确定", {280, 1090, 400, 120}, true, "zRewardConfirm", [this] { onCloseRewards(); });
    panel.setVisible(false);
    rewardsPopup_ = &panel;
    raiseRibbon();

    updateNormalTimes();
    updateVideoTimes();
    // The call is made for its redraw of the level, goods and material lines. The zero ids are
    // replaced when the popup is opened from a card.
    setYuanYingData(0, 0);
}

// Also serves as the redraw after an upgrade. A null row is shown as level 0, with a hint in place
// of the goods.
void YuanYingPopup::setYuanYingData(int ccId, int boardSlot) {
    ccId_ = ccId;
    boardSlot_ = boardSlot;
    const ExtraLevelYuanYing* row = RunData::instance().yuanyingRow();
    txtLevel_->setText(row ? std::to_string(row->level) + "级" : "0级");
    txtProducts_->setText(row ? row->products : "升级后出现");
    updateUpgradeExp();
}

void YuanYingPopup::updateUpgradeExp() {
    const RunData& run = RunData::instance();
    const ExtraLevelYuanYing* next = run.yuanyingNextRow();
    // Without a next row the top level is reached, and there is no material to ask for. Otherwise
    // the line sets the need against the stock: with materialNum 3 and a medicineCount of 1, it
    // says 3 are needed and 1 is owned.
    if (!next) {
        txtMaterialInfo_->setText("已满级");
        return;
    }
    txtMaterialInfo_->setText("升级需" + std::to_string(next->materialNum) + "个" +
                              RunData::cardNameOf(next->upgradeMaterial) + "(拥有" +
                              std::to_string(run.medicineCount(next->upgradeMaterial)) + "个)");
}

void YuanYingPopup::updateNormalTimes() {
    // The cost and the daily limit come from RunData's constants, so a change there shows here
    // without editing the text.
    txtNormalTimes_->setText("消耗" + std::to_string(RunData::yuanyingCost) + "灵力(" +
                             std::to_string(RunData::instance().playerData.yuanyingData.normalRecord) + "/" +
                             std::to_string(RunData::yuanyingRollsPerDay) + ")");
}

void YuanYingPopup::updateVideoTimes() {
    txtVideoTimes_->setText("每日次数(" + std::to_string(RunData::instance().playerData.yuanyingData.videoRecord) + "/" +
                         std::to_string(RunData::yuanyingVideosPerDay) + ")");
}

void YuanYingPopup::onUpgrade() {
    RunData& run = RunData::instance();
    // The call both decides and applies the upgrade, so on a refusal there is nothing to redraw.
    const RealmOutcome outcome = run.upgradeYuanYing();
    if (!outcome.done) {
        realmkit::warn(*outcome.refusal());
        return;
    }
    AudioManager::instance().PlayExtraLevelSound();
    // The stored ids go back in unchanged; it is the record behind the labels that has moved.
    setYuanYingData(ccId_, boardSlot_);
}

void YuanYingPopup::onNormalRoll() {
    const YuanYingRoll roll = RunData::instance().yuanyingNormalRoll();
    if (!roll.done) {
        realmkit::warn(*roll.refusal());
        return;
    }
    // The ordinary roll is paid in energy, so the HUD has to be told; the video roll does not send
    // this notice.
    EventManager::instance().callUpdateHUDEnergy();
    updateNormalTimes();
    showRewards(roll.drops);
}

void YuanYingPopup::onVideoRoll() {
    // The popup can be gone by the time the clip ends, so the callback holds a NodeRef and not
    // this.
    NodeRef self = ref();
    playRealmVideo(RunData::instance().yuanyingRollRefusal(true), [self] {
        // The roll happens whether or not the popup is still open. It gives its own answer,
        // separate from the one asked for before the video, so it can still be refused here, and
        // the warning is then shown.
        const YuanYingRoll roll = RunData::instance().yuanyingVideoRoll();
        if (!roll.done) {
            realmkit::warn(*roll.refusal());
            return;
        }
        // If the popup has gone, the roll stands and only the count line and the panel are
        // skipped.
        if (auto* popup = static_cast<YuanYingPopup*>(self.get())) {
            popup->updateVideoTimes();
            popup->showRewards(roll.drops);
        }
    });
}

bool YuanYingPopup::rewardsShown() const { return rewardsPopup_->visible(); }

// Clears the rows of an earlier roll and cancels its coroutine before starting a new one. Two
// coroutines running together would both place rows from y 0 downwards and so overlap.
void YuanYingPopup::showRewards(const std::vector<Goods>& drops) {
    AudioManager::instance().PlayExploreRewardSound();
    clearDropItems();
    rewardsPopup_->setVisible(true);
    roll_.cancelAll();
    roll_.add(app_.scheduler().start(startDropItems(drops)));
}

// drops is a copy because the coroutine goes on over several waits, long after the caller's local
// roll has ended.
Routine YuanYingPopup::startDropItems(std::vector<Goods> drops) {
    if (drops.empty()) {
        auto& none = rewardsContainer_->add<Text>("这次什么也没有寻到", theme::fontBody, "rewardNone");
        none.setRect({0, 0, 740, rowH});
        none.setAlign(HAlign::Center, VAlign::Middle);
        none.setColor(theme::textOnDark);
        // The notice is listed like a reward row so that clearDropItems removes it before the next
        // roll.
        dropItemList_.push_back(&none);
        co_return;
    }
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Goods& g = drops[i];
        auto& row = rewardsContainer_->add<Node>("rewardItem");
        row.setRect({0, static_cast<float>(i) * rowH, 740, rowH - 10});
        // An id with no common card still gets a row: frame type 0, no icon, and the name from
        // cardNameOf.
        const CommonCard* card = RunData::getCommonCardById(g.ccId);
        auto& frame = row.add<Image>(theme::itemFrame(card ? card->cardType : 0), "itemFrame");
        frame.setRect({0, 0, 90, 90});
        if (card) {
            const std::string icon = cardlayout::iconPath(app_.assets(), *card);
            // An empty path leaves the frame without an icon.
            if (!icon.empty()) {
                auto& image = frame.add<Image>(icon, "icon");
                image.setRect({10, 10, 70, 70});
            }
        }
        realmkit::label(row, RunData::cardNameOf(g.ccId) + "×" + std::to_string(g.num), {120, 0, 600, 90},
                        theme::fontBody, theme::textOnDark, HAlign::Left, "rewardName");
        // Listed before the wait, so a cancel during the wait leaves no row untracked.
        dropItemList_.push_back(&row);
        // The wait comes after the row, so the first drop shows without delay and the fourth after
        // three intervals.
        co_await waitGame(dropInterval);
    }
}

void YuanYingPopup::onCloseRewards() {
    // Cancelled first, or the coroutine could go on adding rows to the hidden panel after the list
    // is cleared.
    roll_.cancelAll();
    rewardsPopup_->setVisible(false);
    clearDropItems();
}

void YuanYingPopup::clearDropItems() {
    for (Node* row : dropItemList_) row->destroyLater();
    // The rows are on their way to being destroyed, so the pointers are dropped now and no later
    // call can touch them.
    dropItemList_.clear();
}

}  // namespace lingka::ui
