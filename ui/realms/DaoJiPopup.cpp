/*
 * Builds the popup once with blank labels, then writes everything that changes from the RunData
 * singleton. setDaoJiData() is the full refresh: the constructor runs it with zeros, and the video
 * button runs it again with the stored card and slot once a reward is in. The popup keeps no copy
 * of level or growth, so a change made in RunData shows only after one of the update methods has
 * run.
 */
#include "ui/realms/DaoJiPopup.h"

#include <algorithm>

#include "core/RunData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "ui/player/AttrText.h"
#include "ui/kit/Theme.h"
#include "ui/realms/RealmKit.h"
#include "ui/realms/RealmVideo.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float bodyW = 848;
constexpr float barW = 720;
constexpr std::array<const char*, 6> attrNames{"修炼", "攻击", "防御", "生命", "闪避", "命中"};

}  // namespace

// Reads the row of the current level. A null row gives a bare "0" before the index is looked at,
// without sign or unit. With a row, dodge and accuracy go through chanceText() first because they
// are shown as chances, and an index outside 0 to 5 gives an empty text.
std::string DaoJiPopup::attrValueText(int attrIdx) {
    const ExtraLevelDaoJi* row = RunData::instance().daojiRow();
    if (!row) return "0";
    switch (attrIdx) {
        case 0: return realmkit::plus(row->expBonus) + "/秒";
        case 1: return realmkit::plus(row->attack);
        case 2: return realmkit::plus(row->defense);
        case 3: return realmkit::plus(row->health);
        case 4: return realmkit::plus(chanceText(row->dodge));
        case 5: return realmkit::plus(chanceText(row->accurate));
        default: return "";
    }
}

DaoJiPopup::DaoJiPopup(App&) : PopupFrame("道基", {960, 1320}, 0, "DaoJiPopup") {
    Node& b = body();
    realmkit::label(b, "道基境界", {0, 0, bodyW, 56}, theme::fontSmall, theme::inkSoft, HAlign::Center, "caption");
    txtLevel_ = &realmkit::label(b, "", {0, 56, bodyW, 80}, theme::fontTitle, theme::textTitle, HAlign::Center, "txtLevel");

    txtDaoJiExp_ = &realmkit::label(b, "", {0, 144, bodyW, 56}, theme::fontSmall, theme::textBody, HAlign::Center,
                                    "txtDaoJiExp");
    auto& back = b.add<Image>(theme::img::progressBack, "expBack");
    // Centres the bar: (848 - 720) / 2 leaves 64 on either side.
    back.setRect({(bodyW - barW) / 2, 204, barW, 36});
    back.setSlices(theme::barSlices);
    // The fill is a child stretched over the whole back, so growth is shown by its fill amount
    // alone and its rectangle never has to change.
    expFill_ = &back.add<Image>(theme::img::progressFill, "expFill");
    expFill_->fillParent();
    expFill_->setSlices(theme::barSlices);

    auto& attrs = b.add<Node>("attrsContainer");
    attrs.setRect({40, 260, bodyW - 80, 6 * 76});
    for (int i = 0; i < 6; ++i) {
        const float y = i * 76.0f;
        if (i % 2 == 0) {
            auto& band = attrs.add<Panel>(theme::parchment.withAlpha(0.6f), "band");
            band.setRect({0, y, bodyW - 80, 76});
        }
        realmkit::label(attrs, attrNames[static_cast<std::size_t>(i)], {30, y, 300, 76}, theme::fontBody,
                        theme::textTitle, HAlign::Left, "DaoJiAttrName");
        // The value column starts at 330 and is 848 - 80 - 360 = 408 wide, so it ends at 738. That
        // leaves 30 to the row's right edge at 768, the same inset the names have on the left.
        attrValues_[static_cast<std::size_t>(i)] = &realmkit::label(
            attrs, "", {330, y, bodyW - 80 - 360, 76}, theme::fontBody, theme::textGreen, HAlign::Right, "DaoJiAttrValue");
    }

    auto& hint = realmkit::label(b, "把道基灵材拖到道基卡上，可增加道基成长", {40, 750, bodyW - 80, 90}, theme::fontSmall,
                                 theme::inkSoft, HAlign::Center, "hint");
    hint.setWrap(true);

    realmkit::actionButton(b, "提升一级", {(bodyW - 400) / 2, 870, 400, 120}, true, "zADUpgrade", [this] { onVideoUpgrade(); });
    txtDailyTimes_ = &realmkit::label(b, "", {0, 1000, bodyW, 60}, theme::fontSmall, theme::textBody, HAlign::Center,
                                      "txtDailyTimes");
    // Has to come last: the refresh writes through the label, fill and value pointers set above.
    setDaoJiData(0, 0);
}

// Stores the card and slot before refreshing, so that the video callback can repeat the call with
// the same pair.
void DaoJiPopup::setDaoJiData(int ccId, int boardSlot) {
    ccId_ = ccId;
    boardSlot_ = boardSlot;
    updateDailyTimes();
    const ExtraLevelDaoJi* row = RunData::instance().daojiRow();
    txtLevel_->setText(row ? row->name : "无");
    updateUpgradeExp();
    updateAttrs();
}

void DaoJiPopup::updateDailyTimes() {
    txtDailyTimes_->setText("每日次数:(" + std::to_string(RunData::instance().playerData.daojiData.videoRecord) + "/" +
                            std::to_string(RunData::daojiVideosPerDay) + ")");
}

void DaoJiPopup::updateUpgradeExp() {
    const RunData& run = RunData::instance();
    const ExtraLevelDaoJi* next = run.daojiNextRow();
    const int have = run.playerData.daojiData.currentExp;
    // Stays 1 when there is no next level, which draws a full bar beside the top-level text.
    float fraction = 1;
    if (!next) {
        txtDaoJiExp_->setText("已满级");
    } else {
        txtDaoJiExp_->setText("当前成长:" + std::to_string(have) + "/" + std::to_string(next->upgradeExp));
        // The cast keeps the division from being a whole-number one: 30 of 120 gives 0.25, not 0.
        // Growth beyond the price is clamped to a full bar, and a price of 0 counts as full
        // instead of dividing by zero.
        fraction = next->upgradeExp > 0 ? std::clamp(static_cast<float>(have) / next->upgradeExp, 0.0f, 1.0f) : 1.0f;
    }
    expFill_->setFillAmount(fraction);
}

void DaoJiPopup::updateAttrs() {
    for (std::size_t i = 0; i < attrValues_.size(); ++i) attrValues_[i]->setText(attrValueText(static_cast<int>(i)));
}

void DaoJiPopup::onVideoUpgrade() {
    // The refusal is worked out at the press, while the reward is handed over as a function. The
    // last function captures nothing and gets the popup back as a Node, so its cast holds only for
    // the node passed here as *this.
    playRealmLevelVideo(
        *this, RunData::instance().daojiVideoRefusal(), [] { return RunData::instance().daojiVideoReward(); },
        [](Node& node) {
            auto& popup = static_cast<DaoJiPopup&>(node);
            popup.setDaoJiData(popup.ccId_, popup.boardSlot_);
        });
}

}  // namespace lingka::ui
