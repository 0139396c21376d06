// The record's invariants: a sound board passes, and each kind of break is
// named (a table of planted faults on the same rich board).
#include <functional>

#include "BoardFixture.h"
#include "core/data/RecordInvariants.h"

namespace lingka::test {
namespace {

class RecordInvariantsTest : public BoardTest {
protected:
    // A board with a stack, a pill, a blueprint, a furnace, worn and loose equipment and a map.
    void SetUp() override {
        BoardTest::SetUp();
        auto& rd = run();
        rd.board().receiveBought(4, 7);
        rd.board().receiveBought(11, 2);
        rd.board().receiveBought(6, 1);
        rd.board().receiveBought(9, 1);
        rd.board().receiveBought(12, 1);
        rd.board().receiveBought(12, 1);
        auto& worn = rd.equipmentRecords().front();
        worn.isWearing = 1;  // marked first, as wearing does, so the board does not hand it back
        rd.board().clear(rd.slotOfCard(12, false, worn.uniqueId));
        ASSERT_EQ(allBreaks(), "");
    }
    std::string allBreaks() {
        std::string text;
        for (const auto& b : checkRecordInvariants(player())) text += b + "\n";
        return text;
    }
};

TEST_F(RecordInvariantsTest, ANewPlayerAndARichBoardAreSound) {
    EXPECT_EQ(allBreaks(), "");
    player().materialRecords.front().location = 1;  // into the ring, the way the rule does it
    run().board().clear(run().slotOfCard(4, true, 4));
    player().ringItemCount = 1;
    EXPECT_EQ(allBreaks(), "");
}

TEST_F(RecordInvariantsTest, EachPlantedBreakIsNamed) {
    struct Case {
        const char* name;
        std::function<void(PlayerRecord&)> plant;
        const char* named;
    };
    const std::vector<Case> cases{
        {"negative stones", [](PlayerRecord& p) { p.mainCurrency = -1; }, "灵石 为负"},
        {"negative energy", [](PlayerRecord& p) { p.currentEnergy = -5; }, "灵力 为负"},
        {"negative stack", [](PlayerRecord& p) { p.materialRecords.front().quantity = -2; }, "数量 为负"},
        {"shared unique id", [](PlayerRecord& p) { p.equipmentRecords.push_back(p.equipmentRecords.front()); },
         "唯一编号重复"},
        {"id released while used", [](PlayerRecord& p) { p.releasedEquipmentIds.push_back(p.equipmentRecords.back().uniqueId); },
         "已释放"},
        {"short board", [](PlayerRecord& p) { p.boardEntries.pop_back(); }, "卡池长度"},
        {"size not six rows", [](PlayerRecord& p) { p.boardSlotCount = 25; }, "不等于 6 ×"},
        {"entry without record", [](PlayerRecord& p) { p.blueprintRecords.clear(); }, "没有对应的记录"},
        {"record without card", [](PlayerRecord& p) {
             for (auto& e : p.boardEntries)
                 if (e.starts_with("c-50009-11-")) e = "n";
         }, "在卡池上却没有卡牌"},
        {"card twice", [](PlayerRecord& p) {
             for (auto& e : p.boardEntries)
                 if (e == "n") { e = "c-50002-4-4"; break; }
         }, "在卡池上有 2 张"},
        {"ring count off", [](PlayerRecord& p) { p.ringItemCount = 3; }, "储物戒指计数"},
        {"two weapons worn", [](PlayerRecord& p) {
             p.equipmentRecords.back().isWearing = 1;
         }, "穿戴了不止一件"},
        {"daily counter over", [](PlayerRecord& p) { p.lianqiData.normalRecord = 9; }, "采气 超出每日上限"},
        {"video counter over", [](PlayerRecord& p) { p.videosToday.at(2) = 4; }, "广告次数 2"},
    };
    const PlayerRecord sound = player();
    for (const auto& c : cases) {
        player() = sound;
        c.plant(player());
        EXPECT_NE(allBreaks().find(c.named), std::string::npos) << c.name << ":\n" << allBreaks();
    }
    player() = sound;
}

}  // namespace
}  // namespace lingka::test
