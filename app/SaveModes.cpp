// Support tools for save files: decode one to its record JSON, and write a
// valid one from a record JSON.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "core/data/AtomicFile.h"
#include "core/data/GameFiles.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"

namespace lingka::app {

namespace {

// Nothing only when the file cannot be opened; an empty file gives an empty string. Binary mode
// keeps the bytes as they are, without line-end translation.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The JSON goes to stdout and failures go to stderr with exit code 1, so the output can be
// redirected to a file.
class DecodeSaveMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        return cli.add_option("--decode-save", file_, "print the record JSON of a save file")->type_name("FILE");
    }
    int run(const engine::AppOptions&) override {
        const auto text = readFile(file_);
        if (!text) {
            std::fprintf(stderr, "读档失败: 无法打开 %s\n", file_.c_str());
            return 1;
        }
        try {
            GameFiles data;
            auto json = toJson(data.decodeSave(*text));
            // The marker is the build's passphrase: never print it.
            json["cHash"] = "(hidden)";
            // Non-ASCII text is printed as it is, and invalid UTF-8 is replaced; the default
            // handler would throw on it instead.
            std::printf("%s\n", json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
            return 0;
        } catch (const GameFiles::SaveRejected&) {
            std::fprintf(stderr, "存档数据被篡改\n");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "读档失败: %s\n", e.what());
        }
        // Reached from both handlers; a rejected save differs from other failures only in its
        // message.
        return 1;
    }

private:
    std::string file_;
};

class EncodeSaveMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        return cli
            .add_option("--encode-save", files_, "JSON_FILE OUT_FILE: write a save file from a record JSON (missing keys: defaults)")
            ->expected(2)
            ->type_name("FILE");
    }
    int run(const engine::AppOptions&) override {
        // Both entries exist because the option is declared to expect exactly two values: the JSON
        // first, the output second.
        const std::string& jsonFile = files_.at(0);
        const std::string& outFile = files_.at(1);
        const auto text = readFile(jsonFile);
        if (!text) {
            std::fprintf(stderr, "无法打开 %s\n", jsonFile.c_str());
            return 1;
        }
        try {
            PlayerRecord record = fromJsonText(*text);
            // Set after parsing, so it overrides whatever marker the JSON carried, the hidden text
            // printed by --decode-save included.
            record.integrityMarker = build::kSavePassphrase;  // a file the game accepts
            GameFiles data;
            // The save is encoded before the write is entered, so JSON that fails to parse or
            // encode leaves the output file untouched.
            writeFileAtomically(outFile, data.encodeSave(record));
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "存档失败: %s\n", e.what());
            return 1;
        }
    }

private:
    std::vector<std::string> files_;
};

}  // namespace

std::unique_ptr<Mode> makeDecodeSaveMode() { return std::make_unique<DecodeSaveMode>(); }
std::unique_ptr<Mode> makeEncodeSaveMode() { return std::make_unique<EncodeSaveMode>(); }

}  // namespace lingka::app
