/*
 * Shows five attribute rows and two ways to raise them: a row's own button, paid in that row's
 * material, and a video for all of them together. Levels, values and stock live in RunData;
 * setAttrData() turns them into one row's texts, colours and button state. A paid upgrade rewrites
 * its own row, while a video reward rewrites all five and the daily count. The attribute index
 * from 0 to 4 ties together looks, materials, rows and buttons.
 */
#include "ui/realms/JinDanPopup.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/Button.h"
#include "engine/Panel.h"
#include "ui/player/AttrText.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/realms/RealmKit.h"
#include "ui/realms/RealmVideo.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float bodyW = 848;
constexpr float rowH = 214;
constexpr float rowGap = 14;

// The layout of the five rows, by attribute index.
struct RowLook {
    // Used twice per row, at 0.22 alpha for the background and at 0.8 for the border.
    Color bgColor;
    const char* levelName;  // before the level
    const char* attrName;   // after the value
};
// The position is the attribute index used by RunData and by the material ids, so reordering these
// entries alone would put names beside the wrong values and prices.
constexpr std::array<RowLook, 5> rowLooks{{
    {theme::azure, "癸水丹 ", "修炼速度"},
    {theme::gold, "庚金丹 ", "攻击"},
    {theme::parchmentDark, "戊土丹 ", "防御"},
    {theme::jade, "乙木丹 ", "生命"},
    {theme::cinnabar, "丙火丹 ", "爆伤"},
}};

// The index is not checked; it has to be 0 to 4.
int materialOf(int attrIdx) { return RunData::jindanMaterialIds[static_cast<std::size_t>(attrIdx)]; }

}  // namespace

// Unlike the row code, this accepts any index and gives an empty text outside 0 to 4. Index 4
// takes the percentage path, where a value of 35 reads "+3.5%爆伤"; the others print the plain
// number.
std::string JinDanPopup::attrValueText(int attrIdx) {
    if (attrIdx < 0 || attrIdx >= static_cast<int>(rowLooks.size())) return "";
    const int value = RunData::instance().jindanAttrValue(attrIdx);
    const char* name = rowLooks[static_cast<std::size_t>(attrIdx)].attrName;
    // Crit damage is kept in thousandths, as everywhere else.
    if (attrIdx == 4) return realmkit::plus(chanceText(value)) + name;
    return realmkit::plus(value) + name;
}

JinDanPopup::JinDanPopup(App&) : PopupFrame("金丹", {960, 1520}, 0, "JinDanPopup") {
    Node& b = body();
    auto& rows = b.add<Node>("attrsContainer");
    rows.setRect({0, 0, bodyW, 5 * (rowH + rowGap)});
    for (int i = 0; i < 5; ++i) {
        const RowLook& look = rowLooks[static_cast<std::size_t>(i)];
        auto& row = rows.add<Panel>(look.bgColor.withAlpha(0.22f), "JinDanAttrItem" + std::to_string(i));
        // Rows are 214 + 14 = 228 apart. The last starts at 912 and ends at 1126, which keeps it
        // above the video button at 1160.
        row.setRect({0, i * (rowH + rowGap), bodyW, rowH});
        row.setBorder(look.bgColor.withAlpha(0.8f), 3);
        AttrRow& item = attrRows_[static_cast<std::size_t>(i)];
        item.txtAttrLevel = &realmkit::label(row, "", {30, 12, 560, 64}, theme::fontBody, theme::textTitle, HAlign::Left,
                                             "txtAttrLevel");
        item.txtAttrValue = &realmkit::label(row, "", {30, 78, 560, 60}, theme::fontBody, theme::textGreen, HAlign::Left,
                                             "txtAttrValue");
        item.txtTip = &realmkit::label(row, "消耗", {30, 144, 80, 56}, theme::fontSmall, theme::inkSoft, HAlign::Left,
                                       "txtTip");
        item.txtUpgradeNum = &realmkit::label(row, "", {110, 144, 250, 56}, theme::fontSmall, theme::textBody,
                                              HAlign::Left, "txtUpgradeNum");
        item.txtMaterialNum = &realmkit::label(row, "", {360, 144, 240, 56}, theme::fontSmall, theme::textBody,
                                               HAlign::Left, "txtMaterialNum");
        // The index is captured by value so that each button keeps its own row; a reference to the
        // loop variable would dangle once the loop ends. The offset 47 is (214 - 120) / 2, which
        // centres the button in the row's height.
        item.upgradeBtn = &realmkit::actionButton(row, "淬炼", {610, 47, 210, 120}, true, "zUpgradeBtn",
                                                  [this, i] { onUpgradeAttr(i); });
    }

    realmkit::actionButton(b, "全部提升", {(bodyW - 400) / 2, 1160, 400, 120}, false, "zADUpgrade",
                           [this] { onVideoUpgrade(); });
    txtVideoTimes_ = &realmkit::label(b, "", {0, 1290, bodyW, 60}, theme::fontSmall, theme::textBody, HAlign::Center,
                                   "txtADTimes");
    // Runs after the loop because setAttrData() writes through every pointer of a row.
    updateAttrInfo();
    updateVideoTimes();
}

// A row has three states: a next level with its price, the top level, and a level below the top
// for which no next row is found. The price labels are hidden in the last two.
void JinDanPopup::setAttrData(int attrIdx) {
    const RunData& run = RunData::instance();
    AttrRow& item = attrRows_[static_cast<std::size_t>(attrIdx)];
    const int level = run.jindanAttrLevel(attrIdx);
    item.txtAttrLevel->setText(std::string(rowLooks[static_cast<std::size_t>(attrIdx)].levelName) +
                               std::to_string(level) + "级");
    item.txtAttrValue->setText(attrValueText(attrIdx));
    const bool top = !run.isJinDanAttrBelowMax(attrIdx);
    // At the top no row is looked up. Below it the price comes from the level being bought: at
    // level 3, row 4 is read.
    const ExtraLevelJinDan* next = top ? nullptr : RunData::jindanRow(level + 1);
    item.txtTip->setVisible(next != nullptr);
    item.txtMaterialNum->setVisible(next != nullptr);
    // Depends on the level alone. With too little material the button still works, and
    // onUpgradeAttr() turns the press down.
    item.upgradeBtn->setEnabled(!top);
    // Returns before next is dereferenced. The text is blank when the level is below the top but
    // has no next row.
    if (!next) {
        item.txtUpgradeNum->setText(top ? "已满级" : "");
        return;
    }
    const int have = run.jindanMaterialHeld(attrIdx);
    item.txtUpgradeNum->setText(RunData::cardNameOf(materialOf(attrIdx)) + "x" +
                                std::to_string(next->upgradeExp));
    item.txtMaterialNum->setText("(拥有" + std::to_string(have) + "个)");
    // Holding exactly the price is enough: with a price of 5, 5 in hand is green and 4 is red.
    item.txtMaterialNum->setColor(have >= next->upgradeExp ? theme::textGreen : theme::cinnabar);
}

void JinDanPopup::updateAttrInfo() {
    for (int i = 0; i < static_cast<int>(attrRows_.size()); ++i) setAttrData(i);
}

void JinDanPopup::updateVideoTimes() {
    txtVideoTimes_->setText("每日次数(" + std::to_string(RunData::instance().playerData.jindanData.videoRecord) + "/" +
                         std::to_string(RunData::jindanVideosPerDay) + ")");
}

// Checks the top level first, so that a finished attribute is never reported as short of material.
// Nothing is changed until both checks have passed.
void JinDanPopup::onUpgradeAttr(int attrIdx) {
    RunData& run = RunData::instance();
    if (!run.isJinDanAttrBelowMax(attrIdx)) {
        logInfo("已满级");
        return;
    }
    if (!run.canUpgradeJinDanAttr(attrIdx)) {
        // The row already shows the count in red.
        logInfo("材料不够");
        return;
    }
    // The upgrade comes before attrsChanged(), so whatever follows the attributes reads the new
    // level. One row is enough to rewrite, since each attribute is paid in its own material.
    run.upgradeJinDanAttr(attrIdx);
    AudioManager::instance().PlayExtraLevelSound();
    realmkit::attrsChanged();
    setAttrData(attrIdx);
}

void JinDanPopup::onVideoUpgrade() {
    // The reward can raise several attributes, so every row is rewritten along with the daily
    // count. The callback reaches the popup through the node it is given, which must be the one
    // passed here.
    playRealmLevelVideo(
        *this, RunData::instance().jindanVideoRefusal(), [] { return RunData::instance().jindanVideoReward(); },
        [](Node& node) {
            auto& popup = static_cast<JinDanPopup&>(node);
            popup.updateAttrInfo();
            popup.updateVideoTimes();
        });
}

}  // namespace lingka::ui
