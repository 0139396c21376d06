/*
 * Checks how a player record becomes the save file and under which conditions it is read back. A
 * record is turned into JSON text, put as a string into an envelope beside its digest, then
 * encrypted and written as Base64; loading goes the other way and refuses the file at the first
 * step that fails. A refused file stays marked inside GameFiles until it is renamed aside, which
 * the caller can ask for and which a later save does by itself. The tests share one temporary
 * folder, a clock that stands still and a log kept in memory, so file names and messages can be
 * compared exactly.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <filesystem>

#include "core/data/GameFiles.h"
#include "core/data/SaveCrypto.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"
#include "tests/core/PlayerRecordFixture.h"
#include "tests/core/TestSupport.h"

namespace lingka {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Member order matters: the scope takes the addresses of the clock and the log and the path of the
// folder, so these are built before it and destroyed after it.
class SaveFile : public ::testing::Test {
protected:
    test::TempFolder folder;
    MemoryLog log;
    ManualClock clock{1767225600};
    ScopedServices scope{{.clock = &clock, .log = &log, .dataFolder = folder.path()}};
    GameFiles data;
    fs::path file = folder.path() / "qmvs.json";

    // A file with the given record text, a correct envelope and the given hash.
    void writeEnvelope(const std::string& recordText, const std::string& hash) {
        // The hash is stored as given and not checked, so a test can pair a record with the digest
        // of another text and still get a file that decrypts.
        Json envelope{{"data", recordText}, {"hash", hash}};
        test::writeFile(file, data.encrypt(envelope.dump()));
    }
    std::vector<fs::path> rejectedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("qmvs.json.rejected-")) found.push_back(entry.path());
        return found;
    }
};

// Both functions use the same SHA-256 digest in different spellings: the key is lower-case hex,
// the data hash is Base64. The first bytes ba 78 16 split into the six-bit values 46, 39, 32 and
// 22, which are the letters "ungW".
TEST_F(SaveFile, KeyAndDigestDerivation) {
    EXPECT_EQ(GameFiles::deriveKey("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(GameFiles::dataHash("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The length 3 is passed because a string built from the bare literal would end at the zero
    // byte. The bytes ff 00 01 give the six-bit values 63, 48, 0 and 1, hence "/wAB".
    EXPECT_EQ(crypto::base64Encode(std::string("\xff\x00\x01", 3)), "/wAB");
    EXPECT_EQ(crypto::base64Decode("/wAB"), std::string("\xff\x00\x01", 3));
    EXPECT_EQ(crypto::base64Decode("YQ=="), "a");
    // The decoder is strict: a length that is not a multiple of four, a space inside, a letter
    // after the padding, foreign characters and padding at the front each throw instead of giving
    // partial data.
    for (const char* bad : {"YQ=", "Y Q==", "YQ=a", "****", "=AAA"}) EXPECT_THROW(crypto::base64Decode(bad), std::runtime_error) << bad;
}

TEST_F(SaveFile, RoundTripAndDeterminism) {
    const PlayerRecord record = test::heavyPlayerRecord();
    ASSERT_TRUE(data.saveGame(record));
    const std::string first = test::readFile(file);
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos) << "Base64 on one line";
    EXPECT_FALSE(fs::exists(folder.path() / "qmvs.json.tmp"));

    ASSERT_TRUE(data.saveExists());
    const auto loaded = data.loadGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, record);
    EXPECT_TRUE(log.contains(LogLevel::Normal, "读档成功"));

    GameFiles other;  // a fresh start: same key, same bytes
    // Nothing in the file may depend on the time or on a random value; otherwise a second instance
    // could not produce identical bytes from the same record.
    ASSERT_TRUE(other.saveGame(record));
    EXPECT_EQ(test::readFile(file), first);
    EXPECT_EQ(other.encodeSave(record), first);
}

// Decrypts a saved file without the game's code: the key is the first 32
// hex digits of the SHA-256 of the passphrase, as ASCII bytes.
TEST_F(SaveFile, StandardToolsCanReadTheFile) {
    PlayerRecord record = test::heavyPlayerRecord();
    ASSERT_TRUE(data.saveGame(record));
    const std::string text = test::readFile(file);

    unsigned char digest[32];
    unsigned int digestLength = 0;
    const std::string pass = build::kSavePassphrase;
    ASSERT_EQ(EVP_Digest(pass.data(), pass.size(), digest, &digestLength, EVP_sha256(), nullptr), 1);
    static const char* hex = "0123456789abcdef";
    std::string key;
    // Sixteen digest bytes at two digits each, high half first, give 32 characters. AES-256 takes
    // a 32-byte key, and the characters themselves serve as those bytes.
    for (int i = 0; i < 16; ++i) key += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    ASSERT_EQ(key.size(), 32u);

    // Base64 gives three bytes for four characters, so a buffer as long as the text is more than
    // large enough.
    std::string cipher(text.size(), '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    ASSERT_GT(decoded, 0);
    // EVP_DecodeBlock counts padding as decoded zero bytes, so its result is a multiple of three.
    // One byte is dropped for each "=", or the cipher text would no longer be whole 16-byte blocks
    // and the final decryption step would fail.
    cipher.resize(static_cast<std::size_t>(decoded) - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0));

    // The spare 16 bytes are one cipher block, the room EVP_DecryptUpdate may need beyond its
    // input length.
    std::string plain(cipher.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    const unsigned char iv[16] = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ASSERT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv), 1);
    EXPECT_EQ(EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &n1,
                                reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size())), 1);
    // The last step checks and removes the block padding. It writes behind the n1 bytes already
    // there, so the true length is n1 + n2.
    EXPECT_EQ(EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + n1, &n2), 1);
    EVP_CIPHER_CTX_free(ctx);
    plain.resize(static_cast<std::size_t>(n1 + n2));

    const Json envelope = Json::parse(plain);
    // An ordered JSON type is needed for this check: it keeps the keys as they stand in the file,
    // while the default type would sort them.
    const std::vector<std::string> keys{envelope.begin().key(), std::next(envelope.begin()).key()};
    EXPECT_EQ(keys, (std::vector<std::string>{"data", "hash"}));
    // The record is a string inside the envelope, not a nested object, so the digest covers its
    // exact characters and does not depend on how a parser would write it again.
    const std::string recordText = envelope["data"];
    unsigned char dataDigest[32];
    ASSERT_EQ(EVP_Digest(recordText.data(), recordText.size(), dataDigest, &digestLength, EVP_sha256(), nullptr), 1);
    // 32 bytes become 44 Base64 characters, and EVP_EncodeBlock adds a terminating zero; the 45th
    // place is for that zero and is cut off afterwards.
    std::string b64(45, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), dataDigest, 32);
    b64.resize(44);
    EXPECT_EQ(envelope["hash"], b64);
    EXPECT_EQ(fromJsonText(recordText), record);

    // The openssl command gives the same envelope, where it is installed.
    if (std::system("command -v openssl >/dev/null 2>&1") == 0) {
        std::string keyHex;
        // The command wants the key in hex, so each of its 32 characters is written as two digits,
        // 64 in all. The option -A makes it accept the Base64 as one long line.
        for (unsigned char c : key) keyHex += {hex[c >> 4], hex[c & 15]};
        const fs::path out = folder.path() / "envelope.json";
        const std::string cmd = "openssl enc -d -aes-256-cbc -K " + keyHex + " -iv " + std::string(32, '0') +
                                " -a -A -in '" + file.string() + "' -out '" + out.string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_EQ(test::readFile(out), plain);
    }
}

TEST_F(SaveFile, EditedRecordIsRefusedAndKeptAside) {
    const std::string recordText = toJsonText(test::heavyPlayerRecord());
    const std::string hash = GameFiles::dataHash(recordText);
    std::string edited = recordText;
    // Both texts are 24 characters long, so a single digit changes and the JSON stays valid. Only
    // the digest can tell that the record was edited.
    edited.replace(edited.find("\"mainCurrency\":123456789"), 24, "\"mainCurrency\":923456789");
    writeEnvelope(edited, hash);
    const std::string original = test::readFile(file);

    EXPECT_FALSE(data.loadGame());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "哈希不匹配! 存储: " + hash + ", 实际: "));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "存档数据被篡改，重置为默认值"));
    EXPECT_TRUE(data.saveRejected());

    const auto aside = data.keepRejectedSaveAside();
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, folder.path() / "qmvs.json.rejected-1767225600");
    EXPECT_EQ(test::readFile(*aside), original);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.contains(aside->string()));
    // Renaming the file clears the refusal. The second call therefore finds nothing to do, and the
    // next save writes a new file without touching the kept one.
    EXPECT_FALSE(data.saveRejected());
    EXPECT_FALSE(data.keepRejectedSaveAside()) << "nothing more to keep";

    ASSERT_TRUE(data.saveGame(PlayerRecord{}));
    EXPECT_EQ(test::readFile(*aside), original);
}

// The digest is correct for this record, so the refusal can come only from the marker inside it.
TEST_F(SaveFile, ForeignMarkerIsRefused) {
    PlayerRecord record = test::heavyPlayerRecord();
    record.integrityMarker = "NotThePass12";
    const std::string recordText = toJsonText(record);
    writeEnvelope(recordText, GameFiles::dataHash(recordText));
    EXPECT_FALSE(data.loadGame());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "检测到无效cHash: NotThePass12"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "存档数据被篡改，重置为默认值"));
    EXPECT_TRUE(data.saveRejected());
}

TEST_F(SaveFile, UnreadableFilesAreRefused) {
    PlayerRecord wrongType = test::heavyPlayerRecord();
    Json json = toJson(wrongType);
    // Text where a number belongs. The digest is later computed over this very text, so the case
    // passes the hash check and fails on the field's type.
    json["finalAttack"] = "很多";
    const std::string wrongTypeText = json.dump();
    const struct {
        const char* name;
        std::string fileText;
    } cases[] = {
        {"not Base64", "这不是存档"},
        {"bad padding", crypto::base64Encode(std::string(32, 'x'))},
        {"short block", crypto::base64Encode("abc")},
        {"envelope not JSON", data.encrypt("{\"data\":")},
        {"envelope without hash", data.encrypt(R"({"data":"{}"})")},
        {"record not JSON", data.encrypt(Json{{"data", "{oops"}, {"hash", GameFiles::dataHash("{oops")}}.dump())},
        {"wrong JSON type", data.encrypt(Json{{"data", wrongTypeText}, {"hash", GameFiles::dataHash(wrongTypeText)}}.dump())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the error line of the previous case would satisfy the log check of the
        // next one.
        log.clear();
        test::writeFile(file, c.fileText);
        EXPECT_FALSE(data.loadGame());
        EXPECT_TRUE(log.contains(LogLevel::Error, "读档失败: "));
        EXPECT_TRUE(data.saveRejected());
    }
}

// A missing file logs the same error as an unreadable one but does not count as refused, because
// there is nothing to rename.
TEST_F(SaveFile, MissingFileIsNotKeptAside) {
    EXPECT_FALSE(data.saveExists());
    EXPECT_FALSE(data.loadGame());
    EXPECT_TRUE(log.contains(LogLevel::Error, "读档失败: "));
    EXPECT_FALSE(data.saveRejected());
    EXPECT_FALSE(data.keepRejectedSaveAside());
}

TEST_F(SaveFile, SaveNeverOverwritesARefusedFile) {
    test::writeFile(file, "garbage");
    EXPECT_FALSE(data.loadGame());
    // The caller forgot to keep it aside; the save does it first.
    ASSERT_TRUE(data.saveGame(test::heavyPlayerRecord()));
    ASSERT_EQ(rejectedFiles().size(), 1u);
    EXPECT_EQ(test::readFile(rejectedFiles()[0]), "garbage");
    EXPECT_TRUE(data.loadGame());

    // A second refusal in the same second gets its own name.
    test::writeFile(file, "garbage 2");
    // The clock has not moved, so the plain time-stamped name is already taken by the first
    // refused file.
    EXPECT_FALSE(data.loadGame());
    ASSERT_TRUE(data.keepRejectedSaveAside());
    EXPECT_EQ(rejectedFiles().size(), 2u);
}

TEST_F(SaveFile, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(data.saveGame(test::heavyPlayerRecord()));
    const std::string before = test::readFile(file);
    fs::create_directory(folder.path() / "qmvs.json.tmp");  // the temporary file cannot be created
    // The new text goes to the temporary name first, so the failure comes before the real file is
    // touched.
    EXPECT_FALSE(data.saveGame(PlayerRecord{}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "存档失败: "));
    EXPECT_EQ(test::readFile(file), before);
}

TEST_F(SaveFile, DataFolderIsCreatedWhenMissing) {
    const fs::path nested = folder.path() / "a" / "b";
    // GameFiles was built under the outer scope yet writes to the nested folder, so the folder is
    // looked up at the time of the save and not remembered from construction.
    ScopedServices inner({.dataFolder = nested});
    ASSERT_TRUE(data.saveGame(PlayerRecord{}));
    EXPECT_TRUE(fs::exists(nested / "qmvs.json"));
}

}  // namespace
}  // namespace lingka
