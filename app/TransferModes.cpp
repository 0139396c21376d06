// The save transfer code from the command line, for desktop players and the
// tests: --export-code prints the save's code, --import-code FILE prints what
// the code holds beside the current save and, with --yes, imports it under
// the game's own rules (the current save kept as a backup first). A refused
// code exits with 2 and the game's message, and changes nothing.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "core/Services.h"
#include "core/data/GameFiles.h"
#include "core/saves/SaveBackups.h"
#include "core/saves/SaveTransfer.h"
#include "core/saves/TransferCode.h"
#include "lingka/BuildSettings.h"
#include "platform/DataFolder.h"
#include "ui/saves/SaveTexts.h"

namespace lingka::app {

namespace {

namespace fs = std::filesystem;

// The data folder and the clock as the game has them (a --clock for a fixed
// moment); the log kept to itself, so only the answer is printed.
class SaveFolderWorld {
public:
    bool enter(const engine::AppOptions& options) {
        std::string error;
        const auto folder = platform::prepareDataFolder(options.dataDir, error);
        if (!folder) {
            std::fprintf(stderr, "lingka: %s\n", error.c_str());
            return false;
        }
        Clock* clock = &system_;
        if (options.clockStart) {
            manual_ = std::make_unique<ManualClock>(*options.clockStart);
            clock = manual_.get();
        }
        scope_.emplace(Services{.clock = clock, .log = &log_, .dataFolder = *folder});
        return true;
    }
    const MemoryLog& log() const { return log_; }

private:
    SystemClock system_;
    std::unique_ptr<ManualClock> manual_;
    MemoryLog log_;
    std::optional<ScopedServices> scope_;
};

// The save as a start reads it; nothing when there is none or it cannot be read.
std::optional<PlayerRecord> currentSave() {
    GameFiles& files = GameFiles::instance();
    if (!files.saveExists()) return std::nullopt;
    return files.loadGame();
}

std::string describe(const SaveSummary& s) { return ui::savetext::summaryLine(s) + "（" + ui::savetext::dateText(s.madeAt) + "）"; }

class ExportCodeMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        return cli.add_flag("--export-code", given_, "print the transfer code of the save in --data-dir");
    }
    int run(const engine::AppOptions& options) override {
        SaveFolderWorld world;
        if (!world.enter(options)) return 1;
        const auto record = currentSave();
        if (!record || record->enteredMainGame != 1) {
            std::fprintf(stderr, "%s\n", GameFiles::instance().saveExists() ? "存档无法读取，无法导出" : "没有可以导出的存档");
            return 1;
        }
        std::printf("%s\n", makeTransferCode(*record, services().clock->now()).c_str());
        return 0;
    }

private:
    bool given_ = false;
};

class ImportCodeMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        CLI::Option* flag =
            cli.add_option("--import-code", file_, "show what a transfer code in FILE holds beside the save; --yes imports it")
                ->type_name("FILE");
        cli.add_flag("--yes", yes_, "with --import-code: import it (the current save is kept as a backup first)")->needs(flag);
        return flag;
    }
    int run(const engine::AppOptions& options) override {
        SaveFolderWorld world;
        if (!world.enter(options)) return 1;
        const auto text = readCode();
        if (!text) {
            std::fprintf(stderr, "无法读取 %s\n", file_.c_str());
            return 1;
        }
        const SaveCandidate candidate = candidateFromCode(*text);
        if (!candidate.done) {
            std::fprintf(stderr, "%s\n", candidate.refusal()->c_str());
            return 2;
        }
        const auto current = currentSave();
        const std::int64_t now = services().clock->now();
        const std::string currentText = current                              ? describe(summaryOf(*current, now))
                                        : GameFiles::instance().saveExists() ? "（存档无法读取，导入时会另存一份）"
                                                                             : "（没有存档）";
        std::printf("当前存档：%s\n存档码中的存档：%s\n", currentText.c_str(), describe(candidate.summary).c_str());
        if (!yes_) {
            std::printf("加上 --yes 即导入；当前存档会先备份。\n");
            return 0;
        }
        const Outcome imported = replaceSave(candidate.record, current);
        if (!imported.done) {
            std::fprintf(stderr, "%s\n", imported.refusal()->c_str());
            return 1;
        }
        const auto kept = backups::undoTarget();
        std::printf("已导入。%s\n",
                    kept ? ("原存档备份为 " + kept->string() + "，游戏中的“撤销导入”可以换回。").c_str() : "");
        return 0;
    }

private:
    // The file's text, never more than a code can be.
    std::optional<std::string> readCode() const {
        std::error_code ec;
        if (!fs::is_regular_file(file_, ec)) return std::nullopt;
        const auto size = fs::file_size(file_, ec);
        if (ec) return std::nullopt;
        // Over the cap: a text just long enough to be refused as too long, unread past that.
        std::ifstream in(file_, std::ios::binary);
        if (!in) return std::nullopt;
        const std::size_t read = std::min<std::uintmax_t>(size, 2 * kMaxTransferCodeLength + 1);
        std::string text(read, '\0');
        in.read(text.data(), static_cast<std::streamsize>(read));
        if (!in) return std::nullopt;
        return text;
    }

    std::string file_;
    bool yes_ = false;
};

}  // namespace

std::unique_ptr<Mode> makeExportCodeMode() { return std::make_unique<ExportCodeMode>(); }
std::unique_ptr<Mode> makeImportCodeMode() { return std::make_unique<ImportCodeMode>(); }

}  // namespace lingka::app
