// Any text as a save transfer code, the way a player pastes one: the reader
// either takes it or refuses it with a reason, never crashes, hangs or
// unpacks past its cap. The first byte picks what the rest is:
//   0x01  a record's JSON, signed and packed as a code (past the CRC and the
//         signature, into the load path of the record)
//   0x02  a header length (2 bytes), the header and an envelope, signed
//   other the whole input as the pasted text
// A code that is taken comes back the same through its own export.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/data/GameFiles.h"
#include "core/saves/TransferCode.h"
#include "fuzz/FuzzWorld.h"
#include "lingka/BuildSettings.h"

namespace {

using namespace lingka;

// A code of a record text signed as the game signs, the marker put in (anyone
// can, the passphrase ships with the game): the header says what the record
// holds, when it reads.
std::string codeOfRecordText(std::string recordText) {
    auto json = nlohmann::ordered_json::parse(recordText, nullptr, false);
    if (json.is_object()) {
        json["cHash"] = build::kSavePassphrase;
        recordText = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    TransferCodeParts parts;
    parts.envelope = nlohmann::ordered_json{{"data", recordText}, {"hash", GameFiles::dataHash(recordText)}}.dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    SaveSummary summary;
    try {
        summary = summaryOf(fromJsonText(recordText), 0);
    } catch (const std::exception&) {
    }
    parts.header = transferCodeHeader(summary, parts.envelope.size());
    return assembleTransferCode(parts);
}

std::string codeOfParts(std::string_view rest) {
    TransferCodeParts parts;
    const std::size_t length = rest.size() >= 2 ? (static_cast<unsigned char>(rest[0]) << 8 | static_cast<unsigned char>(rest[1])) : 0;
    rest.remove_prefix(std::min<std::size_t>(2, rest.size()));
    parts.header = std::string(rest.substr(0, std::min(length, rest.size())));
    parts.envelope = std::string(rest.substr(parts.header.size()));
    return assembleTransferCode(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorld();
    const std::string_view input = fuzz::bytesOf(data, size);
    std::string text;
    if (!input.empty() && input[0] == 0x01) text = codeOfRecordText(std::string(input.substr(1)));
    else if (!input.empty() && input[0] == 0x02) text = codeOfParts(input.substr(1));
    else text = std::string(input);

    (void)readTransferCodeSummary(text);
    const CodeReading reading = readTransferCode(text);
    if (reading.done != !reading.why) throw std::logic_error("a reading is neither taken nor refused with a reason");
    if (!reading.done) return 0;
    const CodeReading again = readTransferCode(makeTransferCode(reading.record, reading.summary.madeAt));
    if (!again.done || toJsonText(again.record) != toJsonText(reading.record))
        throw std::logic_error("a code that was taken does not come back through its own export");
    return 0;
}
