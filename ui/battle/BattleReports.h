// The battle report: one line per strike, reflection and result, numbered
// from 0, in a scrolling list that follows the newest line. Line views come
// from a pool (30 made up front) and the list is redrawn at most once a
// frame, however many entries arrive in it (a skip adds them all at once).
// Only the newest maxLines entries are kept on screen.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/explore/BattleEngine.h"
#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class Scheduler;
class ScrollView;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class BattleReports : public engine::Node {
public:
    static constexpr std::size_t initialPoolSize = 30;
    static constexpr std::size_t maxLines = 200;
    static constexpr float lineHeight = 52;

    BattleReports(engine::Scheduler& scheduler, engine::Vec2 size);

    // Entry `index` of the battle (entries come in order).
    void AddCombatLog(std::size_t index, const ReportLogItem& entry);
    void ClearAllLogs();
    // "3|" + FormatLogText(entry).
    static std::string lineText(std::size_t index, const ReportLogItem& entry);

    // For the tests: shown lines, pooled lines, redraws so far.
    std::size_t shownCount() const { return activeLogItems.size(); }
    std::size_t poolCount() const { return logItemPool.size(); }
    int redraws() const { return redraws_; }
    const engine::Text* shownLine(std::size_t i) const { return activeLogItems.at(i); }

private:
    engine::Routine DelayedUpdateLogDisplay();
    void scheduleRedraw();
    void UpdateLogDisplay();
    engine::Text& makeLine();

    engine::Scheduler& scheduler_;
    float lineWidth_;
    engine::ScrollView* scroll_;
    std::deque<std::pair<std::size_t, ReportLogItem>> allLogEntries;
    std::vector<engine::Text*> activeLogItems;
    std::deque<engine::Text*> logItemPool;
    bool isDirty = false;
    bool isUpdating = false;
    int redraws_ = 0;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
