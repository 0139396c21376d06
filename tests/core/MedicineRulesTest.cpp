// Pills and the pill popup's rules: effects, the use limit, health caps, and
// using or selling alchemy materials from the same popup.
#include "GoodsFixture.h"

namespace lingka::test {
namespace {

using MedicineRulesTest = GoodsTest;

TEST_F(MedicineRulesTest, EveryEffectTypeReachesItsField) {
    struct Case {
        int type;
        int PlayerRecord::*field;
    };
    const Case cases[] = {
        {3, &PlayerRecord::medicineAttack},          {4, &PlayerRecord::medicineDefense},
        {5, &PlayerRecord::medicineHealth},          {6, &PlayerRecord::medicineDodge},
        {7, &PlayerRecord::medicineAccurate},        {8, &PlayerRecord::medicineCritDamage},
        {9, &PlayerRecord::medicineCrit},            {10, &PlayerRecord::medicineDoubleHitChance},
        {11, &PlayerRecord::medicineReflectChance},
    };
    // Each row applies amount 7 three times, so its field must grow by 21, and a type wired to
    // another type's field fails on its own row. Type 1 is tested apart because experience is a
    // double and does not fit the int member pointer.
    for (const Case& c : cases) {
        const int before = player().*c.field;
        run().useMedicineByType(c.type, 7, 3);
        EXPECT_EQ(player().*c.field - before, 21) << "type " << c.type;
    }
    const double exp = player().currentExp;
    run().useMedicineByType(1, 7, 3);
    EXPECT_DOUBLE_EQ(player().currentExp, exp + 21);
    // The whole record is copied and compared, so a type with no effect is checked against more
    // than the fields in the table.
    const PlayerRecord unchanged = player();
    run().useMedicineByType(12, 7, 3);
    EXPECT_EQ(player(), unchanged);
}

TEST_F(MedicineRulesTest, AttackAndDefensePillUsedThreeAtATime) {
    give(21, 5);
    const int attack = player().finalAttack;
    const int defense = player().finalDefense;
    // Three pills of 5 attack and 2 defense give 15 and 6. The trailing space in the tip is part
    // of the text compared.
    const UseResult used = run().useMedicine(21, 3);
    EXPECT_TRUE(used.done);
    EXPECT_EQ(player().medicineAttack, 15);
    EXPECT_EQ(player().medicineDefense, 6);
    EXPECT_EQ(player().finalAttack, attack + 15);  // the finals are recomputed
    EXPECT_EQ(player().finalDefense, defense + 6);
    EXPECT_EQ(used.tip, "+15攻击 +6防御 ");
    EXPECT_EQ(used.held, 2);
    EXPECT_EQ(run().medicineCount(21), 2);
}

TEST_F(MedicineRulesTest, PillsPastTheLimitAreConsumedWithoutEffect) {
    give(19, 20);  // limit 10, 100 experience each
    run().findMedicine(19)->usedNum = 8;
    const double exp = player().currentExp;
    // With 8 of 10 uses spent, only 2 of these 5 pills take effect: 2 × 100 = 200 experience. All
    // 5 still leave the stack, 20 down to 15, and usedNum stops at 10.
    const UseResult used = run().useMedicine(19, 5);
    EXPECT_EQ(run().medicineCount(19), 15);
    EXPECT_EQ(run().findMedicine(19)->usedNum, 10);
    EXPECT_DOUBLE_EQ(player().currentExp, exp + 200);
    EXPECT_EQ(used.tip, "+200修为 ");

    const UseResult spent = run().useMedicine(19, 2);
    EXPECT_EQ(spent.tip, "+0修为 ");
    EXPECT_EQ(run().medicineCount(19), 13);
    EXPECT_DOUBLE_EQ(player().currentExp, exp + 200);
}

TEST_F(MedicineRulesTest, UsingMoreThanHeldIsRefused) {
    give(21, 2);
    // Zero and negative counts get the same refusal as too many. With plain subtraction, a count
    // of -1 let through would add a pill instead of consuming one.
    for (int n : {3, 0, -1}) {
        const UseResult used = run().useMedicine(21, n);
        EXPECT_FALSE(used.done) << n;
        ASSERT_TRUE(used.notice);
        EXPECT_EQ(used.notice->text, "数量不足");
    }
    EXPECT_EQ(run().medicineCount(21), 2);
    EXPECT_EQ(player().medicineAttack, 0);
}

TEST_F(MedicineRulesTest, TheLastPillEmptiesItsSlotAndALimitedRecordStays) {
    give(21, 1);
    give(19, 2);
    const int unlimited = stackSlot(21);
    const int limited = stackSlot(19);
    run().useMedicine(21, 1);
    EXPECT_EQ(slot(unlimited), "n");
    EXPECT_EQ(run().findMedicine(21), nullptr);

    EXPECT_TRUE(run().sellFromMedicinePopup(19, 2).done);
    EXPECT_EQ(slot(limited), "n");
    // A pill with a use limit keeps its record at quantity 0, because usedNum lives there.
    // Deleting it would let a new supply start counting from zero; here the 4 uses survive getting
    // 2 more pills.
    ASSERT_NE(run().findMedicine(19), nullptr);
    EXPECT_EQ(run().findMedicine(19)->quantity, 0);
    run().findMedicine(19)->usedNum = 4;
    give(19, 2);
    EXPECT_EQ(run().findMedicine(19)->quantity, 2);
    EXPECT_EQ(run().findMedicine(19)->usedNum, 4);
}

TEST_F(MedicineRulesTest, AHealthPillAtFullHealthRaisesOnlyTheMaximum) {
    player().currentHealth = player().finalHealth;
    const int oldMax = player().finalHealth;
    run().useMedicineByType(5, 40, 1);
    EXPECT_EQ(player().finalHealth, oldMax + 40);
    // The pill raises the maximum by 40 but does not heal, so a player who was at full health ends
    // 40 below the new maximum.
    EXPECT_EQ(player().currentHealth, oldMax);
}

TEST_F(MedicineRulesTest, AnAlchemyMaterialHealsAndGivesExperience) {
    give(22, 4);  // heals 10 and gives 50 experience each
    // Starting from 1 leaves room for the full 3 × 10 of healing, so 31 is reached without meeting
    // the cap. The tip names the experience only.
    player().currentHealth = 1;
    const double exp = player().currentExp;
    const UseResult used = run().useMedicineMaterial(22, 3);
    EXPECT_TRUE(used.done);
    EXPECT_EQ(player().currentHealth, 31);
    EXPECT_DOUBLE_EQ(player().currentExp, exp + 150);
    EXPECT_EQ(used.tip, "+150修为");
    EXPECT_EQ(run().materialCount(22), 1);

    give(7, 2);  // no effect: the use button does nothing
    const UseResult none = run().useMedicineMaterial(7, 1);
    EXPECT_FALSE(none.done);
    // This differs from a refusal for lack of pills: not done, but with no notice to show, and the
    // stack is left alone.
    EXPECT_FALSE(none.notice);
    EXPECT_EQ(run().materialCount(7), 2);
}

TEST_F(MedicineRulesTest, SellingFromThePillPopup) {
    give(21, 5);
    const int pill = stackSlot(21);
    const int before = player().mainCurrency;
    EXPECT_TRUE(run().sellFromMedicinePopup(21, 2).done);
    EXPECT_EQ(player().mainCurrency - before, 8);
    EXPECT_EQ(run().medicineCount(21), 3);
    EXPECT_EQ(run().sellFromMedicinePopup(21, 4).notice->text, "数量不足");
    EXPECT_TRUE(run().sellFromMedicinePopup(21, 3).done);
    EXPECT_EQ(slot(pill), "n");
    EXPECT_EQ(run().findMedicine(21), nullptr);

    // The same popup call also takes an alchemy material, whose record must go from the materials,
    // not from the pills.
    give(22, 2);
    const int herb = stackSlot(22);
    EXPECT_TRUE(run().sellFromMedicinePopup(22, 2).done);
    EXPECT_EQ(slot(herb), "n");
    EXPECT_EQ(run().findMaterial(22), nullptr);
}

}  // namespace
}  // namespace lingka::test
