// Every rule that grants goods places them itself: with nothing listening
// to the event hub (no board view, no bot), what the player paid for or
// earned is on the record and on the board after the rule returns.
#include <functional>

#include "RealmFixture.h"

namespace lingka::test {
namespace {

class GrantsTest : public RealmTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        fillRealmTables(texts);
        std::string cards = *texts.load("Texts/common_card");
        cards += "119,寒铁矿,7,0,2,ore3,999,2,0,炼器材料,20,,\n128,火云莲,6,0,2,herb3,999,2,0,炼丹材料,20,,\n";
        texts.set("Texts/common_card", cards);
        // id,shopId,sIdx,ccId,number,price,repurchase,purchaseNum: floor 1 sells the sword.
        texts.set("Texts/shop_item", tableText(8, {"1,1,0,12,1,100,1,0"}));
        texts.set("Texts/ad_shop_item", tableText(5, {"1,6,0,7,灵草", "2,7,0,8,玄铁"}));
        texts.set("Texts/reward_sign", tableText(4, {"1,11,回春丹,5"}));
        texts.set("Texts/reward_adcount", tableText(5, {"1,1,4,铁矿,30"}));
        texts.set("Texts/reward_giftcode", tableText(9, {"1,LINGKA,5,1,4,2,,,always"}));
        // A vein of iron: 5 a cycle.
        texts.set("Texts/manufactory_item", tableText(9, {"1,灵脉1,1,1,4,5,1000,4,2", "2,灵脉2,1,2,4,10,0,,"}));
        // Monster 1 drops a sword for sure.
        texts.set("Texts/npc_data", tableText(13, {"1,野狗,monster_wild_dog,24,4,46,18,8,30,0,10,0,12_1-1_10000;",
                                                   "2,狼王,monster_wolf_king,30,4,92,18,8,30,0,10,0,11_1-1_10000;"}));
        startNewPlayer();
        player().mainCurrency = 100000;
        player().currentEnergy = 100;
        player().registerTime = clock.now();
        player().videosWatched = 1;
    }

    // Whether a card of ccId stands on the board (a stack or a card of its own).
    bool onBoard(int ccId) {
        for (const std::string& text : cards())
            if (const CardEntry e = CardEntry::parse(text); e.isCard() && e.ccId == ccId) return true;
        return false;
    }
};

TEST_F(GrantsTest, EveryGrantingRuleLeavesItsGoodsOnTheRecordAndTheBoardWithNobodyListening) {
    struct Case {
        const char* rule;
        std::function<bool(RunData&)> act;  // true: done
        std::vector<std::string> gained;    // "ccId*count"
        std::vector<int> shown;             // cards now on the board
    };
    const std::vector<Case> cases{
        {"purchase", [](RunData& r) { return r.buyShopItem(1, 12, false).done; }, {"12*1"}, {12}},
        {"alchemy video", [](RunData& r) { return r.grantOfferVideo(3, 0); }, {"7*30"}, {7}},
        {"forging video", [](RunData& r) { return r.grantOfferVideo(4, 0); }, {"8*30"}, {8}},
        {"count reward", [](RunData& r) { return r.claimVideoCountReward(0).done; }, {"4*30"}, {4}},
        {"sign-in day", [](RunData& r) { return r.claimSignInReward(1).done; }, {"11*5"}, {11}},
        {"gift code", [](RunData& r) { return r.redeemGiftCode("LINGKA").done; }, {"4*2", "5*1"}, {4, 5}},
        {"gift card", [](RunData& r) { return r.claimGiftCard().done; }, {"3*10000", "119*30", "128*30"}, {3, 119, 128}},
        {"workshop harvest",
         [this](RunData& r) {
             r.activateManufactory(1);
             clock.advance(2 * RunData::manufactoryCycleSeconds);
             return r.harvestManufactory(1).done;
         },
         {"4*10"},
         {4}},
        {"won battle", [](RunData& r) { return !r.confirmBattle(1, *RunData::monsterRow(1), false, true, 50).drops.empty(); },
         {"12*1"}, {12}},
        {"YuanYing roll",
         [this](RunData& r) {
             player().yuanyingData.level = 2;
             return r.yuanyingNormalRoll().done;
         },
         {"4*1"},
         {4}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(EventManager::instance().boardChanged.handlerCount(), 0u);
        random.push({0, 0, 0, 0, 0, 0, 0, 0});  // the lowest of every range: rolls keep to their minimum
        const auto before = holdings();
        ASSERT_TRUE(c.act(run())) << c.rule;
        EXPECT_EQ(gainedSince(before), c.gained) << c.rule;
        for (int ccId : c.shown) EXPECT_TRUE(onBoard(ccId)) << c.rule << ": " << ccId;
    }
}

TEST_F(GrantsTest, LearningABookTakesItsCardOffTheBoardWithNobodyListening) {
    const BoardChange bought = run().board().receiveBought(5, 1);
    const int slot = bought.rebuilt.at(0);
    EXPECT_EQ(run().learnBookFromCard(5, slot).refusal(), std::nullopt);
    EXPECT_EQ(cards().at(static_cast<std::size_t>(slot)), "n");
    EXPECT_EQ(run().bookInSlot(0), 5);
}

}  // namespace
}  // namespace lingka::test
