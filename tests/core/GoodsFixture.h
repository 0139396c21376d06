// The board fixture's catalogue with more goods for the crafting rules:
//   21 金刚丹   pill "3_4", attack 5, defense 2
//   22 灵芝     alchemy material of value 20 that heals 10 and gives 50 experience
//   23 双生炉   alchemy furnace: condition 30, capacity 100, 10 products, "11_1;21_3;"
//   24 破甲刃   weapon with crit 25 (attribute 7)
//   25 寒锋剑   weapon with crit 30 and defense 4 (attributes 7, 3)
//   26 炼器图纸 blueprint needing 7 ×3, 8 ×1 and 4 ×2, making the forging furnace 10
// and the fixture's own: 4 iron (price 3), 7 herb and 8 ore (value 10), 9 and
// 10 the furnaces (condition 30, capacity 100, 5 products), 11 a healing pill,
// 19 a pill limited to 10 uses, 12 a sword (attack 10..12, health 50), 6 a
// blueprint making 9 from 4 ×2.
#pragma once

#include "BoardFixture.h"

namespace lingka::test {

inline void fillGoodsTables(MemoryTextResources& texts) {
    fillBoardTables(texts);
    std::vector<std::string> catalogue = boardCatalogueRows();
    for (const char* row : {"21,金刚丹,10,3,1,pill3,999,4,0,丹药,,,",
                            "22,灵芝,6,0,1,lingzhi,999,2,0,炼丹材料,20,10,50",
                            "23,双生炉,8,2,1,mf2,1,100,0,炼丹炉,,,",
                            "24,破甲刃,11,2,1,blade,1,0,0,装备,,,",
                            "25,寒锋剑,11,3,1,sword2,1,60,0,装备,,,",
                            "26,炼器图纸,5,2,1,bp2,1,10,0,图纸,,,"})
        catalogue.emplace_back(row);
    texts.set("Texts/common_card", tableText(13, catalogue));
    texts.set("Texts/blueprint_card", tableText(9, {"1,聚灵炉图纸,9,4,2,,,,", "2,炼器图纸,10,7,3,8,1,4,2"}));
    texts.set("Texts/medicine_furnace", tableText(6, {"1,聚灵炉,30,100,5,11_1;", "2,双生炉,30,100,10,11_1;21_3;"}));
    texts.set("Texts/medicine_item", tableText(15, {
                                                       "1,回春丹,0,2,0,50,0,0,0,0,0,0,0,0,0",
                                                       "2,破境丹,10,1,100,0,0,0,0,0,0,0,0,0,0",
                                                       "3,金刚丹,0,3_4,0,0,5,2,0,0,0,0,0,0,0",
                                                   }));
    texts.set("Texts/eqpmt_item", tableText(22, {
                                                    "1,青锋剑,1,2_4,10,12,0,0,50,50,0,0,0,0,0,0,0,0,0,0,0,0",
                                                    "2,破甲刃,1,7,0,0,0,0,0,0,0,0,0,0,25,25,0,0,0,0,0,0",
                                                    "3,寒锋剑,1,7_3,0,0,4,4,0,0,0,0,0,0,30,30,0,0,0,0,0,0",
                                                }));
}

class GoodsTest : public BoardTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillGoodsTables(texts);
        startNewPlayer();
    }

    // Goods arriving as a purchase does; the slot they took (or stacked on).
    void give(int ccId, int num) { run().board().receiveBought(ccId, num); }
    int slotOf(int ccId, int uid) const { return RunData::instance().slotOfCard(ccId, false, uid); }
    int stackSlot(int ccId) const { return RunData::instance().slotOfCard(ccId, true, 0); }
    // A furnace on the board; its unique id.
    int placeFurnace(int ccId) {
        give(ccId, 1);
        const auto& list = run().medicineFurnaceRecords();
        return RunData::cardTypeOf(ccId) == 8 ? list.back().uniqueId : run().equipmentFurnaceRecords().back().uniqueId;
    }
    // Leaves exactly n empty slots (gift cards fill the rest).
    void leaveEmpty(int n) {
        int empty = run().emptySlotCount();
        for (auto& entry : cards())
            if (entry == "n" && empty > n) {
                entry = "c-50014-17-17";
                --empty;
            }
    }
};

}  // namespace lingka::test
