/*
 * Shows the gains kept in the HuaShen record and offers two ways to add to them, one paid with
 * energy and one by video. RevealRealmPopup supplies the labels and the reveal; this class fills
 * in the costs, counts and rows and decides what each button does. The rows are read afresh from
 * RunData at each update, so RunData must have changed before updateAttrs() runs.
 */
#include "ui/realms/HuaShenPopup.h"

#include "core/EventManager.h"
#include "core/TextFormat.h"
#include "core/RunData.h"
#include "engine/Panel.h"
#include "ui/kit/Theme.h"
#include "ui/realms/RealmKit.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float bodyW = 848;
}  // namespace

std::string HuaShenPopup::attrText(int attrIdx) {
    const HuaShenRecord& hs = RunData::instance().playerData.huashenData;
    switch (attrIdx) {
        // Experience alone goes through largeNumberText(); the other three gains are printed in
        // full.
        case 0: return "修为:" + TextFormat::largeNumberText(hs.expValue);
        case 1: return "攻击:" + std::to_string(hs.attack);
        case 2: return "防御:" + std::to_string(hs.defense);
        case 3: return "生命:" + std::to_string(hs.health);
        default: return "";
    }
}

HuaShenPopup::HuaShenPopup(App& app)
    : RevealRealmPopup(app, {"化神", {960, 1200}, "HuaShenPopup", "感悟天地", "感悟", "感悟中", "化神结果",
                             "每次感悟所得永久保留", 290}) {
    Node& b = body();
    realmkit::label(b, "感悟所得", {0, 0, bodyW, 60}, theme::fontSmall, theme::inkSoft, HAlign::Center, "caption");
    auto& attrs = b.add<Node>("attrsContainer");
    attrs.setRect({0, 64, bodyW, 152});
    attrItems_ = realmkit::attrGrid(attrs, 4, bodyW, 76, "HuaShenAttrItem");
    // Called here directly because a virtual call made in the base constructor would not reach
    // this class's overrides.
    refreshLabels();
    updateAttrs();
}

// Rewrites the gain rows only; the daily counts belong to refreshLabels().
void HuaShenPopup::setHuaShenData(int ccId, int boardSlot) {
    ccId_ = ccId;
    boardSlot_ = boardSlot;
    updateAttrs();
}

void HuaShenPopup::updateAttrs() {
    for (std::size_t i = 0; i < attrItems_.size(); ++i) attrItems_[i]->setText(attrText(static_cast<int>(i)));
}

void HuaShenPopup::refreshLabels() {
    const HuaShenRecord& hs = RunData::instance().playerData.huashenData;
    // The bracket is used against allowed: after one of two insights it reads "(1/2)".
    txtNormalCost_->setText("消耗" + std::to_string(RunData::huashenCost) + "灵力(" + std::to_string(hs.normalRecord) +
                            "/" + std::to_string(RunData::huashenInsightsPerDay) + ")");
    txtVideoTimes_->setText("每日次数(" + std::to_string(hs.videoRecord) + "/" + std::to_string(RunData::huashenVideosPerDay) + ")");
}

void HuaShenPopup::onNormalDraw() {
    // This call carries out the insight, not just a check, so it must run once per press. An
    // outcome that is not done has to carry a refusal, since that is dereferenced for the warning.
    const RealmOutcome outcome = RunData::instance().huashenNormalInsight();
    if (!outcome.done) {
        realmkit::warn(*outcome.refusal());
        return;
    }
    // The insight was paid in energy, so the HUD is told before the result is shown.
    EventManager::instance().callUpdateHUDEnergy();
    showOutcome(outcome.text);
}

void HuaShenPopup::onVideoDraw() {
    playVideo(RunData::instance().huashenVideoRefusal(), [] { return RunData::instance().huashenVideoReward(); });
}

}  // namespace lingka::ui
