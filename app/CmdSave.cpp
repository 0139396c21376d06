// Support tools for save files: decode one to its record JSON, and write a
// valid one from a record JSON.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Commands.h"
#include "core/AtomicFile.h"
#include "core/ProgressData.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"

namespace {

// A file that cannot be opened gives nullopt, while an empty one gives an empty string, so callers
// can tell the two apart. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int runDecodeSave(const std::vector<std::string>& args) {
    using namespace lingka;
    const std::string* file = app::optionValue(args, "--decode-save");
    if (!file) {
        std::fprintf(stderr, "usage: lingka --decode-save FILE\n");
        return 2;
    }
    const auto text = readFile(*file);
    if (!text) {
        std::fprintf(stderr, "读档失败: 无法打开 %s\n", file->c_str());
        return 1;
    }
    try {
        // A fresh ProgressData is enough for decoding: the tables are not loaded first.
        ProgressData data;
        auto json = toJson(data.decodeSave(*text));
        // The marker is the build's passphrase: never print it.
        json["cHash"] = "(hidden)";
        // The arguments ask for an indent of two spaces and leave non-ASCII text unescaped, so
        // Chinese stays readable. With the replace handler, bytes that are not valid UTF-8 become
        // a replacement character; the default handler would throw and nothing would be printed.
        std::printf("%s\n", json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
        return 0;
    } catch (const ProgressData::SaveRejected&) {
        // A rejected save gets a message of its own; other exceptions are reported with their
        // text. Both paths fall through to exit code 1.
        std::fprintf(stderr, "存档数据被篡改\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "读档失败: %s\n", e.what());
    }
    return 1;
}

int runEncodeSave(const std::vector<std::string>& args) {
    using namespace lingka;
    const std::string* jsonFile = app::optionValue(args, "--encode-save");
    // The output path is looked up as the argument that follows the JSON path. For "--encode-save
    // a.json b.json", the first call returns a.json and the second, searching for a.json, returns
    // b.json.
    const std::string* outFile = jsonFile ? app::optionValue(args, *jsonFile) : nullptr;
    if (!jsonFile || !outFile) {
        std::fprintf(stderr, "usage: lingka --encode-save JSON_FILE OUT_FILE\n");
        return 2;
    }
    const auto text = readFile(*jsonFile);
    if (!text) {
        std::fprintf(stderr, "无法打开 %s\n", jsonFile->c_str());
        return 1;
    }
    try {
        PlayerGameData record = fromJsonText(*text);
        // The marker is replaced whatever the JSON holds, so the output of --decode-save, which
        // has "(hidden)" in this place, can be edited and encoded again.
        record.cHash = build::kSavePassphrase;  // a file the game accepts
        ProgressData data;
        // The record is encoded in full before the writing function is entered, so an encoding
        // error leaves an existing output file untouched.
        writeFileAtomically(*outFile, data.encodeSave(record));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "存档失败: %s\n", e.what());
        return 1;
    }
}

lingka::app::CommandRegistrar decodeReg{
    "--decode-save",
    [](CLI::App& cli) { return cli.add_option("--decode-save", "print the record JSON of a save file")->type_name("FILE"); },
    &runDecodeSave};
lingka::app::CommandRegistrar encodeReg{"--encode-save",
                                        [](CLI::App& cli) {
                                            // expected(2) lets the single option take both paths;
                                            // otherwise the parser would refuse the second as an
                                            // unknown argument.
                                            return cli
                                                .add_option("--encode-save",
                                                            "JSON_FILE OUT_FILE: write a save file from a record JSON "
                                                            "(missing keys: defaults)")
                                                ->expected(2)
                                                ->type_name("FILE");
                                        },
                                        &runEncodeSave};

}  // namespace
