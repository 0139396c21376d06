/*
 * Turns a player record into text that can be copied by hand, and reads such text back into a
 * record and its summary. Writing builds the JSON envelope and header, then assembleTransferCode
 * compresses, encrypts, signs, checksums and encodes them, in that order. Both readers start with
 * open(), which strips the text layer and checks CRC, version and layout. readTransferCodeSummary
 * stops at the header, while readTransferCode goes on through size cap, signature, decryption,
 * unpacking and decoding. That order must stay: a refusal names the first check that failed, and
 * no body is decrypted before its signature matches.
 */
#include "core/saves/TransferCode.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "core/Services.h"
#include "core/data/GameFiles.h"
#include "core/data/SaveCrypto.h"
#include "lingka/BuildSettings.h"

namespace lingka {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr std::size_t kCrcBytes = 4;
// The length of a SHA-256 digest. signatureOf returns this many bytes, and open() cuts a signature
// of the same length, so the comparison in readTransferCode has 32 bytes on both sides.
constexpr std::size_t kSignatureBytes = 32;
// CRC, version and the header's length.
constexpr std::size_t kFixedBytes = kCrcBytes + 1 + 2;

// Gathers bits in buffer and emits them five at a time from the top. The single byte 0x4C is
// 01001100: 01001 gives 9, J, and the remaining 100 is padded to 10000, 16, Q, so the result is
// "JQ".
std::string base32(std::string_view bytes) {
    std::string out;
    // Rounds up to whole characters: 1 byte needs (8 + 4) / 5 = 2, and 5 bytes need 44 / 5 = 8.
    out.reserve((bytes.size() * 8 + 4) / 5);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        // Bits already emitted drift up and fall off the 32-bit top. At most 4 are still owed
        // here, so no more than 12 low bits ever matter.
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 5) {
            out += kAlphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    if (bits > 0) out += kAlphabet[(buffer << (5 - bits)) & 31];
    return out;
}

// Folds lower case first, then maps A–Z to 0–25 and 2–7 to 26–31. Anything else, including 0, 1, 8
// and 9, gives -1.
int base32Value(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '2' && c <= '7') return c - '2' + 26;
    return -1;
}

// Nothing for a character outside the alphabet or a length no encoding gives.
std::optional<std::string> unbase32(std::string_view text) {
    // The reverse of base32, and strict about the tail, so that apart from letter case each byte
    // string has one accepted spelling. "JQ" gives 0x4C with two spare zero bits; "JR" leaves 01
    // and is refused, and so is a lone character, which leaves 5 bits.
    std::string out;
    out.reserve(text.size() * 5 / 8);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int v = base32Value(c);
        if (v < 0) return std::nullopt;
        buffer = (buffer << 5) | static_cast<std::uint32_t>(v);
        bits += 5;
        // At most 7 bits wait before a character adds 5, so one character completes one byte at
        // most and an if is enough.
        if (bits >= 8) {
            out += static_cast<char>((buffer >> (bits - 8)) & 0xFF);
            bits -= 8;
        }
    }
    // An encoder leaves fewer than 5 spare bits, all zero.
    if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib counts in uInt; a code is far below that.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

// Writes the low `bytes` bytes, highest first: 0x0123 in two bytes becomes 01 23. Higher bytes of
// a larger value are dropped, which is why assembleTransferCode limits the header length first.
void putBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Does no bounds check: the caller must know that at + count bytes exist. The cast to unsigned
// char keeps bytes from 0x80 up from being sign-extended over the bytes already read.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The save key: the derived key of the build's passphrase; the AES key is its first 32 characters, as in the save file.
std::string saveKey() { return GameFiles::deriveKey(build::kSavePassphrase); }

std::string signatureOf(std::string_view signedBytes, const std::string& key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(signedBytes.data()),
              signedBytes.size(), digest.data(), &length))
        throw std::runtime_error("无法计算存档码签名");
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string compressed(std::string_view text) {
    // size goes in as the worst-case capacity and comes back from compress2 as the real length, to
    // which the string is then cut.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("无法压缩存档");
    out.resize(size);
    return out;
}

// readTransferCode turns damaged and wrongSize into different refusals, so a broken stream and a
// false size in the header stay apart.
enum class Unpacked { ok, damaged, wrongSize };

// Exactly `size` bytes out of the zlib stream, never more.
Unpacked unpack(std::string_view packed, std::size_t size, std::string& out) {
    // The extra byte exposes a longer stream. For a size of 10 the buffer holds 11: a 10-byte
    // result ends at 10 and is ok, while one of 5000 bytes stops at 11 and is wrongSize. The
    // caller caps size beforehand, since this allocates it in full.
    out.assign(size + 1, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Unpacked::damaged;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    const std::size_t produced = out.size() - stream.avail_out;
    // Input left over after the stream's end rules out the ok result, even when the size is right.
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (rc == Z_STREAM_END && !trailing) {
        out.resize(produced);
        return produced == size ? Unpacked::ok : Unpacked::wrongSize;
    }
    // The room for one byte more than the header says is used: the header lies.
    if (produced > size) return Unpacked::wrongSize;
    return Unpacked::damaged;
}

struct Header {
    SaveSummary summary;
    std::size_t unpackedSize = 0;
};

std::optional<Header> headerFrom(std::string_view text) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // turns into no header.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto has = [&](const char* key, auto check) { return j.contains(key) && check(j.at(key)); };
    const auto isString = [](const Json& v) { return v.is_string(); };
    const auto isInt = [](const Json& v) { return v.is_number_integer(); };
    // The parser stores non-negative integers as unsigned, so a negative size fails here and never
    // reaches std::size_t.
    const auto isSize = [](const Json& v) { return v.is_number_unsigned(); };
    if (!has("name", isString) || !has("realm", isString) || !has("level", isInt) || !has("stones", isInt) ||
        !has("made", isInt) || !has("size", isSize))
        return std::nullopt;
    Header h;
    try {
        h.summary.playerName = j.at("name").get<std::string>();
        h.summary.realmTitle = j.at("realm").get<std::string>();
        h.summary.level = j.at("level").get<int>();
        h.summary.stones = j.at("stones").get<int>();
        h.summary.madeAt = j.at("made").get<std::int64_t>();
        h.unpackedSize = j.at("size").get<std::size_t>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return h;
}

// The code's bytes laid out, once the text, the CRC and the version hold.
struct Layout {
    int version = 0;
    std::string_view signedPart;  // version, header length and header
    std::string_view header;
    std::string_view signature;
    std::string_view body;
};

// Takes the player's message and the reason code from one value, so the two can't disagree.
CodeReading refusal(CodeRefusal why) {
    auto r = refused<CodeReading>(std::string(codeRefusalText(why)));
    r.why = why;
    return r;
}

// The text down to its bytes and their layout, or why not.
struct Opened {
    std::string bytes;
    // Its views point into bytes above, so they are valid only while this Opened lives. Both
    // readers keep it as a local for as long as they use the layout.
    Layout layout;
    // Empty when every check in open() passed. When it is set, the layout may be unfilled and must
    // not be read.
    std::optional<CodeRefusal> why;
};

Opened open(std::string_view text) {
    Opened o;
    // Twice the cap leaves room for any spacing a chat adds; past it nothing is even looked at.
    if (text.size() > 2 * kMaxTransferCodeLength) {
        o.why = CodeRefusal::tooLong;
        return o;
    }
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isSpace(c)) compact += c;
    if (compact.empty()) {
        o.why = CodeRefusal::notACode;
        return o;
    }
    if (compact.size() > kMaxTransferCodeLength) {
        o.why = CodeRefusal::tooLong;
        return o;
    }
    const std::string_view prefix = kTransferCodePrefix;
    // Compares Base32 values instead of characters, so a lower-case prefix passes too. The prefix
    // is all letters, so a character outside the alphabet, with value -1, matches none of them.
    const bool prefixed = compact.size() >= prefix.size() && [&] {
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (base32Value(compact[i]) != base32Value(prefix[i])) return false;
        return true;
    }();
    if (!prefixed) {
        o.why = CodeRefusal::notACode;
        return o;
    }
    auto bytes = unbase32(std::string_view(compact).substr(prefix.size()));
    // The order counts: the size test guards the CRC read, which would otherwise run past the end
    // of a very short text.
    if (!bytes || bytes->size() < kFixedBytes || bigEndianAt(*bytes, 0, 4) != crcOf(std::string_view(*bytes).substr(kCrcBytes))) {
        o.why = CodeRefusal::damaged;
        return o;
    }
    // Moved before any view is taken, so that the views point at the string that is kept.
    o.bytes = std::move(*bytes);
    const std::string_view b = o.bytes;
    Layout& l = o.layout;
    l.version = static_cast<unsigned char>(b[kCrcBytes]);
    // Tested before the header length is read, because a newer format may lay out the rest
    // differently.
    if (l.version > kTransferCodeVersion) {
        o.why = CodeRefusal::newerVersion;
        return o;
    }
    const std::size_t headerLength = bigEndianAt(b, kCrcBytes + 1, 2);
    // With a header of 80 bytes the code needs at least 7 + 80 + 32 = 119: header from 7,
    // signature from 87, body from 119.
    if (l.version < 1 || b.size() < kFixedBytes + headerLength + kSignatureBytes) {
        o.why = CodeRefusal::damaged;
        return o;
    }
    l.signedPart = b.substr(kCrcBytes, 3 + headerLength);
    l.header = b.substr(kFixedBytes, headerLength);
    l.signature = b.substr(kFixedBytes + headerLength, kSignatureBytes);
    l.body = b.substr(kFixedBytes + headerLength + kSignatureBytes);
    return o;
}

}  // namespace

// Writing and reading both use this, so the summaries compared at the end of readTransferCode are
// built alike.
SaveSummary summaryOf(const PlayerRecord& record, std::int64_t madeAt) {
    return SaveSummary{record.playerName, record.levelTitle, record.mainLevel, record.mainCurrency, madeAt};
}

std::string_view codeRefusalText(CodeRefusal refusal) {
    switch (refusal) {
        case CodeRefusal::notACode: return "这不是灵卡的存档码";
        case CodeRefusal::tooLong: return "存档码太长，不是灵卡导出的存档码";
        case CodeRefusal::damaged: return "存档码已损坏，请完整复制后再试";
        case CodeRefusal::newerVersion: return "存档码来自更新版本的灵卡，请先更新游戏";
        case CodeRefusal::wrongSignature: return "存档码的签名不符，不是灵卡导出的存档";
        case CodeRefusal::tooLarge: return "存档码中的存档过大，无法导入";
        case CodeRefusal::headerMismatch: return "存档码的说明与其中的存档不符，无法导入";
        case CodeRefusal::cannotLoad: return "存档码中的存档无法读取，无法导入";
    }
    return "这不是灵卡的存档码";
}

// The record's JSON is stored as a string inside the envelope, so the hash covers one exact text
// and not a reformatted object.
std::string saveEnvelopeOf(const PlayerRecord& record) {
    const std::string dataText = toJsonText(record);
    const Json envelope{{"data", dataText}, {"hash", GameFiles::dataHash(dataText)}};
    return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string transferCodeHeader(const SaveSummary& s, std::size_t envelopeSize) {
    // size is the envelope's length before compression. unpack demands exactly this many bytes.
    const Json header{{"name", s.playerName}, {"realm", s.realmTitle}, {"level", s.level},
                      {"stones", s.stones},   {"made", s.madeAt},      {"size", envelopeSize}};
    return header.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string assembleTransferCode(const TransferCodeParts& parts) {
    if (parts.header.size() > 0xFFFF) throw std::runtime_error("存档码的说明过长");
    // encrypt gives Base64, which is decoded to raw bytes so that the body isn't text-encoded
    // twice. The reader encodes it again for decrypt.
    const std::string body = crypto::base64Decode(GameFiles::instance().encrypt(compressed(parts.envelope)));
    std::string signedPart;
    signedPart += static_cast<char>(parts.version);
    putBigEndian(signedPart, static_cast<std::uint32_t>(parts.header.size()), 2);
    signedPart += parts.header;
    // The signature covers the body although it is stored in front of it; readTransferCode
    // rebuilds the same signed bytes.
    const std::string afterCrc = signedPart + signatureOf(signedPart + body, parts.signingKey.value_or(saveKey())) + body;
    std::string bytes;
    // Computed last because it covers the signature and body as well.
    putBigEndian(bytes, crcOf(afterCrc), 4);
    bytes += afterCrc;
    return std::string(kTransferCodePrefix) + base32(bytes);
}

std::string makeTransferCode(const PlayerRecord& record, std::int64_t madeAt) {
    TransferCodeParts parts;
    // Built before the header, which has to state its size.
    parts.envelope = saveEnvelopeOf(record);
    parts.header = transferCodeHeader(summaryOf(record, madeAt), parts.envelope.size());
    return assembleTransferCode(parts);
}

// Neither checks the signature nor opens the body, so the result is what the header states, not
// compared with any record.
std::optional<SaveSummary> readTransferCodeSummary(std::string_view text) {
    const Opened o = open(text);
    if (o.why) return std::nullopt;
    auto header = headerFrom(o.layout.header);
    if (!header) return std::nullopt;
    return header->summary;
}

CodeReading readTransferCode(std::string_view text) {
    const Opened o = open(text);
    if (o.why) return refusal(*o.why);
    const Layout& l = o.layout;
    const auto header = headerFrom(l.header);
    if (!header) return refusal(CodeRefusal::damaged);
    // Comes before unpack, which allocates the stated size at once.
    if (header->unpackedSize > kMaxUnpackedRecordBytes) return refusal(CodeRefusal::tooLarge);
    std::string signedBytes(l.signedPart);
    signedBytes += l.body;
    const std::string expected = signatureOf(signedBytes, saveKey());
    // Takes the same time wherever the first difference lies, unlike memcmp.
    if (CRYPTO_memcmp(expected.data(), l.signature.data(), kSignatureBytes) != 0) return refusal(CodeRefusal::wrongSignature);

    GameFiles& files = GameFiles::instance();
    std::string packed;
    try {
        packed = files.decrypt(crypto::base64Encode(l.body));
    } catch (const std::exception&) {
        return refusal(CodeRefusal::damaged);
    }
    std::string envelope;
    switch (unpack(packed, header->unpackedSize, envelope)) {
        case Unpacked::ok: break;
        case Unpacked::damaged: return refusal(CodeRefusal::damaged);
        case Unpacked::wrongSize: return refusal(CodeRefusal::headerMismatch);
    }

    CodeReading reading;
    try {
        // The file text this record would have as a save, read as a save from disk is.
        reading.record = files.decodeSave(files.encrypt(envelope));
    } catch (const GameFiles::SaveRejected&) {
        return refusal(CodeRefusal::wrongSignature);
    } catch (const std::exception& e) {
        logWarning(std::string("存档码中的存档无法读取: ") + e.what());
        return refusal(CodeRefusal::cannotLoad);
    }
    // A start takes only a player who entered the main game; any other record would start a new one.
    if (reading.record.enteredMainGame != 1) return refusal(CodeRefusal::cannotLoad);
    reading.summary = header->summary;
    // The record holds no time of making, so the header's own is passed in and the comparison
    // rests on name, title, level and stones.
    if (summaryOf(reading.record, header->summary.madeAt) != header->summary) return refusal(CodeRefusal::headerMismatch);
    return reading;
}

}  // namespace lingka
