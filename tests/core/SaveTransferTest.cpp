// The transfer code and the visible backups: a rich record survives the
// round trip, every bad code is refused with its reason while the save stays
// as it was, an import is undone byte for byte (also after a restart), and
// the backups are capped, pruned oldest first and never stop a save.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/GameStartup.h"
#include "core/data/GameFiles.h"
#include "core/saves/SaveBackups.h"
#include "core/saves/SaveTransfer.h"
#include "core/saves/TransferCode.h"
#include "lingka/BuildSettings.h"
#include "tests/core/PlayerRecordFixture.h"
#include "tests/core/RunDataFixture.h"
#include "tests/core/TestSupport.h"

namespace lingka {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The clock starts at this moment and the codes carry it too, so a backup made after a step of 60
// seconds can be expected at exactly kMadeAt + 60.
constexpr std::int64_t kMadeAt = 1767225600;

// Differs from the heavy record in each field that a summary shows, so a mixed-up header, list
// entry or import is noticed. The rest stays the same, so the record still loads.
PlayerRecord otherPlayer() {
    PlayerRecord r = test::heavyPlayerRecord();
    r.playerName = "白露";
    r.mainLevel = 7;
    r.levelTitle = "筑基一层";
    r.mainCurrency = 42;
    return r;
}

class TransferCodes : public ::testing::Test {
protected:
    test::TempFolder folder;
    MemoryLog log;
    ManualClock clock{kMadeAt, 8 * 3600};
    ScopedServices scope{{.clock = &clock, .log = &log, .dataFolder = folder.path()}};
    fs::path save = folder.path() / "qmvs.json";

    // GameFiles is one instance for the whole process; resetting it before and after keeps a
    // refusal or a notice from one test out of the next.
    void SetUp() override { GameFiles::resetInstance(); }
    void TearDown() override { GameFiles::resetInstance(); }

    // A code of `record` with its header and envelope as given.
    static std::string code(const PlayerRecord& record, auto&& change) {
        // Starts from parts that would make a good code and lets the caller spoil them before
        // assembly. The header is computed before the change, so a caller that replaces the
        // envelope must also write a new header unless the mismatch is what it tests.
        TransferCodeParts parts;
        parts.envelope = saveEnvelopeOf(record);
        parts.header = transferCodeHeader(summaryOf(record, kMadeAt), parts.envelope.size());
        change(parts);
        // The signature is made here, after the change. A spoiled header or envelope is thus
        // correctly signed and reaches the later checks instead of being refused as damaged.
        return assembleTransferCode(parts);
    }
    // The digest always fits the text, so a refusal of such an envelope comes from what the record
    // holds.
    static std::string envelopeOf(const std::string& dataText) {
        return Json{{"data", dataText}, {"hash", GameFiles::dataHash(dataText)}}.dump();
    }
};

TEST_F(TransferCodes, ARichRecordComesBackTheSameInAnySpacingAndCase) {
    const PlayerRecord rich = test::heavyPlayerRecord();
    const std::string text = makeTransferCode(rich, kMadeAt);
    ASSERT_TRUE(text.starts_with("LINGKA"));
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"), std::string::npos)
        << "letters and 2-7 only: nothing a chat app makes a link or an emoji of";
    // Smaller than the save file it moves.
    EXPECT_LT(text.size(), GameFiles::instance().encodeSave(rich).size());

    // As a chat hands it on: broken into lines, spaced, in small letters.
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Positions 60, 121, 182 and so on are even and odd in turn, because 61 is odd, so both
        // kinds of line break get into the text.
        if (i % 61 == 60) spaced += i % 2 ? "\r\n" : " \n\t";
        spaced += static_cast<char>(i > text.size() / 2 ? std::tolower(text[i]) : text[i]);
    }
    for (const std::string& given : {text, spaced}) {
        const CodeReading read = readTransferCode(given);
        ASSERT_TRUE(read.done) << read.refusal().value_or("");
        // Compared as JSON text, so a difference in any saved field shows, not only one in the
        // summary.
        EXPECT_EQ(toJsonText(read.record), toJsonText(rich));
        EXPECT_EQ(read.summary, (SaveSummary{rich.playerName, rich.levelTitle, rich.mainLevel, rich.mainCurrency, kMadeAt}));
    }
    // The summary can be read by itself and has to cope with the same spacing and small letters as
    // the full reading.
    EXPECT_EQ(readTransferCodeSummary(spaced), summaryOf(rich, kMadeAt));
}

TEST_F(TransferCodes, EveryBadCodeIsRefusedWithItsReasonAndTheSaveStaysAsItWas) {
    const PlayerRecord rich = test::heavyPlayerRecord();
    const std::string good = makeTransferCode(rich, kMadeAt);
    std::string oneChanged = good;
    // Picks "B" when the middle character is already "A", so the code is sure to change while
    // staying inside the alphabet.
    oneChanged[good.size() / 2] = oneChanged[good.size() / 2] == 'A' ? 'B' : 'A';
    PlayerRecord inIntro = rich;
    inIntro.enteredMainGame = 0;
    PlayerRecord unsigned_ = rich;
    unsigned_.integrityMarker = "someone-else";
    // Just over the unpacking limit, but a long run of one character packs small, so the code
    // itself stays under the length limit and only the unpacked size is put to the test.
    std::string hugeSpaces(kMaxUnpackedRecordBytes + 4096, ' ');

    struct Case {
        const char* what;
        std::string text;
        CodeRefusal why;
    };
    // The expected reasons also fix which check comes first. Short white space is not a code, yet
    // a very long run of it is too long, so length is judged before content. A huge size in the
    // header is refused as too large, while a small size with more data behind it is a mismatch.
    const std::vector<Case> cases{
        {"empty", "", CodeRefusal::notACode},
        {"only white space", " \r\n\t ", CodeRefusal::notACode},
        {"random text", "道友，这是我的存档：hello world :) http://x.y", CodeRefusal::notACode},
        {"the prefix alone", "LINGKA", CodeRefusal::damaged},
        {"cut in half", good.substr(0, good.size() / 2), CodeRefusal::damaged},
        {"one character changed", oneChanged, CodeRefusal::damaged},
        {"a character outside the alphabet", good.substr(0, 40) + "8" + good.substr(41), CodeRefusal::damaged},
        {"signed under another key", code(rich, [](auto& p) { p.signingKey = GameFiles::deriveKey("other-game!!"); }),
         CodeRefusal::wrongSignature},
        {"a record without this game's marker", code(unsigned_, [](auto&) {}), CodeRefusal::wrongSignature},
        {"a record whose digest is wrong",
         code(rich, [](auto& p) { p.envelope = Json{{"data", toJsonText(test::heavyPlayerRecord())}, {"hash", "x"}}.dump(); p.header = transferCodeHeader(summaryOf(test::heavyPlayerRecord(), kMadeAt), p.envelope.size()); }),
         CodeRefusal::wrongSignature},
        {"a newer version", code(rich, [](auto& p) { p.version = kTransferCodeVersion + 1; }), CodeRefusal::newerVersion},
        {"version 0", code(rich, [](auto& p) { p.version = 0; }), CodeRefusal::damaged},
        {"over-long", "LINGKA" + std::string(kMaxTransferCodeLength, 'A'), CodeRefusal::tooLong},
        {"over-long by far", std::string(2 * kMaxTransferCodeLength + 1, ' '), CodeRefusal::tooLong},
        {"a header naming someone else",
         code(rich, [&](auto& p) { p.header = transferCodeHeader(summaryOf(otherPlayer(), kMadeAt), p.envelope.size()); }),
         CodeRefusal::headerMismatch},
        {"a header with the wrong size",
         code(rich, [&](auto& p) { p.header = transferCodeHeader(summaryOf(rich, kMadeAt), p.envelope.size() - 1); }),
         CodeRefusal::headerMismatch},
        {"a header that is not a header", code(rich, [](auto& p) { p.header = "[1,2,3]"; }), CodeRefusal::damaged},
        {"a huge unpacked size", code(rich, [&](auto& p) { p.header = transferCodeHeader(summaryOf(rich, kMadeAt), std::size_t{1} << 40); }),
         CodeRefusal::tooLarge},
        {"a bomb: more out than the header says",
         code(rich, [&](auto& p) { p.envelope = hugeSpaces; p.header = transferCodeHeader(summaryOf(rich, kMadeAt), 1000); }),
         CodeRefusal::headerMismatch},
        {"a record in the intro story", code(inIntro, [&](auto& p) { p.header = transferCodeHeader(summaryOf(inIntro, kMadeAt), p.envelope.size()); }),
         CodeRefusal::cannotLoad},
        {"a record of the wrong shape", code(rich, [&](auto& p) { p.envelope = envelopeOf(R"({"playerName": [1]})"); p.header = transferCodeHeader(summaryOf(rich, kMadeAt), p.envelope.size()); }),
         CodeRefusal::cannotLoad},
        {"an envelope that is not JSON", code(rich, [&](auto& p) { p.envelope = "not json"; p.header = transferCodeHeader(summaryOf(rich, kMadeAt), p.envelope.size()); }),
         CodeRefusal::cannotLoad},
    };
    // A save by a different player is on disk first, so a bad code that got through would change
    // bytes that can be compared.
    ASSERT_TRUE(GameFiles::instance().saveGame(otherPlayer()));
    const std::string before = test::readFile(save);
    for (const Case& c : cases) {
        const SaveCandidate candidate = candidateFromCode(c.text);
        EXPECT_FALSE(candidate.done) << c.what;
        EXPECT_EQ(candidate.refusal().value_or(""), codeRefusalText(c.why)) << c.what;
        // The plain reader must give the same reason as the candidate above, so that the two ways
        // in cannot drift apart.
        EXPECT_EQ(readTransferCode(c.text).why, c.why) << c.what;
        EXPECT_EQ(test::readFile(save), before) << c.what;
    }
    // Each refusal its own words.
    std::set<std::string_view> texts;
    for (const Case& c : cases) texts.insert(codeRefusalText(c.why));
    // The table uses eight different reasons; eight different texts mean that no two of them share
    // their wording.
    EXPECT_EQ(texts.size(), 8u);
}

class SaveReplacing : public TransferCodes {
protected:
    // The save on disk as a start reads it.
    PlayerRecord onDisk() { return GameFiles::instance().decodeSave(test::readFile(save)); }
};

TEST_F(SaveReplacing, AnImportUndoneLeavesTheSaveByteForByteAlsoAfterARestart) {
    ASSERT_TRUE(GameFiles::instance().saveGame(test::heavyPlayerRecord()));
    const std::string original = test::readFile(save);
    EXPECT_FALSE(importToUndo());

    const SaveCandidate candidate = candidateFromCode(makeTransferCode(otherPlayer(), kMadeAt));
    ASSERT_TRUE(candidate.done);
    clock.advance(60);
    // The second argument is the record being replaced. It goes into a backup first, and that
    // backup is what the undo restores.
    ASSERT_TRUE(replaceSave(candidate.record, onDisk()).done);
    EXPECT_EQ(onDisk().playerName, "白露");
    const auto undo = importToUndo();
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->playerName, test::heavyPlayerRecord().playerName);
    // The entry carries the time of the import, 60 seconds after the code was made, and not the
    // time inside the code.
    EXPECT_EQ(undo->madeAt, kMadeAt + 60);

    // A new process finds the same undo.
    GameFiles::resetInstance();
    clock.advance(3600);
    ASSERT_TRUE(undoImport(onDisk()).done);
    EXPECT_EQ(test::readFile(save), original);
    // The undo also writes a backup but does not count as an import, so it cannot be undone in
    // turn.
    EXPECT_FALSE(importToUndo());
    EXPECT_EQ(undoImport(onDisk()).refusal(), "没有可以撤销的导入");

    // Both records stayed in the list: the one before the import and the one before the undo.
    const auto list = backups::list();
    ASSERT_EQ(list.size(), 2u);
    // Newest first: the entry made by the undo holds the imported player, the older one holds the
    // player from before the import.
    EXPECT_EQ(list[0].summary->playerName, "白露");
    EXPECT_EQ(list[1].summary->playerName, test::heavyPlayerRecord().playerName);
    EXPECT_TRUE(candidateFromBackup(list[0].file).done);
}

TEST_F(SaveReplacing, WhenTheBackupCannotBeWrittenNothingIsImported) {
    ASSERT_TRUE(GameFiles::instance().saveGame(test::heavyPlayerRecord()));
    const std::string original = test::readFile(save);
    // An ordinary file at the folder's path makes creating the folder fail, so the backup cannot
    // be written. The replacement has to stop there, before the save is touched.
    test::writeFile(backups::folder(), "a file where the folder should be");
    const Outcome replaced = replaceSave(otherPlayer(), onDisk());
    EXPECT_EQ(replaced.refusal(), "无法备份当前存档，没有导入");
    EXPECT_EQ(test::readFile(save), original);
    EXPECT_TRUE(log.contains(LogLevel::Error, "导入前备份失败"));
}

TEST_F(SaveReplacing, TheBackupsBeforeImportsAreCappedAndTheUndoneOneStays) {
    ASSERT_TRUE(GameFiles::instance().saveGame(test::heavyPlayerRecord()));
    for (int i = 0; i < 8; ++i) {
        // Moves on one second for each import, so the backups have different times and a clear
        // order.
        clock.advance(1);
        PlayerRecord next = otherPlayer();
        next.mainCurrency = i;
        ASSERT_TRUE(replaceSave(next, onDisk()).done);
    }
    const auto list = backups::list();
    ASSERT_EQ(list.size(), backups::kBeforeImportKept);
    // The newest five: the records before the 4th … 8th imports.
    EXPECT_EQ(list.front().summary->stones, 6);
    EXPECT_EQ(list.back().summary->stones, 2);
    // Pruning must spare the newest entry, since that is the one an undo needs.
    EXPECT_EQ(importToUndo()->stones, 6);
}

class DailyBackups : public test::RunDataTest {};

TEST_F(DailyBackups, EightDaysOfPlayLeaveTheLastSevenAndASecondSaveADayWritesNone) {
    startNewPlayer();
    player().enteredMainGame = 1;
    for (int day = 0; day < 8; ++day) {
        ASSERT_TRUE(autosaveGame());
        clock.advance(3600);
        ASSERT_TRUE(autosaveGame());
        // Together with the hour above this makes 24 hours, so each pass starts at the same time
        // on the next day.
        clock.advance(86400 - 3600);
    }
    const auto list = backups::list();
    ASSERT_EQ(list.size(), backups::kDailyKept);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].kind, backups::Kind::daily);
        // Newest first, each the day's first save.
        EXPECT_EQ(list[i].summary->madeAt, kStart + static_cast<std::int64_t>(7 - i) * 86400) << i;
    }
    EXPECT_TRUE(log.contains("旧备份已删除"));
}

TEST_F(DailyBackups, AFailedBackupNeverStopsTheSave) {
    startNewPlayer();
    player().enteredMainGame = 1;
    // A file under the folder's name makes the daily backup fail while the save itself can still
    // be written.
    test::writeFile(folder.path() / backups::kFolderName, "not a folder");
    EXPECT_TRUE(autosaveGame());
    EXPECT_TRUE(log.contains(LogLevel::Error, "每日备份失败"));
    EXPECT_EQ(savedRecord().playerName, player().playerName);
    // Tried once a day, not at every save.
    log.clear();
    // The log was emptied just before, so a new failure line could come only from this second save
    // on the same day.
    EXPECT_TRUE(autosaveGame());
    EXPECT_FALSE(log.contains("每日备份失败"));
}

}  // namespace
}  // namespace lingka
