#include "core/BalanceBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/BattleEngine.h"
#include "core/GameStartup.h"
#include "core/MyUtils.h"
#include "core/ProgressData.h"
#include "core/RecordInvariants.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

// The report looks a band up by its exact level in levelDay and divides by designDay, so a mark
// needs a level the player can reach by breakthrough and a day above zero. The count of nine is
// repeated in the header's extern declaration and has to change with it.
const std::array<PaceMark, 9> kDesignPace{{
    {11, "炼气", 0.25},
    {21, "道基", 1.6},
    {31, "金丹", 3.5},
    {41, "元婴", 6.3},
    {51, "化神", 10.4},
    {61, "练虚", 16.4},
    {71, "合体", 25},
    {81, "大乘", 38},
    {100, "满级", 80},
}};

namespace {

constexpr std::int64_t kDay = 86400;
// Caps the messages kept, not the checking: later breaks still count as steps, but their text is
// dropped.
constexpr int kMaxBreaksKept = 20;

// Nothing may hold a reference into the old instances across this call. HeadlessBoard does hold
// one, which is why it is a local of session() and is gone before the next reset.
void resetSingletons() {
    RunData::resetInstance();
    ProgressData::resetInstance();
    MyUtils::resetInstance();
    EventManager::resetInstance();
}

// The board screen's part without a screen: each board event answered by
// the rule of the same name, as the card pool does.
class HeadlessBoard {
public:
    // The handlers capture the RunData instance that exists now, so a board has to be built after
    // resetSingletons() and destroyed before the next one.
    HeadlessBoard() {
        auto& ev = EventManager::instance();
        RunData& r = RunData::instance();
        s_.push_back(ev.initMenuCard.subscribe([&r](const std::string& m) { r.cpInitMenuCard(m); }));
        s_.push_back(ev.cardPoolSwapPostions.subscribe([&r](int a, int b) { r.cpSwapPositions(a, b); }));
        s_.push_back(ev.addEmptyCardToCP.subscribe([&r](int k) { r.cpRemoveCard(k); }));
        s_.push_back(ev.startLearnBook.subscribe([&r](int, int k) { r.cpRemoveCard(k); }));
        s_.push_back(ev.checkPlayerExtraLevel.subscribe([&r] { r.cpCheckPlayerExtraLevel(); }));
        s_.push_back(ev.exploreCardDropMaterials.subscribe(
            [&r](int id, int num, const CardRect&, bool fly) { r.cpExploreCardDropMaterials(id, num, fly); }));
        s_.push_back(ev.exploreCardFinished.subscribe([&r](int ec) { r.cpExploreCardFinished(ec); }));
        s_.push_back(ev.getoutExploreCard.subscribe([&r](int ec) { r.cpGetoutExploreCard(ec); }));
        s_.push_back(ev.shopCardDropItem.subscribe([&r](int id, int num) { r.cpShopCardDropItem(id, num); }));
        s_.push_back(ev.getoutSMaterialCard.subscribe([&r](int id, int) { r.cpGetoutSMaterialCard(id); }));
        s_.push_back(ev.updateSMedicineCard.subscribe([&r](int id, bool gone) { r.cpUpdateSMedicineCard(id, gone); }));
        s_.push_back(ev.updateCPMaterialCard.subscribe([&r](int id, bool gone) { r.cpUpdateCPMaterialCard(id, gone); }));
        s_.push_back(ev.blueprintComplete.subscribe([&r](int, int p, int k) { r.cpBlueprintComplete(p, k); }));
        // These four events carry just the card's key and have the same answer, removing that
        // card, so one loop subscribes them all.
        for (auto* e : {&ev.sellBlueprint, &ev.sellFurnace, &ev.sellEqpmt, &ev.deleteGiftCard})
            s_.push_back(e->subscribe([&r](int k) { r.cpRemoveCard(k); }));
        s_.push_back(ev.wearingEqpmt.subscribe([&r](int k, const std::string&) { r.cpRemoveCard(k); }));
        s_.push_back(ev.replaceEqpmt.subscribe(
            [&r](int k, const StorageEqpmt& oldSE, const StorageEqpmt&) { r.cpReplaceEqpmt(k, oldSE); }));
        s_.push_back(ev.unwearEqpmt.subscribe([&r](const StorageEqpmt& se) { r.cpUnwearEqpmt(se); }));
    }

private:
    // Keeps the subscriptions for the board's lifetime; they end with it.
    std::vector<Subscription> s_;
};

// One run from first day to last. It reaches the game through the singletons, so two Bots must not
// be alive at the same time.
class Bot {
public:
    // The virtual clock starts three days after releaseTime. The scope comes last because it hands
    // out pointers to the clock, random source, log and texts built before it.
    explicit Bot(const BalanceOptions& o)
        : clock_(RunData::releaseTime + 3 * kDay, 8 * 3600),
          random_(o.seed),
          texts_(o.dataDir),
          scope_(Services{&clock_, &random_, &log_, &texts_, o.saveFolder}) {
        result_.options = o;
        start_ = clock_.now();
    }
    // The body runs before the members are destroyed, so the singletons go while the services they
    // were given still exist.
    ~Bot() { resetSingletons(); }

    // Plays sessionsPerDay sessions a day and closes the day after the last. A session that cannot
    // start ends the run at once: the days already closed are returned with the failure text, and
    // the unfinished day is left out.
    BalanceResult run() {
        const BalanceOptions& o = result_.options;
        // With two sessions the gap is 86400 / 2 = 43200 seconds. The lower bound of 1 prevents a
        // division by zero when no sessions are asked for.
        const std::int64_t gap = kDay / std::max(o.sessionsPerDay, 1);
        for (int d = 0; d < o.days; ++d) {
            day_ = {};
            day_.day = d + 1;
            for (int s = 0; s < o.sessionsPerDay; ++s) {
                where_ = "day " + std::to_string(d + 1) + " session " + std::to_string(s + 1);
                const std::int64_t sessionStart = clock_.now();
                if (!session()) return result_;
                // Counted from the session's start, not its end, so the time spent playing does
                // not push later sessions back.
                clock_.set(sessionStart + gap);
            }
            closeDay();
        }
        resetSingletons();
        return result_;
    }

private:
    ManualClock clock_;
    StdRandom random_;
    MemoryLog log_;
    FolderTextResources texts_;
    // Declared after the four services it points to: members are destroyed in reverse order, so
    // the scope is gone before they are.
    ScopedServices scope_;
    BalanceResult result_;
    BalanceDay day_;
    std::string where_;
    std::string lostBoss_;  // the map whose boss beat the player today
    std::int64_t start_ = 0;
    // The balances at the previous check. They outlive the singletons, so a change made while
    // loading or between sessions is booked at the next check.
    int lastStones_ = 0, lastEnergy_ = 0;

    RunData& r() { return RunData::instance(); }
    PlayerGameData& p() { return RunData::instance().playerData; }
    // Days since the run began, as a fraction: 30 minutes into the second of two daily sessions of
    // day 1 is (43200 + 1800) / 86400 = 0.52.
    double nowDay() const { return static_cast<double>(clock_.now() - start_) / kDay; }

    // After every action: the record's invariants, and the stone and energy flows.
    void checked(const std::string& step) {
        ++result_.steps;
        // Must come before the early return below, or flows would be lost on steps without a
        // break.
        track();
        const auto breaks = checkRecordInvariants(p());
        if (breaks.empty() || result_.invariantBreaks.size() >= kMaxBreaksKept) return;
        std::string text = where_ + ", " + step + ":";
        for (const auto& b : breaks) text += " " + b + ";";
        result_.invariantBreaks.push_back(text);
    }
    // Books the net change since the last check: 100 stones falling to 70 adds 30 to the spent
    // side. A gain and a cost between two checks cancel out, so actions need their own check for
    // the flows to be exact.
    void track() {
        const int stones = p().mainCurrency, energy = p().cntEnergy;
        if (stones > lastStones_) day_.stonesGained += stones - lastStones_;
        else day_.stonesSpent += lastStones_ - stones;
        if (energy > lastEnergy_) day_.energyGained += energy - lastEnergy_;
        else day_.energySpent += lastEnergy_ - energy;
        lastStones_ = stones;
        lastEnergy_ = energy;
    }

    // Returns false only when the load sequence is not ready, with the reason in failure. The
    // order matters: breakthroughs come before the realms, which open by level, and exploring
    // comes before the shop and the remaining cultivation.
    bool session() {
        resetSingletons();  // a new process
        if (!runLoadSequence().ready()) {
            result_.failure = where_ + ": the game could not start (clock or tables)";
            return false;
        }
        // Attached before the main game is entered, so board events raised from that point on find
        // their handlers.
        HeadlessBoard board;
        enterMainGame();
        checked("start");
        if (r().checkDailyRefresh()) checked("daily refresh");
        r().togglePlayerAutoExp(true);
        if (result_.options.videos) watchVideos();
        breakthrough();
        realms();
        usePills();
        workshops();
        gear();
        sellSurplus();
        // Set after the videos, so the 30 seconds each of them takes does not shorten the playing
        // time.
        const std::int64_t end = clock_.now() + result_.options.sessionSeconds;
        explore(end);
        shop();
        cultivateUntil(end);
        // Exploring can use up the whole session, and then cultivateUntil() makes no tick and
        // tests no level; this call picks up experience that is already enough.
        breakthrough();
        // The next session starts from what is on disk, so progress not saved by here would be
        // lost.
        autosaveGame();
        checked("autosave");
        saveAtPauseOrExit();
        checked("background");
        return true;
    }

    // Loops because the experience held may pay for several levels. checkPlayerMaxLevel() is true
    // while the player can still rise, and playerUpgrade() runs only once both tests have passed.
    void breakthrough() {
        while (r().checkPlayerExp() && r().checkPlayerMaxLevel() && r().playerUpgrade()) {
            EventManager::instance().callCheckPlayerExtraLevel();
            r().updateAccessShopList();
            ++day_.levelsGained;
            // emplace keeps the first entry, so a level's day is the day it was first reached.
            result_.levelDay.emplace(p().mainLevel, nowDay());
            checked("breakthrough to " + std::to_string(p().mainLevel));
        }
    }

    // One cultivation tick as the running routine makes it, health coming back too.
    void tick() {
        // Rounded up to whole seconds and at least 1, so 2.4 becomes 3 and 0 becomes 1. Without
        // the lower bound the clock could stand still and the loops waiting on it would not end.
        const auto cd = static_cast<std::int64_t>(std::max(1.0f, std::ceil(p().expCD)));
        clock_.advance(cd);
        r().playerGainExp();
        // checkHPFullStat() is true while health is still missing, despite its name; explore()
        // waits on the same test.
        if (r().checkHPFullStat()) r().restoreHP();
    }
    // The last tick may run past the end by up to one interval. The record is checked once after
    // the loop, besides the checks made by breakthroughs, so the ticks add little to the step
    // count.
    void cultivateUntil(std::int64_t end) {
        while (clock_.now() < end) {
            tick();
            if (r().checkPlayerExp()) breakthrough();
        }
        checked("cultivation");
    }

    // The newest map on the board: the one the player is working through.
    int currentMap() {
        // Stays 0 when no map lies on the board, which explore() takes as nothing to tap.
        int ecId = 0;
        for (const auto& map : r().sExploreCardList())
            if (map.bpId == RunData::inCardPoolFlag && map.isComplete == 0) ecId = std::max(ecId, map.ecId);
        // With no unfinished map left, the highest finished one on the board is tapped again.
        if (ecId == 0)
            for (const auto& map : r().sExploreCardList())
                if (map.bpId == RunData::inCardPoolFlag) ecId = std::max(ecId, map.ecId);
        return ecId;
    }

    // Taps until energy runs out, no map is on the board or a tap is refused. Taps and battles
    // take no virtual time; only healing moves the clock. Once the session's end has passed the
    // waiting stops, and the remaining energy is spent at whatever health is left.
    void explore(std::int64_t end) {
        while (r().checkEnergy()) {
            const int ecId = currentMap();
            if (ecId == 0) return;
            // A player waits for full health before a fight, while the session lasts.
            while (r().checkHPFullStat() && clock_.now() < end) tick();
            ExploreTap tap = r().exploreCardTap(ecId);
            // A full board gets one clearing and one retry. A second refusal, or one for another
            // reason, ends the exploring and is noted for the day.
            if (tap.outcome == ExploreTap::Outcome::refused && tap.warning == RunData::cardPoolFullText) {
                gear();  // a player makes room and taps again
                sellSurplus();
                tap = r().exploreCardTap(ecId);
            }
            if (tap.outcome == ExploreTap::Outcome::refused) {
                day_.tapRefused = tap.warning;
                return;
            }
            ++day_.taps;
            if (tap.outcome == ExploreTap::Outcome::drop) {
                // A pill enters the board by the shop's drop rule, other goods by the material
                // rule.
                if (tap.dropIsPill) r().cpShopCardDropItem(tap.drop.ccId, tap.drop.num);
                else r().cpExploreCardDropMaterials(tap.drop.ccId, tap.drop.num, true);
                checked("map " + std::to_string(ecId) + " drop");
                continue;
            }
            BattleEngine battle(Combatant::fromPlayer(p()), Combatant::fromMonster(tap.monster));
            // Resolves all remaining strikes at once, so the winner can be read straight after.
            battle.skip(false);
            const bool won = battle.playerWin();
            ++day_.battles;
            if (won) ++day_.battlesWon;
            if (tap.isBoss) {
                // The first fight with a boss creates its tally; later fights, on other days too,
                // add to it.
                BossTally& t = result_.bosses[ecId];
                t.ecId = ecId;
                if (const ExploreCard* row = RunData::getExploreCardById(ecId)) t.mapName = row->name;
                ++t.fights;
                if (won) ++t.wins;
                else lostBoss_ = t.mapName.empty() ? std::to_string(ecId) : t.mapName;
            }
            // The health left after the fight is passed on, so the wounds carry over into the
            // record.
            const BattleSettlement s = r().confirmBattle(ecId, tap.monster, tap.isBoss, won, battle.player().cntHealth, {});
            if (s.bossBeaten) ++day_.mapsFinished;
            checked("battle on map " + std::to_string(ecId));
        }
    }

    void shop() {
        const int sId = r().getShopIdToShow();
        // Shop id 0 means there is no shop to show.
        StorageShop* shown = sId ? r().getSShopById(sId) : nullptr;
        if (!shown) return;
        // A copy, since buying may change the shop's own list during the loop.
        const std::vector<int> items = shown->showItems;
        for (int ccId : items) {
            const ShopPurchase buy = RunData::getShopPurchase(sId, ccId, false);
            // The limit is a quarter of what is held at that moment: with 1000 stones a price of
            // 250 passes, and with 750 left the next may cost 187 at most.
            if (!buy.valid || buy.cost > r().getCurrency() / 4) continue;
            if (buy.onceOnly && r().checkShopItemBought(sId, ccId)) continue;
            // A false result means the purchase went through, so that is what gets counted.
            if (!r().buyShopItem(sId, ccId, false)) ++day_.purchases;
            checked("purchase of " + std::to_string(ccId));
        }
    }

    // Materials the player has no use for are sold: the realm's and the
    // workshops' own materials are kept, the rest becomes stones.
    void sellSurplus() {
        std::vector<int> keep(RunData::jindanMaterialCCId.begin(), RunData::jindanMaterialCCId.end());
        for (const auto& w : r().sManufactoryList())
            if (const ManufactoryItem* row = RunData::getManufactoryByLevel(w.type, w.cntLevel))
                keep.push_back(row->upgradeMaterial);
        // Ids are collected first because selling changes the material list being walked.
        std::vector<int> sell;
        for (const auto& m : r().sMaterialList()) {
            // Materials of this type are what realms() feeds to DaoJi, so they are kept at any
            // level.
            const bool realmExp =
                RunData::getCCTValueByCCId(m.ccId) == static_cast<int>(RunData::commonCardType::extra_level_exp);
            if (!realmExp && std::find(keep.begin(), keep.end(), m.ccId) == keep.end()) sell.push_back(m.ccId);
        }
        for (int ccId : sell) {
            r().sellSMaterial(ccId, false);
            ++day_.sales;
            checked("sale of " + std::to_string(ccId));
        }
    }

    // A plain sum with equal weight for every attribute: 10, 5 and 3 score 18. On a tie gear()
    // keeps the worn piece.
    static int score(const StorageEqpmt& e) {
        int sum = 0;
        for (int v : e.attrValues) sum += v;
        return sum;
    }
    // Equipment: the better piece worn, the other sold; blueprints made when
    // their materials are there, else sold, as are furnaces the bot leaves idle.
    void gear() {
        // Only unworn pieces lying on the board are candidates. Ids are stored rather than
        // pointers, because wearing and selling change the list.
        std::vector<std::pair<int, int>> pieces;
        for (const auto& e : r().sEqpmtList())
            if (e.isWearing == 0 && e.bpId == RunData::inCardPoolFlag) pieces.emplace_back(e.ccId, e.uniqueId);
        for (const auto& [ccId, uid] : pieces) {
            const StorageEqpmt* piece = r().getSEqpmtByIds(ccId, uid);
            // Looked up afresh, as an earlier round may have removed the piece.
            if (!piece) continue;
            const StorageEqpmt* worn = r().wearingSEqpmt(piece->type);
            if (!worn || score(*piece) > score(*worn)) {
                // The old piece's ids are copied before wearEqpmt(), after which the worn pointer
                // may no longer describe it.
                const std::optional<std::pair<int, int>> old =
                    worn ? std::optional(std::pair{worn->ccId, worn->uniqueId}) : std::nullopt;
                r().wearEqpmt(ccId, uid);
                checked("wear " + std::to_string(ccId));
                if (old) r().sellEqpmt(old->first, old->second);
            } else {
                r().sellEqpmt(ccId, uid);
            }
            ++day_.sales;
            checked("equipment sale");
        }
        std::vector<std::pair<int, int>> prints;
        for (const auto& b : r().sBlueprintList()) prints.emplace_back(b.ccId, b.uniqueId);
        for (const auto& [ccId, uid] : prints) {
            // Trying to make the piece is itself the test for materials; a blueprint that cannot
            // be made now is sold in the same pass.
            if (r().completeBlueprint(ccId, uid).done) {
                checked("blueprint made");
                continue;
            }
            r().sellBlueprint(ccId, uid);
            ++day_.sales;
            checked("blueprint sale");
        }
        // Both id lists are filled before the first sale, and one check covers all the furnaces
        // sold.
        std::vector<int> mf, ef;
        for (const auto& f : r().sMFurnaceList()) mf.push_back(f.uniqueId);
        for (const auto& f : r().sEFurnaceList()) ef.push_back(f.uniqueId);
        for (int uid : mf) r().sellFurnace(FurnaceKind::medicine, uid);
        for (int uid : ef) r().sellFurnace(FurnaceKind::eqpmt, uid);
        if (!mf.empty() || !ef.empty()) checked("furnace sale");
    }

    // Offers a whole stack at once and counts what was really used: of 5 pills with 2 still held,
    // 3 are counted.
    void usePills() {
        std::vector<int> ids;
        for (const auto& m : r().sMedicineList()) ids.push_back(m.ccId);
        for (int ccId : ids) {
            const int n = r().getSMedicineNumByCCId(ccId);
            if (n <= 0) continue;
            const UseResult used = r().useSMedicine(ccId, n);
            if (used.result.done) day_.pillsUsed += n - used.held;
            checked("pills " + std::to_string(ccId));
        }
    }

    // Harvests before upgrading. An upgrade needs a table row for the current level, a level below
    // the maximum and four times its cost in hand, so a cost of 500 waits for 2000 stones.
    void workshops() {
        std::vector<int> types;
        for (const auto& w : r().sManufactoryList()) types.push_back(w.type);
        for (int t : types) {
            if (!r().checkManufactoryActive(t)) r().activeManufactory(t);
            r().harvestManufactory(t, {});
            checked("workshop harvest " + std::to_string(t));
            // Fetched after the harvest, so the level and the row belong to the current state.
            const StorageManufactory* w = r().getSManufactoryByType(t);
            const ManufactoryItem* row = w ? RunData::getManufactoryByLevel(t, w->cntLevel) : nullptr;
            // Here the max-level test is true at the top, the opposite sense of
            // checkPlayerMaxLevel().
            if (row && !r().checkManufactoryMaxLevel(t) && row->upgradeCost * 4 <= r().getCurrency()) {
                r().upgradeManufactoryWithCost(t);
                checked("workshop upgrade " + std::to_string(t));
            }
        }
    }

    // A refused attempt is still checked against the invariants but does not count as progress.
    void step(const RealmOutcome& o, const char* name) {
        if (o.done()) ++day_.realmSteps;
        checked(name);
    }

    // Every realm of the stage within its daily limits; draws paid in stones
    // only while they cost at most half of what the player holds.
    void realms() {
        const int lv = p().mainLevel;
        // checkNormalLQTimes() is false while draws remain today. At 900 stones a draw may cost up
        // to 450. The break on a failed draw matters, because nothing else would change the loop's
        // condition.
        if (lv >= 11)
            while (!r().checkNormalLQTimes() && r().getCntLianQiCost() * 2 <= r().getCurrency()) {
                const RealmOutcome o = r().lianqiNormalDraw();
                step(o, "LianQi draw");
                if (!o.done()) break;
            }
        if (lv >= 21) {
            // Gathered first, because feeding uses up the very materials being listed.
            std::vector<int> feed;
            for (const auto& m : r().sMaterialList())
                if (RunData::getCCTValueByCCId(m.ccId) == static_cast<int>(RunData::commonCardType::extra_level_exp))
                    feed.push_back(m.ccId);
            for (int ccId : feed) {
                if (r().feedDaoJi(ccId) > 0) {
                    ++day_.realmSteps;
                    // The bot raises this event itself after feeding; HeadlessBoard answers it and
                    // updates the material's card.
                    EventManager::instance().callUpdateCPMaterialCard(ccId, true);
                }
                checked("DaoJi feed");
            }
        }
        if (lv >= 31)
            for (int idx = 0; idx < 5; ++idx)
                while (r().checkJDAttrMaxLevel(idx) && r().checkJinDanUpgradeMaterial(idx)) {
                    // Success is judged by the level having moved, since the return value of the
                    // upgrade only decides whether the material's card is reported gone. An
                    // unchanged level ends the loop, which could otherwise repeat forever.
                    const int before = r().getJinDanAttrLevelByType(idx);
                    if (r().upgradeJinDanByType(idx))
                        EventManager::instance().callUpdateCPMaterialCard(RunData::jindanMaterialCCId[idx], true);
                    checked("JinDan level");
                    if (r().getJinDanAttrLevelByType(idx) == before) break;
                    ++day_.realmSteps;
                }
        // Paid in energy, not stones. An insight is made only while three times its cost is there,
        // which leaves energy for the maps explored later in the session.
        if (lv >= 51)
            while (!r().checkNormalHSTimes() && r().checkExtraLevelEnergy(RunData::huashenCost * 3)) {
                const RealmOutcome o = r().huashenNormalInsight();
                step(o, "HuaShen insight");
                if (!o.done()) break;
            }
        // No daily limit is asked for here, so 20 draws a session is the bound when stones are
        // plentiful. The next realm does the same.
        if (lv >= 61)
            for (int i = 0; i < 20 && r().getLXNormalCost() * 2 <= r().getCurrency(); ++i) {
                const RealmOutcome o = r().lianxuNormalDraw();
                step(o, "LianXu draw");
                if (!o.done()) break;
            }
        if (lv >= 71)
            for (int i = 0; i < 20 && r().getHTNormalCost() * 2 <= r().getCurrency(); ++i) {
                const RealmOutcome o = r().hetiNormalDraw();
                step(o, "HeTi draw");
                if (!o.done()) break;
            }
    }

    // The videos a player who watches them all gets: every shop offer and
    // every realm's video, each paid in one step.
    void video(bool paid, const char* name) {
        clock_.advance(30);
        if (!paid) return;
        r().updateADCountTimes();
        ++day_.videos;
        checked(name);
    }
    void watchVideos() {
        const int stage = r().getIdxByMainLevel();
        // checkADOffer() is false while an offer can still be watched. An unpaid reward has to
        // leave the loop, or the same offer would be tried without end.
        for (int idx = 0; idx < RunData::adOfferCount; ++idx)
            while (!r().checkADOffer(idx, stage)) {
                if (!r().adShopReward(idx, stage)) break;
                ++day_.videos;
                clock_.advance(30);
                checked("video offer " + std::to_string(idx));
            }
        const int lv = p().mainLevel;
        // Eight passes over the realms, so one realm gives at most eight videos a session. An
        // empty refusal text means the video is allowed.
        for (int i = 0; i < 8; ++i) {
            if (lv >= 11 && r().lianqiADRefusal().empty()) video(r().lianqiADReward().done(), "LianQi video");
            if (lv >= 21 && r().daojiADRefusal().empty()) video(r().daojiADReward().done(), "DaoJi video");
            if (lv >= 31 && r().jindanADRefusal().empty()) video(r().jindanADReward().done(), "JinDan video");
            if (lv >= 51 && r().huashenADRefusal().empty()) video(r().huashenADReward().done(), "HuaShen video");
            if (lv >= 61 && r().lianxuADRefusal().empty()) video(r().lianxuADReward().done(), "LianXu video");
            if (lv >= 71 && r().hetiADRefusal().empty()) video(r().hetiADReward().done(), "HeTi video");
        }
    }

    // Reads the state the last session left, so it has to run before the singletons are reset
    // again. A stuck day gets one reason: a lost boss first, then the top level, else the missing
    // experience.
    void closeDay() {
        day_.level = p().mainLevel;
        day_.exp = p().cntExp;
        day_.stones = p().mainCurrency;
        day_.energy = p().cntEnergy;
        for (const auto& m : r().sMaterialList()) day_.materialsHeld += m.cpQuantity;
        if (day_.stuck()) {
            if (!lostBoss_.empty()) day_.blocked = "Boss of " + lostBoss_ + " not beaten";
            else if (!r().checkPlayerMaxLevel()) day_.blocked = "top level";
            else {
                std::ostringstream t;
                t << "experience: " << static_cast<long long>(p().cntExp) << " of " << p().upgradeExp;
                day_.blocked = t.str();
            }
        }
        // Cleared on days that were not stuck too, so a defeat cannot explain a later day.
        lostBoss_.clear();
        result_.days.push_back(day_);
    }
};

std::string fixed2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// The first reset drops any state a caller's game left behind, before the Bot installs its
// services. The result is returned by value and outlives the Bot.
BalanceResult runBalance(const BalanceOptions& options) {
    resetSingletons();
    Bot bot(options);
    return bot.run();
}

// Reads the result alone and touches no game state, so it also works for a run that stopped early;
// the failure is then printed above the tables.
std::string balanceReportMarkdown(const BalanceResult& res, const std::vector<std::string>& charts) {
    std::ostringstream md;
    const BalanceOptions& o = res.options;
    md << "# Balance run: " << o.days << " days, seed " << o.seed << (o.videos ? ", every video watched" : ", no videos")
       << "\n\n";
    md << "A steady player played the game's own rules: " << o.sessionsPerDay << " sessions a day of "
       << o.sessionSeconds / 60 << " minutes, every action checked against the record's invariants (" << res.steps
       << " checks).\n\n";
    if (!res.failure.empty()) md << "**The run stopped:** " << res.failure << "\n\n";
    for (const auto& c : charts) md << "![" << c << "](" << c << ")\n\n";

    md << "## Pace: the day each band opens\n\n| band | level | design day | played day | played / design |\n"
          "|---|---:|---:|---:|---:|\n";
    // Above 100 % means slower than the design: a band planned for day 1.6 and opened on day 2
    // shows 125 %.
    for (const PaceMark& m : kDesignPace) {
        md << "| " << m.name << " | " << m.level << " | " << fixed2(m.designDay) << " | ";
        auto it = res.levelDay.find(m.level);
        if (it == res.levelDay.end()) md << "not reached | — |\n";
        else md << fixed2(it->second) << " | " << static_cast<int>(std::lround(100 * it->second / m.designDay)) << " % |\n";
    }

    int stuck = 0;
    for (const auto& d : res.days) stuck += d.stuck() ? 1 : 0;
    md << "\n## Stuck days: " << stuck << "\n\n";
    if (stuck) {
        md << "A day without a level, a finished map or a realm step.\n\n| day | level | what blocked |\n|---:|---:|---|\n";
        for (const auto& d : res.days)
            if (d.stuck()) md << "| " << d.day << " | " << d.level << " | " << d.blocked << " |\n";
    }

    md << "\n## Bosses met\n\n| map | fights | wins | win rate |\n|---|---:|---:|---:|\n";
    // The rate is whole-number division, so 2 wins in 3 fights show as 66 %. A tally without
    // fights prints 0 instead of dividing by zero.
    for (const auto& [id, b] : res.bosses)
        md << "| " << id << " " << b.mapName << " | " << b.fights << " | " << b.wins << " | "
           << (b.fights ? 100 * b.wins / b.fights : 0) << " % |\n";

    md << "\n## Record invariants\n\n";
    if (res.invariantBreaks.empty()) md << "No break in " << res.steps << " checks.\n";
    for (const auto& b : res.invariantBreaks) md << "- " << b << "\n";

    md << "\n## Day by day\n\n| day | level | stones | stones + | stones − | energy + | energy − | taps | battles won | maps | "
          "realm steps | pills | sales | buys | materials | videos | taps ended by |\n|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    // The values must keep the order of the 17 headings above; a new column has to be added to the
    // heading, the alignment row and this row.
    for (const auto& d : res.days)
        md << "| " << d.day << " | " << d.level << " | " << d.stones << " | " << d.stonesGained << " | " << d.stonesSpent
           << " | " << d.energyGained << " | " << d.energySpent << " | " << d.taps << " | " << d.battlesWon << "/"
           << d.battles << " | " << d.mapsFinished << " | " << d.realmSteps << " | " << d.pillsUsed << " | "
           << d.sales << " | " << d.purchases << " | " << d.materialsHeld << " | " << d.videos << " | " << d.tapRefused << " |\n";
    return md.str();
}

}  // namespace lingka
