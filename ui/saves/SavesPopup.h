// 存档管理, opened from the settings: the current save, "导出存档",
// "导入存档", "撤销导入" while an import can be undone, and the backups
// (date, realm, level), each restorable after the same preview and confirm
// as a code. Nothing here writes a file itself: the replacements go through
// ReplaceSave, which the game shell runs between frames.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Outcome.h"
#include "ui/kit/FramedPopup.h"

namespace lingka::engine {
class App;
class Button;
class ScrollView;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

// Puts another save in place of the running game's: `action` runs between
// frames; when it is done the game starts again from the save it wrote and
// `doneNotice` is told, when refused its refusal is (the popups stay).
using ReplaceSave = std::function<void(std::function<Outcome()> action, std::string doneNotice)>;

class SavesPopup final : public FramedPopup {
public:
    SavesPopup(engine::App& app, ReplaceSave replace);

    void onExport();
    void onImport();
    void onUndoImport();
    void onRestore(std::size_t row);
    // The backups as listed, newest first.
    std::size_t backupRows() const { return backups_.size(); }

private:
    void refreshCurrent();
    void buildList();
    engine::App& app_;
    ReplaceSave replace_;
    engine::Text* current_ = nullptr;
    engine::Button* undo_ = nullptr;
    engine::Text* undoText_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    std::vector<std::filesystem::path> backups_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lingka::ui
