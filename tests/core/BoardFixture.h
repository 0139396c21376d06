// A new player on a small catalogue with one card of every card type, for the
// card-pool tests. Catalogue ids:
//   1, 2, 18 maps 1, 2, 3 (20: map 45)   3 currency        4 common material
//   5 book        6 blueprint (makes 9)  7 alchemy material 8 forging material
//   9 alchemy furnace   10 forging furnace   11 pill   19 pill with a use limit
//   12 equipment  13 workshop  14, 15 realm cards (realms 1 and 2, levels 2, 3)
//   16 realm experience   17 gift card
// Map 1 grants the map collection when finished, map 2 the storage ring.
#pragma once

#include <map>
#include <string>

#include "RunDataFixture.h"

namespace lingka::test {

// The catalogue of the ids above, for fixtures that add cards of their own.
inline std::vector<std::string> boardCatalogueRows() {
    // id,name,cardType,subId,tier,icon,stackNum,sellPrice,bpType,desc,effect1,effect2,effect3
    return {
        "1,云梦泽,1,1,1,map1,1,0,0,地图,,,",
        "2,青木林,1,2,1,map2,1,0,0,地图,,,",
        "3,灵石,2,0,1,currency,999,1,0,货币,,,",
        "4,铁矿,3,0,1,iron,999,3,0,材料,,,",
        "5,引气诀,4,1,1,book1,1,10,0,功法,,,",
        "6,聚灵炉图纸,5,1,1,bp1,1,10,0,图纸,,,",
        "7,灵草,6,0,1,herb,999,2,0,炼丹材料,10,,",
        "8,玄铁,7,0,1,ore,999,2,0,炼器材料,10,,",
        "9,聚灵炉,8,1,1,mf1,1,100,0,炼丹炉,,,",
        "10,玄火炉,9,1,1,ef1,1,100,0,炼器炉,,,",
        "11,回春丹,10,1,1,pill1,999,5,0,丹药,,,",
        "12,青锋剑,11,1,1,sword,1,50,0,装备,,,",
        "13,灵脉,12,1,1,vein,1,0,0,工坊,,,",
        "14,炼气,13,1,1,lianqi,1,0,0,境界,,,",
        "15,道基,13,2,1,daoji,1,0,0,境界,,,",
        "16,道基灵液,14,0,1,dew,999,1,0,境界经验,5,,",
        "17,礼包,15,0,1,gift,1,0,0,礼物,,,",
        "18,落霞谷,1,3,1,map3,1,0,0,地图,,,",
        "19,破境丹,10,2,1,pill2,999,5,0,丹药,,,",
        "20,终焉之地,1,45,1,map45,1,0,0,地图,,,",
    };
}

// On top of fillRulesTables.
inline void fillBoardTables(MemoryTextResources& texts) {
    texts.set("Texts/common_card", tableText(13, boardCatalogueRows()));
    // id,name,progressValue,battleChance,monsterIDs,bossID,dropItems,extraDrop
    texts.set("Texts/explore_card", tableText(8, {
        "1,云梦泽,300,500,1;,2,4_1-3_100;,maps",
        "2,青木林,300,500,1;,2,4_1-3_100;, Backpack ",
        "3,落霞谷,300,500,1;,2,4_1-3_100;,",
        "45,终焉之地,300,500,1;,2,4_1-3_100;,adshop",
                                                 }));
    texts.set("Texts/blueprint_card", tableText(9, {"1,聚灵炉图纸,9,4,2,,,,"}));
    texts.set("Texts/medicine_furnace", tableText(6, {"1,聚灵炉,30,100,5,11_1;"}));
    texts.set("Texts/eqpmt_furnace", tableText(6, {"1,玄火炉,30,100,5,12_1;"}));
    texts.set("Texts/medicine_item", tableText(15, {
                                                       "1,回春丹,0,2,0,50,0,0,0,0,0,0,0,0,0",
                                                       "2,破境丹,10,1,100,0,0,0,0,0,0,0,0,0,0",
                                                   }));
    texts.set("Texts/eqpmt_item", tableText(22, {"1,青锋剑,1,2_4,10,12,0,0,50,50,0,0,0,0,0,0,0,0,0,0,0,0"}));
    texts.set("Texts/book_item", tableText(6, {"1,引气诀,2,5,60,10"}));
    // The fixture's three levels; levels 2 and 3 open the realm cards 14 and 15.
    texts.set("Texts/player_level_data", tableText(18, {
                                                           "1,0,炼气一层,100,7,10,5,150,20,30,40,50,10,5,50,180,50,",
                                                           "2,0,炼气二层,300,9,14,7,200,25,30,45,50,10,5,50,220,60,14",
                                                           "3,1,炼气三层,900,12,20,10,300,30,35,45,60,12,5,60,260,70,15",
                                                       }));
}

class BoardTest : public RunDataTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        startNewPlayer();
    }

    std::vector<std::string>& cards() { return run().boardEntries(); }
    const std::string& slot(int i) { return cards().at(static_cast<std::size_t>(i)); }

    // Fills every empty slot with a gift card (a card with no record).
    void fillBoard() {
        for (auto& entry : cards())
            if (entry == "n") entry = "c-50014-17-17";
    }
    void putInSlot(int i, const std::string& entry) { cards().at(static_cast<std::size_t>(i)) = entry; }

    // How many of each catalogue card the player holds: a stack's count (on
    // the board or in the ring), else the cards of it on the board.
    std::map<int, int> holdings() {
        std::map<int, int> held;
        for (const auto& m : player().materialRecords) held[m.ccId] += m.quantity;
        for (const auto& m : player().medicineRecords) held[m.ccId] += m.quantity;
        for (const auto& text : cards()) {
            const CardEntry entry = CardEntry::parse(text);
            const auto kind = cardKindOfType(entry.cardType());
            if (entry.isCard() && kind != CardKind::materialStack && kind != CardKind::medicineStack) ++held[entry.ccId];
        }
        return held;
    }
    // What the player gained since `before`: "ccId*count", in ccId order.
    std::vector<std::string> gainedSince(const std::map<int, int>& before) {
        std::vector<std::string> gained;
        for (const auto& [ccId, count] : holdings()) {
            const auto was = before.find(ccId);
            const int more = count - (was == before.end() ? 0 : was->second);
            if (more > 0) gained.push_back(std::to_string(ccId) + "*" + std::to_string(more));
        }
        return gained;
    }
    // A full storage ring: alchemy materials 1001 on, one of each, up to its 24 kinds.
    void fillRing() {
        for (int ccId = 1001; player().ringItemCount < RunData::ringCapacity; ++ccId) {
            player().materialRecords.push_back(MaterialRecord{{1, ccId}, 50005, 1});
            ++player().ringItemCount;
        }
    }
};

}  // namespace lingka::test
