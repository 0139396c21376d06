// Pills and the pill popup's rules: effects, the use limit, health caps, and
// using or selling alchemy materials from the same popup.
#include "GoodsFixture.h"

namespace lingka::test {
namespace {

using MedicineRulesTest = GoodsTest;

TEST_F(MedicineRulesTest, EveryEffectTypeReachesItsField) {
    struct Case {
        int type;
        int PlayerGameData::*field;
    };
    const Case cases[] = {
        {3, &PlayerGameData::medicineAttack},          {4, &PlayerGameData::medicineDefense},
        {5, &PlayerGameData::medicineHealth},          {6, &PlayerGameData::medicineDodge},
        {7, &PlayerGameData::medicineAccurate},        {8, &PlayerGameData::medicineCritDamage},
        {9, &PlayerGameData::medicineCrit},            {10, &PlayerGameData::medicineDoubleHitChance},
        {11, &PlayerGameData::medicineReflectChance},
    };
    for (const Case& c : cases) {
        const int before = player().*c.field;
        run().useMedicineByType(c.type, 7, 3);
        EXPECT_EQ(player().*c.field - before, 21) << "type " << c.type;
    }
    const double exp = player().cntExp;
    run().useMedicineByType(1, 7, 3);
    EXPECT_DOUBLE_EQ(player().cntExp, exp + 21);
    const PlayerGameData unchanged = player();
    run().useMedicineByType(12, 7, 3);
    EXPECT_EQ(player(), unchanged);
}

TEST_F(MedicineRulesTest, AttackAndDefensePillUsedThreeAtATime) {
    give(21, 5);
    const int attack = player().finalAttack;
    const int defense = player().finalDefense;
    const UseResult used = run().useSMedicine(21, 3);
    EXPECT_TRUE(used.done);
    EXPECT_EQ(player().medicineAttack, 15);
    EXPECT_EQ(player().medicineDefense, 6);
    EXPECT_EQ(player().finalAttack, attack + 15);  // the finals are recomputed
    EXPECT_EQ(player().finalDefense, defense + 6);
    EXPECT_EQ(used.tip, "+15攻击 +6防御 ");
    EXPECT_EQ(used.held, 2);
    EXPECT_EQ(run().getSMedicineNumByCCId(21), 2);
}

TEST_F(MedicineRulesTest, PillsPastTheLimitAreConsumedWithoutEffect) {
    give(19, 20);  // limit 10, 100 experience each
    run().getSMedicineByCCId(19)->usedNum = 8;
    const double exp = player().cntExp;
    const UseResult used = run().useSMedicine(19, 5);
    EXPECT_EQ(run().getSMedicineNumByCCId(19), 15);
    EXPECT_EQ(run().getSMedicineByCCId(19)->usedNum, 10);
    EXPECT_DOUBLE_EQ(player().cntExp, exp + 200);
    EXPECT_EQ(used.tip, "+200修为 ");

    const UseResult spent = run().useSMedicine(19, 2);
    EXPECT_EQ(spent.tip, "+0修为 ");
    EXPECT_EQ(run().getSMedicineNumByCCId(19), 13);
    EXPECT_DOUBLE_EQ(player().cntExp, exp + 200);
}

TEST_F(MedicineRulesTest, UsingMoreThanHeldIsRefused) {
    give(21, 2);
    for (int n : {3, 0, -1}) {
        const UseResult used = run().useSMedicine(21, n);
        EXPECT_FALSE(used.done) << n;
        ASSERT_TRUE(used.notice);
        EXPECT_EQ(used.notice->text, "数量不足");
    }
    EXPECT_EQ(run().getSMedicineNumByCCId(21), 2);
    EXPECT_EQ(player().medicineAttack, 0);
}

TEST_F(MedicineRulesTest, TheLastPillEmptiesItsSlotAndALimitedRecordStays) {
    give(21, 1);
    give(19, 2);
    const int unlimited = stackSlot(21);
    const int limited = stackSlot(19);
    run().useSMedicine(21, 1);
    EXPECT_EQ(slot(unlimited), "n");
    EXPECT_EQ(run().getSMedicineByCCId(21), nullptr);

    EXPECT_TRUE(run().sellStackFromPillPopup(19, 2).done);
    EXPECT_EQ(slot(limited), "n");
    ASSERT_NE(run().getSMedicineByCCId(19), nullptr);
    EXPECT_EQ(run().getSMedicineByCCId(19)->quantity, 0);
    run().getSMedicineByCCId(19)->usedNum = 4;
    give(19, 2);
    EXPECT_EQ(run().getSMedicineByCCId(19)->quantity, 2);
    EXPECT_EQ(run().getSMedicineByCCId(19)->usedNum, 4);
}

TEST_F(MedicineRulesTest, AHealthPillAtFullHealthRaisesOnlyTheMaximum) {
    player().cntHealth = player().finalHealth;
    const int oldMax = player().finalHealth;
    run().useMedicineByType(5, 40, 1);
    EXPECT_EQ(player().finalHealth, oldMax + 40);
    EXPECT_EQ(player().cntHealth, oldMax);
}

TEST_F(MedicineRulesTest, AnAlchemyMaterialHealsAndGivesExperience) {
    give(22, 4);  // heals 10 and gives 50 experience each
    player().cntHealth = 1;
    const double exp = player().cntExp;
    const UseResult used = run().useSMaterial(22, 3);
    EXPECT_TRUE(used.done);
    EXPECT_EQ(player().cntHealth, 31);
    EXPECT_DOUBLE_EQ(player().cntExp, exp + 150);
    EXPECT_EQ(used.tip, "+150修为");
    EXPECT_EQ(run().getSMaterialNumByCCId(22), 1);

    give(7, 2);  // no effect: the use button does nothing
    const UseResult none = run().useSMaterial(7, 1);
    EXPECT_FALSE(none.done);
    EXPECT_FALSE(none.notice);
    EXPECT_EQ(run().getSMaterialNumByCCId(7), 2);
}

TEST_F(MedicineRulesTest, SellingFromThePillPopup) {
    give(21, 5);
    const int pill = stackSlot(21);
    const int before = player().mainCurrency;
    EXPECT_TRUE(run().sellStackFromPillPopup(21, 2).done);
    EXPECT_EQ(player().mainCurrency - before, 8);
    EXPECT_EQ(run().getSMedicineNumByCCId(21), 3);
    EXPECT_EQ(run().sellStackFromPillPopup(21, 4).notice->text, "数量不足");
    EXPECT_TRUE(run().sellStackFromPillPopup(21, 3).done);
    EXPECT_EQ(slot(pill), "n");
    EXPECT_EQ(run().getSMedicineByCCId(21), nullptr);

    give(22, 2);
    const int herb = stackSlot(22);
    EXPECT_TRUE(run().sellStackFromPillPopup(22, 2).done);
    EXPECT_EQ(slot(herb), "n");
    EXPECT_EQ(run().getSMaterialByCCId(22), nullptr);
}

}  // namespace
}  // namespace lingka::test
