/*
 * One class serves both law realms; a flag fixed at construction selects the record, the law
 * names, the points per level, the prices and the draws. rowTexts() turns a law's stored level,
 * points and value into the three texts that updateAttrInfo() puts in its row. The ordinary draw
 * settles at the press and then reveals its result, while the video draw passes its reward on as a
 * function. A change to one realm's rules has to be made in its own branch of each method.
 */
#include "ui/realms/LawRealmPopup.h"

#include <array>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Panel.h"
#include "ui/kit/Theme.h"
#include "ui/realms/RealmKit.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float bodyW = 848;
constexpr float rowH = 66;

// What each law's value raises, by law index (the element laws first).
constexpr std::array<const char*, 8> bonusNames{"攻击", "防御生命", "修炼速度", "爆伤", "", "连击", "闪避", "反伤"};

// Takes the flag as a parameter because it runs while the base is being constructed, before
// isHeTi_ has a value. The law list sets the height: five laws give top = 64 + 330 + 60 = 454 and
// a popup 1354 high, eight give 652 and 1552.
RevealRealmPopup::Look lookOf(bool isHeTi) {
    const int laws = isHeTi ? 8 : 5;
    const float top = 64 + laws * rowH + 60;
    if (isHeTi)
        return {"合体", {960, top + 900}, "HeTiPopup", "合体感悟", "感悟", "感悟中", "合体结果",
                "元素法则满10点升级，时间、空间、轮回满30点", top};
    return {"练虚", {960, top + 900}, "LianXuPopup", "练虚感悟", "感悟", "感悟中", "练虚结果",
            "每条法则满10点升一级，加成提升1%", top};
}

}  // namespace

LawRealmPopup::RowTexts LawRealmPopup::rowTexts(bool isHeTi, int law) {
    const PlayerRecord& p = RunData::instance().playerData;
    const auto& levels = isHeTi ? p.hetiData.levels : p.lianxuData.levels;
    const auto& exps = isHeTi ? p.hetiData.exps : p.lianxuData.exps;
    const auto& values = isHeTi ? p.hetiData.values : p.lianxuData.values;
    // A list shorter than the law index reads as 0, so a record without an entry for that law
    // still gives a row.
    auto at = [law](const std::vector<int>& list) {
        return law >= 0 && static_cast<std::size_t>(law) < list.size() ? list[static_cast<std::size_t>(law)] : 0;
    };
    // The name tables have no such fallback, so law must be 0 to 4 for LianXu and 0 to 7 for HeTi.
    const auto k = static_cast<std::size_t>(law);
    const std::string name(isHeTi ? RunData::hetiLawNames[k] : RunData::lianxuLawNames[k]);
    // The condition is the whole "isHeTi && law >= 5": HeTi laws 5 to 7 take the advanced step,
    // while its laws 0 to 4 share the LianXu step.
    const int step = isHeTi && law >= 5 ? RunData::hetiAdvancedPointsPerLevel : RunData::lianxuPointsPerLevel;
    // The earth law is levelled like the others but raises no attribute.
    const std::string value = law == 4 ? "暂无加成" : std::string(bonusNames[k]) + "+" + std::to_string(at(values)) + "%";
    return {name + "(" + std::to_string(at(levels)) + "级)", value, std::to_string(at(exps)) + "/" + std::to_string(step)};
}

LawRealmPopup::LawRealmPopup(App& app, bool isHeTi) : RevealRealmPopup(app, lookOf(isHeTi)), isHeTi_(isHeTi) {
    Node& b = body();
    realmkit::label(b, "法则领悟", {0, 0, bodyW, 60}, theme::fontSmall, theme::inkSoft, HAlign::Center, "caption");
    const int laws = isHeTi ? 8 : 5;
    auto& list = b.add<Node>("attrsContainer");
    list.setRect({0, 64, bodyW, laws * rowH});
    for (int i = 0; i < laws; ++i) {
        const float y = i * rowH;
        if (i % 2 == 0) {
            auto& band = list.add<Panel>(theme::parchment.withAlpha(0.6f), "band");
            band.setRect({0, y, bodyW, rowH});
        }
        Row row{};
        row.txtName = &realmkit::label(list, "", {40, y, 300, rowH}, theme::fontBody, theme::textTitle, HAlign::Left, "txtName");
        row.txtValue = &realmkit::label(list, "", {340, y, 300, rowH}, theme::fontBody, theme::textGreen, HAlign::Left,
                                        "txtValue");
        row.txtExp = &realmkit::label(list, "", {640, y, 170, rowH}, theme::fontBody, theme::textBody, HAlign::Right, "txtExp");
        // Pushed in law order, since updateAttrInfo() uses the row's position as the law index.
        rows_.push_back(row);
    }
    // Both overrides are called here, where isHeTi_ is set and the rows exist.
    refreshLabels();
    updateAttrInfo();
}

void LawRealmPopup::updateAttrInfo() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RowTexts t = rowTexts(isHeTi_, static_cast<int>(i));
        rows_[i].txtName->setText(t.name);
        rows_[i].txtValue->setText(t.value);
        rows_[i].txtExp->setText(t.exp);
    }
}

void LawRealmPopup::refreshLabels() {
    const RunData& run = RunData::instance();
    const int cost = isHeTi_ ? run.hetiDrawCost() : run.lianxuDrawCost();
    // W stands for ten thousand, and the whole-number division drops the rest: 25000 would read
    // "2W".
    txtNormalCost_->setText("消耗" + std::to_string(cost / 10000) + "W灵石");
    const int videos = isHeTi_ ? run.playerData.hetiData.videoRecord : run.playerData.lianxuData.videoRecord;
    const int limit = isHeTi_ ? RunData::hetiVideosPerDay : RunData::lianxuVideosPerDay;
    txtVideoTimes_->setText("每日次数(" + std::to_string(videos) + "/" + std::to_string(limit) + ")");
}

void LawRealmPopup::onNormalDraw() {
    RunData& run = RunData::instance();
    // The draw itself happens here, so a refusal must be handled before anything is revealed. The
    // refusal is dereferenced, so an outcome that is not done has to carry one.
    const RealmOutcome outcome = isHeTi_ ? run.hetiNormalDraw() : run.lianxuNormalDraw();
    if (!outcome.done) {
        realmkit::warn(*outcome.refusal());
        return;
    }
    // The draw was paid in spirit stones, so the currency HUD is updated before the reveal.
    EventManager::instance().callUpdateHUDCurrency();
    showOutcome(outcome.text);
}

void LawRealmPopup::onVideoDraw() {
    RunData& run = RunData::instance();
    // The realm is chosen at the press. Each reward function captures nothing and asks RunData
    // again when it runs, so it does not depend on this popup.
    if (isHeTi_)
        playVideo(run.hetiVideoRefusal(), [] { return RunData::instance().hetiVideoReward(); });
    else
        playVideo(run.lianxuVideoRefusal(), [] { return RunData::instance().lianxuVideoReward(); });
}

}  // namespace lingka::ui
