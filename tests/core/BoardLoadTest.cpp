// A saved board read back: padded to its size, never cut, unknown entries
// kept as inert cards, and the cards owed to the player placed.
#include <algorithm>

#include "BoardFixture.h"
#include "core/GameStartup.h"

namespace lingka::test {
namespace {

class BoardLoadTest : public RunDataTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        ASSERT_TRUE(runLoadSequence().ready());
        ASSERT_TRUE(enterMainGame().saved);
    }
    // Writes the saved record back with `edit` applied and starts again.
    template <class Edit>
    void reloadWith(Edit edit) {
        PlayerRecord saved = savedRecord();
        edit(saved);
        writeFile(GameFiles::instance().savePath(), GameFiles::instance().encodeSave(saved));
        restartProcess();
        ASSERT_TRUE(runLoadSequence().returningPlayer);
    }
};

TEST_F(BoardLoadTest, ShortBoardIsPaddedAndUnknownEntriesAreKept) {
    const std::vector<std::string> savedCards{"m-70002", "m-70003", "c-50000-1-1", "c-50002-404-404",
                                              "c-5000",  "",        "c-50002-4-4"};
    reloadWith([&](PlayerRecord& saved) {
        saved.boardEntries = savedCards;
        saved.mainLevel = 3;  // owed the realm cards of levels 2 and 3
        saved.materialRecords.push_back(MaterialRecord{{RunData::onBoardLocation, 4}, 50002, 6});
    });

    const auto& board = run().boardEntries();
    ASSERT_EQ(board.size(), 72u);
    for (std::size_t i = 0; i < savedCards.size(); ++i) EXPECT_EQ(board[i], savedCards[i]) << i;
    EXPECT_EQ(board[7], "c-50012-14-14");
    EXPECT_EQ(board[8], "c-50012-15-15");
    EXPECT_EQ(run().emptySlotCount(), 63);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "卡池存档只有7格，已补足为72格"));
    for (const char* entry : {"c-50002-404-404", "c-5000"})
        EXPECT_TRUE(log.contains(LogLevel::Warning, std::string("原样保留: ") + entry)) << entry;
    EXPECT_TRUE(log.contains(LogLevel::Warning, "卡池第5格的卡无法识别"));

    // The inert cards take part in nothing but stay where they are, in the save too.
    EXPECT_TRUE(run().slotEntry(3).isInert());
    EXPECT_EQ(run().board().resolveDrop(3, 10), DropAction::swap);
    run().board().receiveBought(4, 1);
    EXPECT_EQ(run().materialCount(4), 7);
    ASSERT_TRUE(autosaveGame());
    EXPECT_EQ(savedRecord().boardEntries, board);
}

TEST_F(BoardLoadTest, LongerBoardGivesUpEmptySlotsInsteadOfCards) {
    reloadWith([](PlayerRecord& saved) {
        saved.boardEntries.resize(79, "c-50014-17-17");
    });
    // The board is already as wide as the game grants: seven empty slots go, no card.
    EXPECT_EQ(run().boardEntries().size(), 72u);
    EXPECT_EQ(player().boardSlotCount, 72);
    EXPECT_EQ(player().boardColumns, 12);
    EXPECT_EQ(run().extraBoardColumns, 8);
    EXPECT_EQ(run().boardEntries()[2], "c-50000-1-1");
    for (std::size_t i = 65; i < 72; ++i) EXPECT_EQ(run().boardEntries()[i], "c-50014-17-17") << i;
    EXPECT_EQ(run().emptySlotCount(), 69 - 7);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "卡池存档有79格，已收为72格"));
}

// A save whose board lost the cards of goods the record still holds on it
// (a stack, a pill, a blueprint, both furnaces, a piece, the map): each card
// comes back, on a full board as soon as a slot frees.
TEST_F(BoardLoadTest, GoodsOnTheBoardWithoutTheirCardsGetThemBack) {
    for (int ccId : {4, 11}) run().board().receiveBought(ccId, 2);
    for (int ccId : {6, 9, 10, 12, 12}) run().board().receiveBought(ccId, 1);
    const std::vector<std::string> goods{"c-50000-1-1", "c-50002-4-4", "c-50009-11-11", "c-50004-6-1",
                                         "c-50007-9-1", "c-50008-10-1", "c-50010-12-1", "c-50010-12-2"};
    ASSERT_TRUE(autosaveGame());
    auto onBoard = [&](const std::string& entry) { return run().slotOfEntry(entry) >= 0; };

    reloadWith([](PlayerRecord& saved) { saved.boardEntries = {"m-70002", "m-70003"}; });
    for (const auto& entry : goods) EXPECT_TRUE(onBoard(entry)) << entry;
    EXPECT_EQ(run().emptySlotCount(), 72 - 2 - static_cast<int>(goods.size()));

    reloadWith([](PlayerRecord& saved) {
        saved.boardEntries.assign(72, "c-50014-17-17");
        saved.boardEntries[0] = "m-70002";
        saved.boardEntries[1] = "m-70003";
    });
    for (const auto& entry : goods) EXPECT_FALSE(onBoard(entry)) << entry;
    EXPECT_RECORD_SOUND(player()) << "waiting for a slot is sound";
    run().board().clear(5);
    EXPECT_NE(std::find(goods.begin(), goods.end(), run().boardEntries()[5]), goods.end()) << "a waiting card came";
    for (int slot = 6; slot < 6 + static_cast<int>(goods.size()) - 1; ++slot) run().board().clear(slot);
    for (const auto& entry : goods) EXPECT_TRUE(onBoard(entry)) << entry;
}

}  // namespace
}  // namespace lingka::test
