#include "ui/battle/BattleReports.h"

#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float kMinInset = 36;  // clear of the gold border
}  // namespace

BattleReports::BattleReports(Scheduler& scheduler, Vec2 size)
    : Node("BattleReports"), scheduler_(scheduler), lineWidth_(size.x - 80) {
    setSize(size);
    // Dark paper, so the report's yellow, red and green read well.
    auto& back = add<Panel>(Color{theme::woodDark.r, theme::woodDark.g, theme::woodDark.b, 225}, "back");
    back.fillParent();
    back.setBorder(theme::gold, 4);
    scroll_ = &add<ScrollView>(false, true, "scroll");
    // The viewport holds whole lines: scrolled to the bottom, the top line
    // starts at its edge and no sliver of the line above shows.
    const float inset = (size.y - ScrollView::wholeRowsHeight(size.y - 2 * kMinInset, lineHeight)) / 2;
    scroll_->fillParent(40, inset, 40, inset);
    scroll_->setContentSize({lineWidth_, 0});
    for (std::size_t i = 0; i < initialPoolSize; ++i) {
        Text& line = makeLine();
        line.setVisible(false);
        logItemPool.push_back(&line);
    }
}

Text& BattleReports::makeLine() {
    auto& line = scroll_->content().add<Text>("", theme::fontSmall, "line");
    line.setSize({lineWidth_, lineHeight});
    line.setWrap(false);
    line.setAlign(HAlign::Left, VAlign::Middle);
    line.setColor(theme::textOnDark);
    return line;
}

std::string BattleReports::lineText(std::size_t index, const ReportLogItem& entry) {
    return std::to_string(index) + "|" + FormatLogText(entry);
}

void BattleReports::AddCombatLog(std::size_t index, const ReportLogItem& entry) {
    // The entry keeps its own battle index, so the numbers stay right when old entries drop out:
    // after the 201st entry the first line shown is number 1, not 0.
    allLogEntries.emplace_back(index, entry);
    if (allLogEntries.size() > maxLines) allLogEntries.pop_front();
    isDirty = true;
    // A routine that has claimed the update draws this entry too, so a second one is not needed.
    if (!isUpdating) scheduleRedraw();
}

void BattleReports::ClearAllLogs() {
    allLogEntries.clear();
    isDirty = true;
    // Started even while an update is pending; the extra routine waits its turn and redraws only
    // if something is still dirty.
    scheduleRedraw();
}

void BattleReports::scheduleRedraw() { routines_.add(scheduler_.start(DelayedUpdateLogDisplay())); }

Routine BattleReports::DelayedUpdateLogDisplay() {
    while (isUpdating) co_await nextFrame(TimeKind::Real);
    isUpdating = true;
    // Everything added in this frame is drawn together at its end.
    co_await nextFrame(TimeKind::Real);
    if (isDirty) {
        UpdateLogDisplay();
        isDirty = false;
    }
    isUpdating = false;
}

void BattleReports::UpdateLogDisplay() {
    ++redraws_;
    // Match the number of lines to the number of entries first, so that the loop at the end can
    // pair line i with entry i.
    while (activeLogItems.size() < allLogEntries.size()) {
        Text* line = nullptr;
        if (!logItemPool.empty()) {
            line = logItemPool.front();
            logItemPool.pop_front();
        } else {
            line = &makeLine();
        }
        line->setVisible(true);
        activeLogItems.push_back(line);
    }
    while (activeLogItems.size() > allLogEntries.size()) {
        Text* line = activeLogItems.back();
        line->setVisible(false);
        logItemPool.push_back(line);
        activeLogItems.pop_back();
    }
    for (std::size_t i = 0; i < allLogEntries.size(); ++i) {
        const std::string text = lineText(allLogEntries[i].first, allLogEntries[i].second);
        // Unchanged lines are left alone. Once 200 entries are held, each new one shifts the rest
        // up by a line, and then all the texts are set again.
        if (activeLogItems[i]->text() != text) activeLogItems[i]->setText(text);
        activeLogItems[i]->setPos({0, static_cast<float>(i) * lineHeight});
    }
    // The newest line at the bottom.
    scroll_->setContentSize({lineWidth_, static_cast<float>(allLogEntries.size()) * lineHeight});
    scroll_->setScroll({0, scroll_->maxScroll().y});
}

}  // namespace lingka::ui
