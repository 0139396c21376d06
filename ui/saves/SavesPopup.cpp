/*
 * Builds the popup that shows the current save, starts exports and imports, undoes an import and
 * lists the backups. The constructor creates the nodes first, then subscribes to events, then
 * fills in the texts and the list. Each backup row knows only its index into backups_, so the rows
 * and that vector are always rebuilt together in buildList. Import and restore go on in further
 * popups that receive replace_, while undo calls it directly.
 */
#include "ui/saves/SavesPopup.h"

#include "core/RunData.h"
#include "core/Services.h"
#include "core/saves/SaveBackups.h"
#include "core/saves/SaveTransfer.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/saves/ExportCodePopup.h"
#include "ui/saves/ImportCodePopup.h"
#include "ui/saves/SavePreviewPopup.h"
#include "ui/saves/SaveTexts.h"
#include "ui/shell/AudioManager.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr Vec2 kSize{960, 1640};
constexpr float kBodyW = kSize.x - 112;
constexpr float kRowH = 150;
constexpr float kRowGap = 12;
constexpr float kListY = 620;

Text& line(Node& parent, std::string text, const Rect& r, int size, Color colour, std::string name = {}) {
    return savetext::addLine(parent, std::move(text), r, size, colour, HAlign::Left, std::move(name));
}

Button& button(Node& parent, std::string label, bool primary, const Rect& r, std::function<void()> onClick) {
    auto& b = parent.add<Button>(std::move(label), theme::fontButton, "button");
    if (primary) theme::stylePrimary(b);
    else theme::styleSecondary(b);
    b.setRect(r);
    // Every button made here sounds the click before its own handler runs.
    onClickWithSound(b, std::move(onClick));
    return b;
}

}  // namespace

SavesPopup::SavesPopup(App& app, ReplaceSave replace)
    : FramedPopup("SavesPopup", "存档管理", kSize), app_(app), replace_(std::move(replace)) {
    Node& body = frame().body();
    line(body, "当前存档", {0, 0, kBodyW, 56}, theme::fontSmall, theme::inkSoft);
    // Left empty until refreshCurrent writes the summary; the same goes for undoText_ below.
    current_ = &line(body, "", {0, 56, kBodyW, 70}, theme::fontBody, theme::textTitle, "currentSave");
    button(body, "导出存档", true, {0, 150, 400, 112}, [this] { onExport(); });
    // Set against the right edge: 848 - 400 = 448.
    button(body, "导入存档", true, {kBodyW - 400, 150, 400, 112}, [this] { onImport(); });
    undo_ = &button(body, "撤销导入", false, {0, 290, 300, 112}, [this] { onUndoImport(); });
    // Starts 24 after the undo button's width of 300 and takes the remaining 524.
    undoText_ = &line(body, "", {324, 290, kBodyW - 324, 112}, theme::fontSmall, theme::textBody, "undoText");
    undoText_->setWrap(true);

    auto& rule = body.add<Image>(theme::img::divider, "divider");
    rule.setRect({(kBodyW - 600) / 2, 438, 600, 24});
    line(body, "备份", {0, 476, kBodyW, 56}, theme::fontBody, theme::textTitle);
    line(body, "每天自动备份一次，保留七天；每次导入前也会备份。", {0, 532, kBodyW, 80}, theme::fontSmall,
         theme::inkSoft)
        .setWrap(true);
    list_ = &body.add<ScrollView>(false, true, "backupList");
    // The room left is 1640 - 152 - 620 = 868. Rows repeat every 162, so five of them with the
    // gaps between take 798, while a sixth would need 960.
    list_->setRect({0, kListY, kBodyW, ScrollView::wholeRowsHeight(kSize.y - 152 - kListY, kRowH + kRowGap, kRowGap)});
    list_->setClipsChildren(true);
    addCloseButton([this] { close(); });

    auto& events = EventManager::instance();
    subscriptions_.push_back(events.updateHUDCurrency.subscribe([this] { refreshCurrent(); }));
    subscriptions_.push_back(events.playerLevelUpgrade.subscribe([this] { refreshCurrent(); }));
    // Needs current_, undo_ and undoText_, so it comes after the layout.
    refreshCurrent();
    // The list is read once, as the popup opens; the events above refresh only the current save
    // and the undo line.
    buildList();
}

void SavesPopup::refreshCurrent() {
    const PlayerRecord& p = RunData::instance().playerData;
    current_->setText(savetext::summaryLine(summaryOf(p, services().clock->now())));
    // An empty result means there is no import to undo: the button is disabled and the text says
    // so. Otherwise the text shows which save would come back.
    const auto undo = importToUndo();
    undo_->setEnabled(undo.has_value());
    undoText_->setText(undo ? "退回导入前：" + savetext::realmAndLevel(*undo) + "\n" + savetext::dateText(undo->madeAt)
                            : "没有可以撤销的导入");
}

void SavesPopup::buildList() {
    Node& content = list_->content();
    // Marked for later destruction instead of removed at once, because the loop is still walking
    // the same list of children.
    for (const auto& child : content.children()) child->destroyLater();
    backups_.clear();
    const auto all = backups::list();
    float y = 0;
    for (const backups::Backup& b : all) {
        // Taken before the push, so it is this row's index: 0 for the first backup.
        const std::size_t row = backups_.size();
        // Unreadable backups are recorded too; leaving one out would shift the index of every row
        // after it.
        backups_.push_back(b.file);
        auto& box = content.add<Image>(theme::img::inputBox, "backupRow");
        box.setSlices(theme::inputSlices);
        box.setRect({0, y, kBodyW, kRowH});
        const std::string kind = b.kind == backups::Kind::daily ? "每日备份" : "导入前备份";
        if (b.summary) {
            line(box, savetext::dateText(b.summary->madeAt) + "  " + kind, {24, 10, kBodyW - 280, 64}, theme::fontSmall,
                 theme::textTitle, "backupDate");
            line(box, savetext::realmAndLevel(*b.summary) + " · " + b.summary->playerName, {24, 76, kBodyW - 280, 64},
                 theme::fontSmall, theme::textBody, "backupRealm");
        } else {
            line(box, kind + "（无法读取）", {24, 10, kBodyW - 280, 130}, theme::fontSmall, theme::cinnabar, "backupDate");
        }
        // Only the index is captured, and onRestore looks up the path at the tap. The button ends
        // 24 before the right edge, and 19 + 112 + 19 fills the row's height of 150.
        auto& restore = button(box, "恢复", false, {kBodyW - 230, 19, 206, 112}, [this, row] { onRestore(row); });
        // Without a summary the backup could not be read, so its row stays visible but cannot be
        // restored.
        restore.setEnabled(b.summary.has_value());
        y += kRowH + kRowGap;
    }
    if (all.empty()) {
        auto& none = line(content, "还没有备份：游戏每天第一次存档时会自动备份。", {0, 0, kBodyW, 200}, theme::fontSmall,
                          theme::inkSoft, "noBackups");
        none.setAlign(HAlign::Center, VAlign::Middle);
        none.setWrap(true);
    }
    // The last row leaves a gap too many: three rows bring y to 486, and the content is 474 high.
    // With no rows the sum would be -12, so it is held at 0.
    list_->setContentSize({kBodyW, std::max(0.0f, y - kRowGap)});
}

void SavesPopup::onExport() { uiRoot().push<ExportCodePopup>(app_); }

void SavesPopup::onImport() { uiRoot().push<ImportCodePopup>(app_, replace_); }

void SavesPopup::onUndoImport() {
    // Asked again at the call, since this method is public and can be reached without the button,
    // whose state dates from the last refresh.
    if (!importToUndo()) {
        EventManager::instance().callShowWarningPopup("没有可以撤销的导入", true);
        return;
    }
    // Captures nothing from the popup; both the undo and the running record are looked up when the
    // action runs.
    replace_([] { return undoImport(liveRecordAsSaved()); }, "已撤销导入，导入前的存档回来了");
}

void SavesPopup::onRestore(std::size_t row) {
    // An index outside the list is ignored without a warning.
    if (row >= backups_.size()) return;
    // Made afresh from the stored path, not from the summary shown in the row, so a backup that no
    // longer gives a usable save is refused below.
    SaveCandidate candidate = candidateFromBackup(backups_[row]);
    if (!candidate.done) {
        // Relies on refusal() holding a text whenever done is false.
        EventManager::instance().callShowWarningPopup(*candidate.refusal(), true);
        return;
    }
    uiRoot().push<SavePreviewPopup>(replace_, std::move(candidate), SavePreviewPopup::From::backup);
}

}  // namespace lingka::ui
