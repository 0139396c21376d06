/*
 * Shows the running save and a candidate save side by side in a table and asks for a confirmation.
 * The candidate's column is written once in the constructor, while the current column is rewritten
 * by refreshCurrent whenever currency or level changes. Confirming hands replace_ an action to run
 * later; this popup changes no save by itself.
 */
#include "ui/saves/SavePreviewPopup.h"

#include "core/RunData.h"
#include "core/Services.h"
#include "core/TextFormat.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/saves/SaveTexts.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr Vec2 kSize{960, 1140};
constexpr float kBodyW = kSize.x - 112;
constexpr float kLabelW = 150;
// The body is 960 - 112 = 848 wide; less the 150 of row names, each save gets a column of 349.
constexpr float kColumnW = (kBodyW - kLabelW) / 2;
constexpr float kRowH = 96;
constexpr float kTableY = 110;
// Paired by index with the cells of cellsOf, so a row added or moved here must be added or moved
// there too. The note under the table also counts on five rows.
constexpr const char* kRowNames[] = {"名字", "境界", "等级", "灵石", "日期"};

std::vector<std::string> cellsOf(const SaveSummary& s) {
    return {s.playerName, s.realmTitle, std::to_string(s.level) + "级", TextFormat::largeNumberText(s.stones),
            savetext::dateText(s.madeAt)};
}

Text& cell(Node& parent, std::string text, const Rect& r, int size, Color colour, std::string name = "cell") {
    auto& t = savetext::addLine(parent, std::move(text), r, size, colour, HAlign::Center, std::move(name));
    // Kept on one line, so a long name is shrunk by addLine's setting instead of breaking into the
    // next row.
    t.setWrap(false);
    return t;
}
}  // namespace

SavePreviewPopup::SavePreviewPopup(ReplaceSave replace, SaveCandidate candidate, From from)
    : FramedPopup("SavePreviewPopup", from == From::code ? "导入预览" : "恢复预览", kSize),
      replace_(std::move(replace)),
      candidate_(std::move(candidate)),
      from_(from) {
    Node& body = frame().body();
    const char* otherName = from == From::code ? "存档码中的存档" : "备份中的存档";
    cell(body, "当前存档", {kLabelW, 0, kColumnW, kRowH}, theme::fontBody, theme::textTitle, "currentHeading");
    cell(body, otherName, {kLabelW + kColumnW, 0, kColumnW, kRowH}, theme::fontBody, theme::jadeDark, "newHeading");
    const auto incoming = cellsOf(candidate_.summary);
    for (std::size_t i = 0; i < std::size(kRowNames); ++i) {
        // Row 2, for example, starts at 110 + 2 * 96 = 302.
        const float y = kTableY + kRowH * static_cast<float>(i);
        if (i % 2 == 0) {
            auto& band = body.add<Image>(theme::img::inputBox, "rowBand");
            band.setSlices(theme::inputSlices);
            band.setRect({0, y, kBodyW, kRowH});
        }
        cell(body, kRowNames[i], {0, y, kLabelW, kRowH}, theme::fontSmall, theme::inkSoft, "rowName");
        // Created empty and remembered in row order, so that refreshCurrent can write cell i into
        // row i. The body holds the nodes; the vector only points at them.
        currentColumn_.push_back(&cell(body, "", {kLabelW, y, kColumnW, kRowH}, theme::fontBody, theme::textBody, "currentCell"));
        cell(body, incoming[i], {kLabelW + kColumnW, y, kColumnW, kRowH}, theme::fontBody, theme::jadeDark, "newCell");
    }
    auto& noteText = body.add<Text>(from == From::code ? "确认后，当前存档先存为备份，再换成存档码中的存档；在存档管理中可以撤销导入。"
                                                       : "确认后，当前存档先存为备份，再换成这份备份；在存档管理中可以撤销。",
                                    theme::fontSmall, "previewNote");
    // Five rows end at 110 + 480 = 590, and the gap of 40 puts the note at 630.
    noteText.setRect({0, kTableY + kRowH * 5 + 40, kBodyW, 160});
    noteText.setAlign(HAlign::Center, VAlign::Middle);
    noteText.setWrap(true);
    noteText.setColor(theme::inkSoft);

    addButton(from == From::code ? "确认导入" : "确认恢复", true, [this] { onConfirm(); });
    addButton("取消", false, [this] { close(); });

    auto& events = EventManager::instance();
    // Both handlers capture this, so their subscriptions are kept as members of the popup.
    subscriptions_.push_back(events.updateHUDCurrency.subscribe([this] { refreshCurrent(); }));
    subscriptions_.push_back(events.playerLevelUpgrade.subscribe([this] { refreshCurrent(); }));
    // The first fill has to come after the loop above, which creates the cells it writes to.
    refreshCurrent();
}

void SavePreviewPopup::refreshCurrent() {
    const auto current = cellsOf(summaryOf(RunData::instance().playerData, services().clock->now()));
    // Both lists have one entry for each row name, which keeps the index in range.
    for (std::size_t i = 0; i < currentColumn_.size(); ++i) currentColumn_[i]->setText(current[i]);
}

void SavePreviewPopup::onConfirm() {
    // Copied into the action, which runs between frames and so must not reach back into this
    // popup's members.
    const PlayerRecord record = candidate_.record;
    logInfo(std::string(from_ == From::code ? "确认导入存档码" : "确认恢复备份") + ": " + candidate_.summary.playerName);
    // liveRecordAsSaved is called inside the action, so the save being replaced is taken as it
    // stands at the replacement, not at the tap. The popup is not closed here, because a refusal
    // leaves it open.
    replace_([record] { return replaceSave(record, liveRecordAsSaved()); },
             from_ == From::code ? "导入成功，原存档已备份，可在存档管理中撤销" : "已恢复备份，原存档已备份，可在存档管理中撤销");
}

}  // namespace lingka::ui
