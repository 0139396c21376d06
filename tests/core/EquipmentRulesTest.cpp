// Blueprints and equipment: completion and sale of a blueprint, the rolls of
// a new piece, wearing, replacing, taking off and selling, and the rows of
// the equipment popup.
#include <set>

#include "GoodsFixture.h"

namespace lingka::test {
namespace {

// Both helpers return the id of the newest record, so call them right after the give() that made
// it. Another give() of the same sort changes the answer.
class EquipmentRulesTest : public GoodsTest {
protected:
    int lastBlueprint() { return run().blueprintRecords().back().uniqueId; }
    int lastPiece() { return run().equipmentRecords().back().uniqueId; }
};

TEST_F(EquipmentRulesTest, ABlueprintBecomesItsFurnaceInTheSameSlot) {
    give(6, 1);
    const int uid = lastBlueprint();
    // The blueprint's card is moved by hand to slot 10. The old slot is emptied first, so that no
    // two cards name the same record at any time.
    putInSlot(slotOf(6, uid), "n");
    putInSlot(10, "c-50004-6-" + std::to_string(uid));
    give(4, 2);  // exactly what it needs
    // The slot must be noted now: once the iron is used up, its card is gone and can't be searched
    // for.
    const int iron = stackSlot(4);
    const std::vector<std::string> before = cards();

    EXPECT_TRUE(run().completeBlueprint(6, uid).done);
    ASSERT_EQ(run().medicineFurnaceRecords().size(), 1u);
    // The new card names catalogue card 9 and the unique id of the furnace record just made, not
    // the id of the blueprint.
    EXPECT_EQ(slot(10), "c-50007-9-" + std::to_string(run().medicineFurnaceRecords().back().uniqueId));
    EXPECT_EQ(slot(iron), "n");  // used up: its card is gone
    EXPECT_EQ(run().findMaterial(4), nullptr);
    EXPECT_TRUE(run().blueprintRecords().empty());
    // Apart from the blueprint's slot and the iron's slot, the board must be exactly as it was.
    for (int i = 0; i < static_cast<int>(before.size()); ++i)
        if (i != 10 && i != iron) {
            EXPECT_EQ(slot(i), before[static_cast<std::size_t>(i)]) << "slot " << i;
        }
}

TEST_F(EquipmentRulesTest, AMissingMaterialConsumesNothing) {
    give(26, 1);  // needs herb ×3, ore ×1, iron ×2
    give(7, 3);
    give(4, 2);
    // Enough of 7 and 4 is there and only 8 is missing. Unchanged cards and counts show that all
    // materials are checked before the first one is taken.
    const std::vector<std::string> before = cards();
    const GoodsResult refused = run().completeBlueprint(26, lastBlueprint());
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "缺少材料");
    EXPECT_EQ(cards(), before);
    EXPECT_EQ(run().materialCount(7), 3);
    EXPECT_EQ(run().materialCount(4), 2);

    // The recipe uses one of the four, so 3 remain, and the same blueprint can be completed after
    // the refusal.
    give(8, 4);
    EXPECT_TRUE(run().completeBlueprint(26, lastBlueprint()).done);
    EXPECT_EQ(run().materialCount(8), 3);
    EXPECT_EQ(run().equipmentFurnaceRecords().size(), 1u);
}

TEST_F(EquipmentRulesTest, SellingABlueprint) {
    give(6, 1);
    // Read before the sale, because afterwards no card names this blueprint.
    const int at = slotOf(6, lastBlueprint());
    const int before = player().mainCurrency;
    EXPECT_TRUE(run().sellBlueprint(6, lastBlueprint()).done);
    EXPECT_EQ(player().mainCurrency - before, 10);
    EXPECT_EQ(slot(at), "n");
    EXPECT_TRUE(run().blueprintRecords().empty());
}

TEST_F(EquipmentRulesTest, RollsIncludeBothEnds) {
    allowBrokenRecord("300 pieces rolled by the record's own step, without their cards");
    std::set<int> attacks;
    // If the three attack values are equally likely, the chance that 300 rolls miss a given one is
    // (2/3)^300, about 10^-53. A roll that left out its upper end would show up as a set without
    // 12.
    for (int i = 0; i < 300; ++i) {
        run().addEquipment(12);  // attack 10..12, health 50..50
        const EquipmentRecord& piece = run().equipmentRecords().back();
        ASSERT_EQ(piece.attrValues.size(), 2u);
        attacks.insert(piece.attrValues[0]);
        EXPECT_EQ(piece.attrValues[1], 50);
    }
    EXPECT_EQ(attacks, (std::set<int>{10, 11, 12}));
}

TEST_F(EquipmentRulesTest, WearingAddsOnceAndReplacingSwapsTheValues) {
    give(12, 1);
    const int sword = lastPiece();
    // The rolled values are overwritten before the sword is put on, so that the sums below are
    // fixed: attack +11, health +50.
    run().equipmentRecords().back().attrValues = {11, 50};
    const int at = slotOf(12, sword);
    const int attack = player().finalAttack;
    const int health = player().finalHealth;

    EXPECT_TRUE(run().wearEquipment(12, sword).done);
    EXPECT_EQ(player().equipmentAttack, 11);
    EXPECT_EQ(player().finalAttack, attack + 11);
    EXPECT_EQ(player().finalHealth, health + 50);
    EXPECT_EQ(slot(at), "n");
    EXPECT_TRUE(run().wornEquipmentChanged);

    give(25, 1);  // crit 30, defense 4, the same slot
    const int blade = lastPiece();
    // Noted while the blade still lies on the board; this is the slot where the sword must turn
    // up.
    const int bladeAt = slotOf(25, blade);
    EXPECT_TRUE(run().wearEquipment(25, blade).done);
    // The blade gives neither attack nor health, so both bonuses must fall back to 0. Adding the
    // blade's values without removing the sword's would leave 11 and 50 here.
    EXPECT_EQ(player().equipmentAttack, 0);
    EXPECT_EQ(player().equipmentHealth, 0);
    EXPECT_EQ(player().equipmentCrit, 30);
    EXPECT_EQ(player().equipmentDefense, 4);
    EXPECT_EQ(player().finalAttack, attack);
    // The piece taken off takes the slot of the piece put on.
    EXPECT_EQ(slot(bladeAt), "c-50010-12-" + std::to_string(sword));
    EXPECT_EQ(run().wornEquipment(1)->uniqueId, blade);
}

TEST_F(EquipmentRulesTest, TakingOffNeedsASlotBeforeAnythingMoves) {
    give(12, 1);
    const int sword = lastPiece();
    run().wearEquipment(12, sword);
    const int attack = player().finalAttack;
    // The board is filled only after the sword is worn, because wearing it freed a slot.
    leaveEmpty(0);
    const std::vector<std::string> full = cards();
    const GoodsResult refused = run().takeOffEquipment(12, sword);
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "卡池已满");
    EXPECT_EQ(cards(), full);
    // A refusal must leave the board, the worn mark and the totals alone, or the piece would be
    // neither worn nor on a card.
    EXPECT_EQ(run().findEquipment(12, sword)->isWearing, 1);
    EXPECT_EQ(player().finalAttack, attack);

    // Slot 7 is now the only free one, so the card has to land there.
    putInSlot(7, "n");
    EXPECT_TRUE(run().takeOffEquipment(12, sword).done);
    EXPECT_EQ(slot(7), "c-50010-12-" + std::to_string(sword));
    EXPECT_EQ(run().findEquipment(12, sword)->isWearing, 0);
    EXPECT_LT(player().finalAttack, attack);
    EXPECT_EQ(player().equipmentAttack, 0);
}

TEST_F(EquipmentRulesTest, SellingAPiece) {
    give(24, 1);  // price 0
    const int blade = lastPiece();
    // Taken before both sales: a gain of exactly 50 also shows that the refused sale paid nothing.
    const int before = player().mainCurrency;
    EXPECT_FALSE(run().sellEquipment(24, blade).done);
    EXPECT_NE(run().findEquipment(24, blade), nullptr);
    give(12, 1);
    const int sword = lastPiece();
    const int at = slotOf(12, sword);
    EXPECT_TRUE(run().sellEquipment(12, sword).done);
    EXPECT_EQ(player().mainCurrency - before, 50);
    EXPECT_EQ(slot(at), "n");
    EXPECT_EQ(run().findEquipment(12, sword), nullptr);
}

TEST_F(EquipmentRulesTest, ValuesAreShownPlainOrComparedWithTheWornOne) {
    struct Case {
        int type;
        int value;
        std::optional<int> worn;
        const char* shown;
    };
    // Type 7 is in tenths of a percent: 25 shows as 2.5%, and against a worn 30 the difference of
    // -5 shows as -0.5%. Equal values get no bracket. A plain percentage keeps its decimal (2.0%),
    // while a compared one drops a zero (3%, not 3.0%).
    const Case cases[] = {
        {2, 12, std::nullopt, "12"}, {7, 25, std::nullopt, "2.5%"}, {7, 20, std::nullopt, "2.0%"},
        {2, 12, 12, "12"},           {2, 12, 9, "12(+3)"},          {2, 9, 12, "9(-3)"},
        {7, 25, 25, "2.5%"},         {7, 25, 30, "2.5%(-0.5%)"},    {7, 30, 20, "3%(+1%)"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunData::equipmentAttrText(c.type, c.value, c.worn), c.shown);
}

TEST_F(EquipmentRulesTest, TheComparisonPairsAttributesByType) {
    give(25, 1);  // worn: crit 30, defense 4 ("7_3")
    run().wearEquipment(25, lastPiece());
    give(12, 1);  // new: attack, health ("2_4"), nothing in common
    give(24, 1);  // new: crit 25 ("7")
    // Records stand in the order they were given: 0 is the worn piece, 1 the sword, 2 the second
    // blade. A new piece's own attributes come first, followed by those only the worn piece has,
    // marked lost and counted as 0.
    const std::vector<EquipmentAttrRow> sword = run().equipmentAttrRows(run().equipmentRecords()[1]);
    ASSERT_EQ(sword.size(), 4u);
    // Attack is rolled, so the expected text is built from the record. The worn value passed is 0,
    // not nullopt, which gives a bracket such as 11(+11). Health is always 50 and can be written
    // out.
    EXPECT_EQ(sword[0].value, RunData::equipmentAttrText(2, run().equipmentRecords()[1].attrValues[0], 0));
    EXPECT_EQ(sword[1].value, "50(+50)");
    EXPECT_TRUE(sword[2].lost);
    EXPECT_EQ(sword[2].value, "0%(-3%)");
    EXPECT_EQ(sword[3].value, "0(-4)");

    const std::vector<EquipmentAttrRow> blade = run().equipmentAttrRows(run().equipmentRecords()[2]);
    ASSERT_EQ(blade.size(), 2u);
    EXPECT_EQ(blade[0].name, "暴击");
    EXPECT_EQ(blade[0].value, "2.5%(-0.5%)");
    EXPECT_EQ(blade[1].name, "防御");
    EXPECT_TRUE(blade[1].lost);

    // With nothing worn in the slot the rows are plain.
    run().takeOffEquipment(25, run().equipmentRecords()[0].uniqueId);
    EXPECT_EQ(run().equipmentAttrRows(run().equipmentRecords()[2])[0].value, "2.5%");
}

}  // namespace
}  // namespace lingka::test
