// A late-game player record with every list and realm filled: 72 board
// entries, 24 materials in the ring, 200 pieces of equipment, 50 blueprints.
// Used by the save tests and the save benchmark.
#pragma once

#include <string>

#include "core/data/PlayerRecord.h"
#include "lingka/BuildSettings.h"

namespace lingka::test {

// Built from constants alone, with no clock or random source, so two calls give equal records.
// Counts and lists are kept in step by hand: ringItemCount 24 matches the materials at location 1,
// and boardSlotCount 72 matches the entries filled in below.
inline PlayerRecord heavyPlayerRecord() {
    PlayerRecord r;
    r.bgmVolume = 0.35f;
    r.soundsVolume = 0.9f;
    r.giftCardClaimed = 1;
    r.playerName = "澹台忘忧";
    r.enteredMainGame = 1;
    r.ringItemCount = 24;
    r.signRecords.assign(30, 1);
    r.giftCodeRewards = {1, 0, 1, 0};
    r.videoBonusOn = 1;
    r.lastDailyRefresh = 1767225600;
    r.videosToday = {8, 5, 3, 3, 2};
    r.videosWatched = 321;
    r.videoCountRewardsClaimed = {1, 1, 1, 0, 0, 0};
    r.videoBonusStart = 1767230000;
    r.videoBonusEnd = 1767240800;
    r.registerTime = 1764547200;
    r.offlineTime = 1767229999;
    r.boardColumns = 12;
    r.boardSlotCount = 72;
    r.currentEnergy = 187;
    r.maxEnergy = 420;
    r.mainCurrency = 123456789;
    r.integrityMarker = build::kSavePassphrase;
    r.lastUpdateTimestamp = 1767229000;
    r.advMaterials = {0, 0, 0, 0, 0};
    r.autoExp = 1;
    r.expInterval = 3;
    // The fraction .125 is exact in binary, so no rounding enters before the round trip asks for
    // equality.
    r.currentExp = 987654321.125;
    r.currentHealth = 45210;
    r.finalExpValue = 2400;
    r.finalAttack = 8100;
    r.finalDefense = 4300;
    r.finalHealth = 52000;
    r.finalAccurate = 640;
    r.finalDodge = 210;
    r.finalCrit = 330;
    r.finalCritDamage = 1750;
    r.finalDoubleHitChance = 120;
    r.finalReflectChance = 90;
    r.mainLevel = 88;
    r.levelTitle = "大乘中期";
    r.levelStage = 8;
    r.upgradeExp = 1.5e10;
    r.expValue = 900;
    r.levelAttack = 5000;
    r.equipmentAttack = 2100;
    r.bookAttack = 300;
    r.bookExpValue = 120;
    // Lists that reading pads are at full length here, five entries or eight in hetiData; a
    // shorter one would come back longer and break the round trip.
    r.bookUnlockList = {1, 1, 1, 1, 1};
    r.bookLearnList = {301, 302, 0, 305, 0};
    r.medicineCrit = 40;
    // These braces fill members by position, in declaration order. Neighbours of the same type can
    // trade places without a compile error, so check the values when a realm's fields change.
    r.lianqiData = {8, 5, 12000, 300, 200, 5000, 30, 20, 10, 50, 5, 5};
    r.daojiData = {9, 340, 12000, 3};
    r.jindanData = {{120, 98, 77, 150, 60}, {1200, 980, 770, 1500, 600}, 2};
    r.yuanyingData = {3, 3, 42};
    r.huashenData = {130, 2, 3, 98765.5, 1300, 900, 26000};
    r.lianxuData = {4, 5, {7, 6, 5, 4, 3}, {3, 9, 1, 0, 8}, {7, 6, 5, 4, 3}};
    r.hetiData = {2, 5, {5, 4, 3, 2, 1, 1, 0, 0}, {9, 8, 7, 6, 5, 20, 10, 0}, {5, 4, 3, 2, 1, 1, 0, 0}};

    r.boardEntries = {"m-70002", "m-70003", "m-70000", "m-70001", "m-70004"};
    // Five fixed entries come first, so the loop adds 67, in a cycle of three cards and one "n".
    for (int i = 0; static_cast<int>(r.boardEntries.size()) < 72; ++i) {
        switch (i % 4) {
            case 0: r.boardEntries.push_back("c-50002-" + std::to_string(101 + i) + "-" + std::to_string(101 + i)); break;
            case 1: r.boardEntries.push_back("c-50010-" + std::to_string(200 + i) + "-" + std::to_string(i)); break;
            // The remainder keeps the number within 1 to 45, the ids of the map records below; at
            // i = 46 it wraps round to 2.
            case 2: r.boardEntries.push_back("c-50000-" + std::to_string(1 + i % 45) + "-" + std::to_string(1 + i % 45)); break;
            default: r.boardEntries.push_back("n");
        }
    }
    // Each counter is one past the highest unique id given out below: 50 blueprints lead to 51,
    // 200 pieces of equipment to 201.
    r.nextBlueprintId = 51;
    r.nextEquipmentId = 201;
    r.nextMedicineFurnaceId = 4;
    r.nextEquipmentFurnaceId = 3;
    r.releasedBlueprintIds = {12, 7};
    // The order matters and is not sorted: released ids go out oldest first, so a save that
    // reordered them would change which id comes next.
    r.releasedEquipmentIds = {33, 5, 190};
    r.releasedMedicineFurnaceIds = {2};
    r.releasedEquipmentFurnaceIds = {};

    for (int s = 1; s <= 10; ++s) {
        ShopRecord shop{s, {}, {}};
        for (int k = 0; k < 12; ++k) shop.showItems.push_back(s * 100 + k);
        shop.repurchaseRecords = {s * 100 + 3, s * 100 + 7};
        r.shopRecords.push_back(shop);
    }
    // The inner braces fill the shared base, location and then card id; the outer values are the
    // record's own.
    for (int i = 0; i < 24; ++i) r.materialRecords.push_back({{1, 101 + i}, 2 + i % 3, 10 + i});
    for (int i = 0; i < 30; ++i) r.materialRecords.push_back({{99, 140 + i}, 2, 1 + i});
    for (int i = 0; i < 12; ++i) r.medicineRecords.push_back({{99, 160 + i}, 1 + i, 10, i, 3 + i});
    for (int i = 0; i < 8; ++i) r.bookRecords.push_back({{99, 301 + i}, 1 + i, i % 2, 1, 3 + i, 1767200000 + i});
    for (int i = 0; i < 200; ++i) {
        // Card ids repeat after 60 pieces, so the unique id 1 + i is what tells pieces apart. The
        // first six are worn, one for each type from 1 to 6.
        EquipmentRecord e{{i < 6 ? 1 : 99, 200 + i % 60}, 1 + i, 1 + i % 6, i < 6 ? 1 : 0, "1_2_3_6", {}};
        // Four values, one for each part of "1_2_3_6".
        e.attrValues = {120 + i, 80 + i, 900 + i, 15 + i % 7};
        r.equipmentRecords.push_back(e);
    }
    for (int i = 0; i < 50; ++i) r.blueprintRecords.push_back({{99, 400 + i}, 1 + i, {i % 5, i % 3, 0}});
    for (int i = 0; i < 45; ++i) r.mapRecords.push_back({{i < 40 ? 1 : 99, 1 + i}, 1 + i, i < 40, i < 40 ? 1000 : 350, i < 40});
    for (int i = 0; i < 3; ++i) r.medicineFurnaceRecords.push_back({{99, 500 + i}, 1 + i, 1 + i, 400, 2, 1});
    for (int i = 0; i < 2; ++i) r.equipmentFurnaceRecords.push_back({{99, 520 + i}, 1 + i, 1 + i, 250, 1, 0});
    for (int t = 1; t <= 3; ++t)
        r.manufactoryRecords.push_back({{99, 600 + t}, t, 1, 9 + t, 1767100000, 1767200000, 1767229999});
    return r;
}

}  // namespace lingka::test
