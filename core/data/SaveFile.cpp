// The save half of GameFiles: the encrypted save file.
#include <fstream>
#include <sstream>

#include "core/data/GameFiles.h"
#include "core/data/AtomicFile.h"
#include "core/data/SaveCrypto.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"

namespace lingka {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string readWholeFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are, without line end translation. An empty file yields
    // an empty string, which base64Decode refuses later.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("无法打开存档文件 " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) throw std::runtime_error("无法读取存档文件 " + path.string());
    return out.str();
}

// The two integrity checks; the record when both pass. Logs why one fails.
// Throws when `data` is not a readable record.
std::optional<PlayerRecord> validated(const std::string& data, const std::string& storedHash) {
    // The hash is taken over the exact text and compared before parsing, so text with a wrong hash
    // never reaches fromJsonText. The marker can only be checked after parsing because it is a
    // field of the record.
    const std::string computed = GameFiles::dataHash(data);
    if (computed != storedHash) {
        logWarning("哈希不匹配! 存储: " + storedHash + ", 实际: " + computed);
        return std::nullopt;
    }
    PlayerRecord record = fromJsonText(data);
    if (record.integrityMarker != build::kSavePassphrase) {
        logWarning("检测到无效cHash: " + record.integrityMarker);
        return std::nullopt;
    }
    return record;
}

}  // namespace

fs::path GameFiles::savePath() const { return services().dataFolder / kSaveFileName; }

bool GameFiles::saveExists() const {
    // The error_code overload keeps a file system error from throwing here.
    std::error_code ec;
    return fs::exists(savePath(), ec);
}

fs::path GameFiles::backupPath() const { return services().dataFolder / kBackupFileName; }

bool GameFiles::backupExists() const {
    std::error_code ec;
    return fs::exists(backupPath(), ec);
}

void GameFiles::initEncryptionKey() { encryptionKey_ = deriveKey(build::kSavePassphrase); }

std::string GameFiles::deriveKey(std::string_view text) {
    // Gives 64 hexadecimal characters. aesKeyOf uses the first 32 of them.
    return crypto::toLowerHex(crypto::sha256(text));
}

std::string GameFiles::dataHash(std::string_view text) {
    return crypto::base64Encode(crypto::sha256(text));
}

namespace {
// The AES key: the first 32 characters of the derived key, padded with "0".
std::string aesKeyOf(const std::string& derived) {
    // The characters themselves are the key bytes; they are not decoded from hexadecimal. The "0"
    // padding matters only for a derived key shorter than 32. Changing either step makes existing
    // saves unreadable.
    std::string key = derived.substr(0, 32);
    key.resize(32, '0');
    return key;
}
}  // namespace

std::string GameFiles::encrypt(std::string_view plain) {
    // Derives the key on first use, so no earlier call to initEncryptionKey is needed. decrypt
    // does the same.
    if (encryptionKey_.empty()) initEncryptionKey();
    return crypto::base64Encode(crypto::aes256CbcEncrypt(aesKeyOf(encryptionKey_), plain));
}

std::string GameFiles::decrypt(std::string_view base64) {
    if (encryptionKey_.empty()) initEncryptionKey();
    return crypto::aes256CbcDecrypt(aesKeyOf(encryptionKey_), crypto::base64Decode(base64));
}

bool GameFiles::validateRecordText(const std::string& data, const std::string& storedHash) {
    // False means that the hash or the marker did not match; text with the right hash that is not
    // a record throws instead.
    return validated(data, storedHash).has_value();
}

std::string GameFiles::encodeSave(const PlayerRecord& record) {
    SaveEnvelope container;
    // The record's JSON is stored as a string inside the outer JSON. The hash thus covers one
    // fixed text, which decodeSave gets back without formatting the record again.
    container.data = toJsonText(record);
    container.hash = dataHash(container.data);
    const Json envelope{{"data", container.data}, {"hash", container.hash}};
    // Written compactly; the replace handler substitutes invalid UTF-8 instead of throwing.
    return encrypt(envelope.dump(-1, ' ', false, Json::error_handler_t::replace));
}

PlayerRecord GameFiles::decodeSave(std::string_view fileText) {
    // Undoes encodeSave layer by layer: Base64 and AES, the outer JSON, the two checks, then the
    // record. A failed check throws SaveRejected, while other failures surface as other
    // exceptions, which lets loadFile log them differently.
    const std::string plain = decrypt(fileText);
    Json envelope;
    try {
        envelope = Json::parse(plain);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("存档外壳不是有效的 JSON: ") + e.what());
    }
    // An outer value that is not an object gives end() for both, so one test below covers it as
    // well as a missing key.
    const auto data = envelope.is_object() ? envelope.find("data") : envelope.end();
    const auto hash = envelope.is_object() ? envelope.find("hash") : envelope.end();
    if (data == envelope.end() || hash == envelope.end() || !data->is_string() || !hash->is_string())
        throw std::runtime_error("存档外壳缺少 data 或 hash");
    const SaveEnvelope container{data->get<std::string>(), hash->get<std::string>()};
    auto record = validated(container.data, container.hash);
    if (!record) throw SaveRejected("存档未通过校验");
    return std::move(*record);
}

bool GameFiles::saveGame(const PlayerRecord& record) {
    const bool saved = writeSave(record);
    // Raises a notice when none was raised before or when the previous save worked, so a run of
    // failures is announced once. After a first notice, the results fail, fail, success, fail
    // raise one more, at the last.
    if (!saved && (!failureNoticed_ || lastSaveWorked_)) {
        failureNoticed_ = true;
        failureNoticeDue_ = true;
    }
    // Set after the test above, which needs the result of the previous save.
    lastSaveWorked_ = saved;
    return saved;
}

std::optional<std::string> GameFiles::takeSaveFailureNotice() {
    if (!failureNoticeDue_) return std::nullopt;
    // Cleared on reading, so each raised notice is handed out once.
    failureNoticeDue_ = false;
    return std::string(saveFailureText);
}

bool GameFiles::writeSave(const PlayerRecord& record) {
    if (tableError_) {
        logError("存档失败: 数据表有打包错误，本次运行不存档");
        return false;
    }
    // A save file that could not be loaded is still in place, and writing now would replace it.
    // The move is tried again and the flag read a second time, since keepRejectedSaveAside clears
    // it on success.
    if (rejectedPending_) {
        keepRejectedSaveAside();
        if (rejectedPending_) {
            logError("存档失败: 无法移开未通过读取的旧存档，不覆盖它");
            return false;
        }
    }
    try {
        // The record is encoded before writeFileAtomically is entered, so an encoding error leaves
        // the files untouched. An empty backup path is passed while a refused backup is stuck in
        // its place.
        writeFileAtomically(savePath(), encodeSave(record), backupStuck_ ? fs::path{} : backupPath());
        return true;
    } catch (const std::exception& e) {
        logError(std::string("存档失败: ") + e.what());
        return false;
    }
}

std::optional<PlayerRecord> GameFiles::loadFile(const fs::path& path) {
    try {
        PlayerRecord record = decodeSave(readWholeFile(path));
        logInfo("读档成功");
        return record;
    } catch (const SaveRejected&) {
        logWarning("存档数据被篡改，重置为默认值");
    } catch (const std::exception& e) {
        logError(std::string("读档失败: ") + e.what());
    }
    return std::nullopt;
}

std::optional<PlayerRecord> GameFiles::loadGame() {
    // Starts afresh on each load. A missing file also gives no record, so only a file that exists
    // and could not be loaded sets the flag that guards it in writeSave.
    rejectedPending_ = false;
    auto record = loadFile(savePath());
    if (!record) rejectedPending_ = saveExists();
    return record;
}

namespace {
// Moves a refused file to "<name>.rejected-<unix seconds>" beside it; the new path, or nothing.
std::optional<fs::path> moveAside(const fs::path& path) {
    std::error_code ec;
    // Never overwrite an earlier rejected file, even within the same second.
    fs::path aside = path;
    aside += ".rejected-" + std::to_string(services().clock->now());
    // Further suffixes are added to this base name, so the third file of one second ends in "-2"
    // and not in "-1-2".
    const fs::path base = aside;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = base;
        aside += "-";
        aside += std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        logError("无法移开未通过读取的存档 " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    logWarning("未通过读取的存档已保留为 " + aside.string());
    return aside;
}
}  // namespace

std::optional<fs::path> GameFiles::keepRejectedSaveAside() {
    if (!rejectedPending_) return std::nullopt;
    // With the file gone nothing is left to protect, so saving is allowed again. An empty result
    // can also mean that the move failed; then rejectedPending_ stays true.
    if (!saveExists()) {
        rejectedPending_ = false;
        return std::nullopt;
    }
    auto aside = moveAside(savePath());
    if (aside) rejectedPending_ = false;
    return aside;
}

std::optional<PlayerRecord> GameFiles::loadBackup() {
    // Without this return a missing backup would fail to load, then fail to move, and set
    // backupStuck_ for no reason.
    if (!backupExists()) return std::nullopt;
    auto record = loadFile(backupPath());
    // A refused backup that cannot be moved is not replaced by the next save either.
    if (!record && !moveAside(backupPath())) backupStuck_ = true;
    return record;
}

}  // namespace lingka
