// The board fixture with the realms' tables: LianQi outcome rows by tier,
// three DaoJi levels (100, 300, 500), 300 JinDan levels (level 5 costs 120,
// the others their level number; values 10 x level, crit damage = level),
// three YuanYing levels, 300 HuaShen rows (row 1: 123456 experience), the five JinDan materials (89 to 93) and a realm-experience stack (80,
// worth 40 each). Catalogue 21 is the JinDan realm card.
#pragma once

#include <string>

#include "BoardFixture.h"

namespace lingka::test {

inline void fillRealmTables(MemoryTextResources& texts) {
    std::string cards = *texts.load("Texts/common_card");
    cards += "21,金丹,13,3,1,jindan,1,0,0,境界,,,\n";
    cards += "80,筑基灵液,14,0,1,dew,9999,1,0,境界经验,40,,\n";
    for (int id : {89, 90, 91, 92, 93}) cards += std::to_string(id) + ",金丹灵材" + std::to_string(id) + ",14,0,1,jd,9999,1,0,灵材,5,,\n";
    texts.set("Texts/common_card", cards);

    // id,tier,weight,attrEffect,exp,attack,defense,health,dodge,accurate,crit,critDamage,doubleHit,reflect,desc
    texts.set("Texts/extralevel_lianqi", tableText(15, {
                                                           "1,1,50,1_2,500,20,,,,,,,,,一<color=yellow>500</color>",
                                                           "2,2,30,3,0,,5,,,,,,,,二",
                                                           "3,3,10,4,0,,,50,,,,,,,三甲",
                                                           "4,3,10,2_2,0,7,,,,,,,,,三乙",
                                                           "5,4,5,5,0,,,,15,,,,,,四",
                                                           "6,5,4,7,0,,,,,,15,,,,五",
                                                           "7,6,1,10,0,,,,,,,,,9,六",
                                                       }));
    // level,name,upgradeExp,expBonus,attack,defense,health,dodge,accurate
    texts.set("Texts/extralevel_daoji", tableText(9, {
                                                         "1,道基一层,100,2,5,4,50,3,3",
                                                         "2,道基二层,300,4,10,8,100,25,6",
                                                         "3,道基三层,500,6,15,12,150,9,9",
                                                     }));
    std::vector<std::string> jindan;
    for (int lv = 1; lv <= 300; ++lv) {
        const std::string cost = std::to_string(lv == 5 ? 120 : lv);
        const std::string v = std::to_string(10 * lv);
        jindan.push_back(std::to_string(lv) + "," + cost + "," + v + "," + v + "," + v + "," + v + "," + std::to_string(lv));
    }
    texts.set("Texts/extralevel_jindan", tableText(7, jindan));
    // level,expReward,attack,defense,health: row 1 gives 123456 experience, row L else 1000 L; L attack and defense, 10 L health.
    std::vector<std::string> huashen;
    for (int lv = 1; lv <= 300; ++lv) {
        const std::string l = std::to_string(lv);
        huashen.push_back(l + "," + (lv == 1 ? "123456" : std::to_string(1000 * lv)) + "," + l + "," + l + "," + std::to_string(10 * lv));
    }
    texts.set("Texts/extralevel_huashen", tableText(5, huashen));
    // level,upgradeMaterial,materialNum,products,drops: three levels paid with pill 11 (2, 3, 5 of them).
    texts.set("Texts/extralevel_yuanyin", tableText(5, {
                                                           "1,11,2,铁矿,4_100-101_10000;7_1-3_0;",
                                                           "2,11,3,铁矿,4_1-3_10000;",
                                                           "3,11,5,铁矿,4_1-3_10000;",
                                                       }));
}

class RealmTest : public BoardTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        fillRealmTables(texts);
        startNewPlayer();
    }

    LianQiRecord& lianqi() { return player().lianqiData; }
    DaoJiRecord& daoji() { return player().daojiData; }
    JinDanRecord& jindan() { return player().jindanData; }

    // A stack of ccId on the board in slot i.
    void putStack(int i, int ccId, int count) {
        putInSlot(i, "c-50013-" + std::to_string(ccId) + "-" + std::to_string(ccId));
        run().addOrSetMaterial(ccId, 50013, count, true);
    }
};

}  // namespace lingka::test
