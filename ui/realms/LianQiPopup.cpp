/*
 * Fills a reveal popup with the ten gains of the LianQi record and turns its two buttons into
 * draws. RunData holds the record and decides each draw; the popup warns on a refusal and
 * otherwise passes the outcome text to the base class, which reveals it. The rows are read from
 * the record again only when that reveal has ended.
 */
#include "ui/realms/LianQiPopup.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Panel.h"
#include "ui/player/AttrText.h"
#include "ui/kit/Theme.h"
#include "ui/realms/RealmKit.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float bodyW = 848;
}  // namespace

std::string LianQiPopup::attrText(int attrIdx) {
    if (attrIdx < 0 || attrIdx >= static_cast<int>(RunData::lianqiAttrs.size())) return "";
    const LianQiRecord& lq = RunData::instance().playerData.lianqiData;
    const std::string name(RunData::lianqiAttrs[static_cast<std::size_t>(attrIdx)]);
    // The order has to match RunData::lianqiAttrs, since one index picks both the name and the
    // value. Indices 0 to 3 print as plain numbers and 4 to 9 go through chanceText, so index 5
    // pairs the sixth name with accurate.
    const std::array<int, 10> values{lq.expValue, lq.attack,   lq.defense,    lq.health,    lq.dodge,
                                     lq.accurate, lq.crit,     lq.critDamage, lq.doubleHit, lq.reflect};
    const int v = values[static_cast<std::size_t>(attrIdx)];
    return name + ":" + (attrIdx < 4 ? std::to_string(v) : chanceText(v));
}

LianQiPopup::LianQiPopup(App& app)
    : RevealRealmPopup(app, {"炼气", {960, 1460}, "LianQiPopup", "开始采气", "采气", "采气中", "采气结果",
                             "看视频采气只会抽中第三档及以上的机缘", 500}) {
    Node& b = body();
    realmkit::label(b, "采气所得", {0, 0, bodyW, 60}, theme::fontSmall, theme::inkSoft, HAlign::Center, "caption");
    // Ten rows in two columns, banded by row.
    auto& attrs = b.add<Node>("attrsContainer");
    attrs.setRect({0, 64, bodyW, 380});
    // Ten items make five rows, and 5 * 76 = 380 is the height of the container above.
    constexpr float rowH = 76;
    attrItems_ = realmkit::attrGrid(attrs, 10, bodyW, rowH, "LianQiAttrItem");
    // The base constructor leaves both count lines empty, as it cannot reach this class's
    // overrides, so they are filled here.
    refreshLabels();
    updateAttrs();
}

void LianQiPopup::setLianQiData(int ccId, int boardSlot) {
    ccId_ = ccId;
    boardSlot_ = boardSlot;
    updateAttrs();
}

void LianQiPopup::updateAttrs() {
    for (std::size_t i = 0; i < attrItems_.size(); ++i) attrItems_[i]->setText(attrText(static_cast<int>(i)));
}

void LianQiPopup::refreshLabels() {
    updateDrawCost();
    updateVideoDrawTimes();
}

void LianQiPopup::updateDrawCost() {
    const int cost = RunData::instance().lianqiDrawPrice();
    // 9999 marks the day's draws as used up and is replaced by a notice instead of being shown as
    // a cost.
    txtNormalCost_->setText(cost == 9999 ? "当日已采气8次" : "消耗" + std::to_string(cost) + "灵石");
}

void LianQiPopup::updateVideoDrawTimes() {
    txtVideoTimes_->setText("每日次数(" + std::to_string(RunData::instance().playerData.lianqiData.videoRecord) + "/" +
                         std::to_string(RunData::lianqiVideosPerDay) + ")");
}

void LianQiPopup::onNormalDraw() {
    const RealmOutcome outcome = RunData::instance().lianqiNormalDraw();
    if (!outcome.done) {
        realmkit::warn(*outcome.refusal());
        return;
    }
    // The ordinary draw costs spirit stones, so the currency is refreshed here; showOutcome covers
    // the attributes and the experience.
    EventManager::instance().callUpdateHUDCurrency();
    showOutcome(outcome.text);
}

void LianQiPopup::onVideoDraw() {
    playVideo(RunData::instance().lianqiVideoRefusal(), [] { return RunData::instance().lianqiVideoReward(); });
}

}  // namespace lingka::ui
