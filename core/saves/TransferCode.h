// The save transfer code: a save moved by hand between devices as text, and
// the form the visible backups are kept in.
//
// The text is "LINGKA" and the Base32 of (RFC 4648 letters and 2–7, no
// padding; read in either case, white space and line breaks skipped), so no
// chat app turns any part of it into a link or an emoji:
//
//     CRC-32 (4 bytes, big-endian) of everything after it
//     format version (1 byte)
//     header length (2 bytes) and the header: compact JSON of SaveSummary
//         and the size of the packed envelope once unpacked
//     signature: HMAC-SHA-256 of version, header and body under the save key
//     body: the save envelope ({"data", "hash"}, as in the save file),
//         zlib-compressed, then AES-encrypted as the save file is
//
// The CRC and the version sit first in every version to come, so a damaged
// code and one from a newer game are told apart. Reading treats the text as
// outside input: the length is capped before anything is decoded and the
// unpacked size before anything is unpacked, and the record inside becomes
// the file text of a save and goes through GameFiles::decodeSave, as a file
// read from disk does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Outcome.h"
#include "core/data/PlayerRecord.h"

namespace lingka {

// What a code, a backup or the current save holds, in the words the player sees.
struct SaveSummary {
    std::string playerName;
    std::string realmTitle;  // the level's title, 炼气一层 …
    int level = 0;
    int stones = 0;
    std::int64_t madeAt = 0;  // Unix seconds
    bool operator==(const SaveSummary&) const = default;
};

SaveSummary summaryOf(const PlayerRecord& record, std::int64_t madeAt);

inline constexpr int kTransferCodeVersion = 1;
inline constexpr std::string_view kTransferCodePrefix = "LINGKA";
// Longer texts are refused unread; a richer save than any player has still fits.
inline constexpr std::size_t kMaxTransferCodeLength = 2'000'000;
// The envelope a code unpacks to, at most; the header's size is checked against it first.
inline constexpr std::size_t kMaxUnpackedRecordBytes = 16 * 1024 * 1024;

// Why a text is not taken. Each has the player's message (codeRefusalText).
enum class CodeRefusal {
    notACode,        // empty, or not starting with the prefix
    tooLong,         // over kMaxTransferCodeLength
    damaged,         // a character outside the alphabet, the CRC, a broken layout or body
    newerVersion,    // a format this game does not know yet
    wrongSignature,  // signed under another key, or a record without this game's marker
    tooLarge,        // the header's unpacked size over the cap
    headerMismatch,  // the header says something else than the record holds
    cannotLoad,      // a record that reads but that no start would take
};

std::string_view codeRefusalText(CodeRefusal refusal);

// A code that was read: its summary and the record inside, checked as a save
// from disk is; or refused with why (refusal(), and `why` for a test or the log).
struct CodeReading : Outcome {
    std::optional<CodeRefusal> why;
    SaveSummary summary;
    PlayerRecord record;
};

// The code of a record made at `madeAt`.
std::string makeTransferCode(const PlayerRecord& record, std::int64_t madeAt);

// A code from its parts as they are, for the tests and fuzz seeds that need
// odd ones: the header's JSON text, the envelope before packing, the version,
// and the key it is signed under (the save key when left out).
struct TransferCodeParts {
    int version = kTransferCodeVersion;
    std::string header;
    std::string envelope;
    std::optional<std::string> signingKey;
};
std::string assembleTransferCode(const TransferCodeParts& parts);
// The header text a code of this summary and envelope carries.
std::string transferCodeHeader(const SaveSummary& summary, std::size_t envelopeSize);
// The save envelope of a record, as the save file holds it before encryption.
std::string saveEnvelopeOf(const PlayerRecord& record);

// The whole reading: every check, the record unpacked and decoded.
CodeReading readTransferCode(std::string_view text);

// The header alone, once the CRC and the version hold (a backup list reads
// nothing more); nothing when the text is not a sound code.
std::optional<SaveSummary> readTransferCodeSummary(std::string_view text);

}  // namespace lingka
