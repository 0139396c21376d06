#include "balance/BalanceBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/explore/BattleEngine.h"
#include "core/board/CardEntry.h"
#include "core/GameStartup.h"
#include "core/data/IdPools.h"
#include "core/data/GameFiles.h"
#include "core/data/RecordInvariants.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

// 炼气 comes after about 6 hours of cultivation, between the steady player's
// first two visits: it sees the band on the second one, half a day in.
const std::array<PaceMark, 9> kDesignPace{{
    {11, "炼气", 0.5},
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
constexpr int kMaxBreaksKept = 20;
constexpr std::int64_t kTendEvery = 120;  // seconds of play between looks at the furnaces

bool boardFull(const std::string& warning) { return warning.rfind(RunData::cardPoolFullText, 0) == 0; }

constexpr int typeOf(RunData::commonCardType t) { return static_cast<int>(t); }
// The 1-based card type a board entry carries.
constexpr int entryTypeOf(RunData::commonCardType t) { return typeOf(t) - typeOf(RunData::commonCardType::explore) + 1; }

void resetSingletons() {
    RunData::resetInstance();
    GameFiles::resetInstance();
    IdPools::resetInstance();
    EventManager::resetInstance();
}

class Bot {
public:
    explicit Bot(const BalanceOptions& o)
        : clock_(RunData::releaseTime + 3 * kDay, 8 * 3600),
          random_(o.seed),
          texts_(o.dataDir),
          scope_(Services{&clock_, &random_, &log_, &texts_, o.saveFolder}) {
        result_.options = o;
        start_ = clock_.now();
    }
    ~Bot() { resetSingletons(); }

    BalanceResult run() {
        const BalanceOptions& o = result_.options;
        const std::int64_t gap = kDay / std::max(o.sessionsPerDay, 1);
        for (int d = 0; d < o.days; ++d) {
            day_ = {};
            day_.day = d + 1;
            for (int s = 0; s < o.sessionsPerDay; ++s) {
                where_ = "day " + std::to_string(d + 1) + " session " + std::to_string(s + 1);
                const std::int64_t sessionStart = clock_.now();
                if (!session()) return result_;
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
    ScopedServices scope_;
    BalanceResult result_;
    BalanceDay day_;
    std::string where_;
    std::string lostBoss_;  // the map whose boss beat the player today
    std::int64_t start_ = 0;
    std::int64_t nextTend_ = 0;
    int lastStones_ = 0, lastEnergy_ = 0;

    RunData& r() { return RunData::instance(); }
    PlayerRecord& p() { return RunData::instance().playerData; }
    double nowDay() const { return static_cast<double>(clock_.now() - start_) / kDay; }

    // After every action that did something: the record's invariants, and
    // the stone and energy flows. A refusal changes nothing, so it is not a step.
    void checked(const std::string& step, bool acted = true) {
        if (!acted) return;
        ++result_.steps;
        track();
        // The save round trip where a save is written and when the game starts.
        const bool save = step == "start" || step == "autosave" || step == "background";
        const auto breaks = checkRecordInvariants(p(), save ? SaveRoundTrip::check : SaveRoundTrip::skip);
        if (breaks.empty() || result_.invariantBreaks.size() >= kMaxBreaksKept) return;
        std::string text = where_ + ", " + step + ":";
        for (const auto& b : breaks) text += " " + b + ";";
        result_.invariantBreaks.push_back(text);
    }
    void track() {
        const int stones = p().mainCurrency, energy = p().currentEnergy;
        if (stones > lastStones_) day_.stonesGained += stones - lastStones_;
        else day_.stonesSpent += lastStones_ - stones;
        if (energy > lastEnergy_) day_.energyGained += energy - lastEnergy_;
        else day_.energySpent += lastEnergy_ - energy;
        lastStones_ = stones;
        lastEnergy_ = energy;
    }

    bool session() {
        resetSingletons();  // a new process
        if (!runLoadSequence().ready()) {
            result_.failure = where_ + ": the game could not start (clock or tables)";
            return false;
        }
        enterMainGame();
        checked("start");
        if (r().refreshIfNewDay()) checked("daily refresh");
        r().setAutoCultivating(true);
        signIn();
        if (result_.options.videos) watchVideos();
        breakthrough();
        realms();
        tend();
        workshops();
        const std::int64_t end = clock_.now() + result_.options.sessionSeconds;
        explore(end);
        shop(true);
        cultivateUntil(end);
        tend();
        breakthrough();
        autosaveGame();
        checked("autosave");
        saveAtPauseOrExit();
        checked("background");
        return true;
    }

    void breakthrough() {
        while (r().hasExpForNextLevel() && r().isBelowMaxLevel() && r().playerUpgrade()) {
            r().updateOpenShops();
            ++day_.levelsGained;
            result_.levelDay.emplace(p().mainLevel, nowDay());
            checked("breakthrough to " + std::to_string(p().mainLevel));
        }
    }

    // One cultivation tick as the running routine makes it, health coming back too.
    void tick() {
        const auto cd = static_cast<std::int64_t>(std::max(1.0f, std::ceil(p().expInterval)));
        clock_.advance(cd);
        r().tickCultivation();
        if (r().hasExpForNextLevel()) breakthrough();  // the player breaks through as soon as it can
        if (r().anyFurnaceProducing()) r().advanceFurnaces(static_cast<double>(cd));
        learnBooksOnline();
        if (clock_.now() >= nextTend_) {
            nextTend_ = clock_.now() + kTendEvery;
            tend();
        }
    }

    // The learning routine of every slot: every level due (one each
    // learnCD), the book finished at its top level and its slot freed.
    void learnBooksOnline() {
        bool freed = false;
        for (int slot = 0; slot < RunData::bookTotalNum; ++slot) {
            const BookSlotTick book = r().tickBookSlot(slot, clock_.now());
            if (book.finished || book.stopped) {
                EventManager::instance().callCompleteLearnBook(slot);
                freed = true;
            }
            if (book.levels > 0) checked("book level");
        }
        if (freed) learnBooks();
    }
    void cultivateUntil(std::int64_t end) {
        while (clock_.now() < end) {
            tick();
        }
        checked("cultivation");
    }

    // The newest map on the board: the one the player is working through.
    int currentMap() {
        int ecId = 0;
        for (const auto& map : r().mapRecords())
            if (map.location == RunData::onBoardLocation && map.isComplete == 0) ecId = std::max(ecId, map.ecId);
        if (ecId == 0)
            for (const auto& map : r().mapRecords())
                if (map.location == RunData::onBoardLocation) ecId = std::max(ecId, map.ecId);
        return ecId;
    }

    void explore(std::int64_t end) {
        while (r().hasEnergy()) {
            const int ecId = currentMap();
            if (ecId == 0) return;
            // A player comes to a fight at full health: healing pills first, else
            // it waits while the session lasts. Once the session is over it taps
            // out its energy (drops still come, a lost fight only costs the tap),
            // but never meets a boss hurt: a lost boss fight starts the map again.
            if (r().isHealthBelowFull()) heal();
            while (r().isHealthBelowFull() && clock_.now() < end) tick();
            const MapRecord* map = r().findMap(ecId);
            if (r().isHealthBelowFull() && map && map->isComplete == 1 && map->finishBoss != 1) {
                day_.tapRefused = "首领留待下次";
                return;
            }
            ExploreTap tap = r().tapMap(ecId);
            if (!tap.done && boardFull(*tap.refusal())) {
                tend();  // a player makes room and taps again
                sellSurplus(true);
                tap = r().tapMap(ecId);
            }
            if (!tap.done) {
                day_.tapRefused = *tap.refusal();
                return;
            }
            ++day_.taps;
            if (tap.kind == ExploreTap::Kind::drop) {
                checked("map " + std::to_string(ecId) + " drop");
                continue;
            }
            BattleEngine battle(Combatant::fromPlayer(p()), Combatant::fromMonster(tap.monster));
            battle.skip(false);
            const bool won = battle.playerWin();
            ++day_.battles;
            if (won) ++day_.battlesWon;
            if (tap.isBoss) {
                BossTally& t = result_.bosses[ecId];
                t.ecId = ecId;
                if (const ExploreCard* row = RunData::mapRow(ecId)) t.mapName = row->name;
                ++t.fights;
                if (won) ++t.wins;
                else lostBoss_ = t.mapName.empty() ? std::to_string(ecId) : t.mapName;
            }
            const BattleSettlement s = r().confirmBattle(ecId, tap.monster, tap.isBoss, won, battle.player().currentHealth);
            if (s.bossBeaten) ++day_.mapsFinished;
            checked("battle on map " + std::to_string(ecId));
        }
    }

    // What a good is worth to the player now: books, workshops and a blueprint
    // for a better furnace are bought as soon as they can be paid; the rest
    // (once a session, on the newest floor) while it costs at most a quarter
    // of the stones held.
    bool wanted(int ccId, int cost, bool rest) {
        const int type = RunData::cardTypeValue(ccId);
        if (type == typeOf(RunData::commonCardType::book) || type == typeOf(RunData::commonCardType::manufactory))
            return cost <= r().stonesHeld();
        if (type == typeOf(RunData::commonCardType::blueprint)) {
            const BlueprintRecipe* row = RunData::getBlueprintRecipe(RunData::cardSubIdOf(ccId));
            if (!row || cost > r().stonesHeld()) return false;
            const auto standing = bestFurnace(kindOfFurnaceCard(row->product));
            if (standing && row->product <= standing->first) return false;
            for (const auto& b : r().blueprintRecords())
                if (b.ccId >= ccId && kindOfBlueprint(b.ccId) == kindOfBlueprint(ccId)) return false;
            return true;
        }
        return rest && cost <= r().stonesHeld() / 4;
    }
    static std::optional<FurnaceKind> kindOfBlueprint(int ccId) {
        const BlueprintRecipe* row = RunData::getBlueprintRecipe(RunData::cardSubIdOf(ccId));
        if (!row) return std::nullopt;
        return kindOfFurnaceCard(row->product);
    }

    // The market from its highest open floor down, as the player pages it.
    void shop(bool rest) {
        const int top = r().shopToShow();
        int sId = top;
        while (sId > 0) {
            const ShopRecord* shown = r().findShop(sId);
            const std::vector<int> items = shown ? shown->showItems : std::vector<int>{};
            for (int ccId : items) {
                const ShopPurchase buy = RunData::getShopPurchase(sId, ccId, false);
                if (!buy.valid || !wanted(ccId, buy.cost, rest && sId == top)) continue;
                if (buy.onceOnly && r().isOnceOnlyBought(sId, ccId)) continue;
                const bool bought = r().buyShopItem(sId, ccId, false).done;
                if (bought) ++day_.purchases;
                checked("purchase of " + std::to_string(ccId), bought);
            }
            const ShopStep prev = r().getPrevShop(sId);
            if (!prev.done || prev.shopId >= sId) break;
            sId = prev.shopId;
        }
    }

    // The sign-in calendar of the 天道商店 (no video needed): every day due
    // taken; the gift card opened and put away.
    void signIn() {
        const std::string menu = CardEntry::menu(static_cast<int>(RunData::menuType::videoShop)).text;
        const auto& cards = r().boardEntries();
        if (std::find(cards.begin(), cards.end(), menu) == cards.end()) return;
        const int days = static_cast<int>(RunData::getSignRewards().size());
        for (int d = 1; d <= days; ++d) checked("sign-in day " + std::to_string(d), r().claimSignInReward(d).done);
        for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
            if (CardEntry::parse(cards[static_cast<std::size_t>(k)]).cardType() !=
                entryTypeOf(RunData::commonCardType::gift_card))
                continue;
            if (r().isGiftCardUnclaimed()) checked("gift card", r().claimGiftCard().done);
            if (!r().isGiftCardUnclaimed()) {
                r().removeGiftCard(k);
                checked("gift card put away");
            }
        }
    }

    // What the player looks after between taps: blueprints made, the newest
    // furnaces fed and emptied, pills used, gear worn, books learned, finished
    // maps put away; what has no use is sold.
    void tend() {
        signIn();
        shop(false);
        blueprints();
        furnaces();
        usePills();
        gear();
        learnBooks();
        putAwayMaps();
        sellSurplus(false);
    }

    static FurnaceKind kindOfFurnaceCard(int ccId) {
        return RunData::cardTypeValue(ccId) == typeOf(RunData::commonCardType::medicine_furnace) ? FurnaceKind::medicine
                                                                                                      : FurnaceKind::equipment;
    }
    // The newest furnace of a kind on the board (its catalogue id and unique id), if any.
    std::optional<std::pair<int, int>> bestFurnace(FurnaceKind kind) {
        std::optional<std::pair<int, int>> best;
        auto pick = [&best](int ccId, int uid) {
            if (!best || ccId > best->first) best = std::pair{ccId, uid};
        };
        if (kind == FurnaceKind::medicine)
            for (const auto& f : r().medicineFurnaceRecords()) pick(f.ccId, f.uniqueId);
        else
            for (const auto& f : r().equipmentFurnaceRecords()) pick(f.ccId, f.uniqueId);
        return best;
    }

    // Materials the blueprints the player keeps still want.
    std::vector<int> blueprintNeeds() {
        std::vector<int> needs;
        for (const auto& b : r().blueprintRecords())
            if (const BlueprintRecipe* row = RunData::getBlueprintRecipe(RunData::cardSubIdOf(b.ccId)))
                for (const auto& [id, n] : RunData::getBlueprintMaterials(*row)) needs.push_back(id);
        return needs;
    }

    // Blueprints made when their materials are there; only the newest one of
    // a kind that beats the furnace already standing is kept waiting.
    void blueprints() {
        std::vector<std::pair<int, int>> prints;
        for (const auto& b : r().blueprintRecords()) prints.emplace_back(b.ccId, b.uniqueId);
        std::sort(prints.rbegin(), prints.rend());  // newest first
        std::vector<FurnaceKind> waiting;
        for (const auto& [ccId, uid] : prints) {
            const BlueprintRecipe* row = RunData::getBlueprintRecipe(RunData::cardSubIdOf(ccId));
            if (!row) continue;
            const FurnaceKind kind = kindOfFurnaceCard(row->product);
            const auto standing = bestFurnace(kind);
            const bool better = !standing || row->product > standing->first;
            const bool first = std::find(waiting.begin(), waiting.end(), kind) == waiting.end();
            if (better && first) {
                if (r().completeBlueprint(ccId, uid).done) {
                    checked("blueprint made");
                    continue;
                }
                waiting.push_back(kind);
                continue;
            }
            r().sellBlueprint(ccId, uid);
            ++day_.sales;
            checked("blueprint sale");
        }
    }

    // Products taken out while the board has room, up to five at a time.
    void emptyFurnace(FurnaceKind kind, int uid) {
        for (int i = 0; i < 20; ++i) {
            const auto view = r().getFurnaceView(kind, uid);
            if (!view || view->productNum <= 0 || r().emptySlotCount() <= 0) return;
            std::vector<int> made;
            if (!r().takeFurnaceProducts(kind, uid, made).done) return;
            day_.crafted += static_cast<int>(made.size());
            checked("furnace products");
            if (kind == FurnaceKind::medicine) usePills();
            else gear();
        }
    }

    // The newest furnace of each kind works; older ones are emptied and sold.
    // Every herb (ore) on the board that no kept blueprint wants is fed in.
    void furnaces() {
        const std::vector<int> needs = blueprintNeeds();
        for (FurnaceKind kind : {FurnaceKind::medicine, FurnaceKind::equipment}) {
            const auto best = bestFurnace(kind);
            if (!best) continue;
            std::vector<int> older;
            if (kind == FurnaceKind::medicine) {
                for (const auto& f : r().medicineFurnaceRecords())
                    if (f.uniqueId != best->second) older.push_back(f.uniqueId);
            } else {
                for (const auto& f : r().equipmentFurnaceRecords())
                    if (f.uniqueId != best->second) older.push_back(f.uniqueId);
            }
            for (int uid : older) {
                emptyFurnace(kind, uid);
                if (r().sellFurnace(kind, uid).done) ++day_.sales;
                checked("furnace sale");
            }
            emptyFurnace(kind, best->second);
            const int type = typeOf(kind == FurnaceKind::medicine ? RunData::commonCardType::medicine_furnace_material
                                                                  : RunData::commonCardType::equipment_furnace_material);
            std::vector<int> feed;
            for (const auto& m : r().materialRecords())
                if (m.location == RunData::onBoardLocation && RunData::cardTypeValue(m.ccId) == type &&
                    std::find(needs.begin(), needs.end(), m.ccId) == needs.end())
                    feed.push_back(m.ccId);
            for (int ccId : feed) {
                const GoodsResult fed = r().feedFurnace(kind, best->second, ccId);
                checked("furnace fed", fed.done);
                if (!fed.done) break;
            }
            r().startFurnaceIfReady(kind, best->second);  // as the furnace's card does when it is shown
        }
    }

    // Materials the player has no use for are sold: the realm's and the
    // workshops' own materials, what a kept blueprint wants and what a
    // furnace takes are kept, the rest becomes stones. On a full board
    // (hard) the furnace materials left over go as well.
    void sellSurplus(bool hard) {
        std::vector<int> keep(RunData::jindanMaterialIds.begin(), RunData::jindanMaterialIds.end());
        for (const auto& w : r().manufactoryRecords())
            if (const ManufactoryItem* row = RunData::manufactoryRow(w.type, w.level))
                keep.push_back(row->upgradeMaterial);
        for (int id : blueprintNeeds()) keep.push_back(id);
        const bool alchemy = bestFurnace(FurnaceKind::medicine).has_value();
        const bool forge = bestFurnace(FurnaceKind::equipment).has_value();
        std::vector<int> sell;
        for (const auto& m : r().materialRecords()) {
            const int type = RunData::cardTypeValue(m.ccId);
            if (type == typeOf(RunData::commonCardType::extra_level_exp) ||
                type == typeOf(RunData::commonCardType::book))
                continue;
            if (!hard && ((alchemy && type == typeOf(RunData::commonCardType::medicine_furnace_material)) ||
                          (forge && type == typeOf(RunData::commonCardType::equipment_furnace_material))))
                continue;
            if (std::find(keep.begin(), keep.end(), m.ccId) == keep.end()) sell.push_back(m.ccId);
        }
        for (int ccId : sell) {
            const bool sold = r().sellMaterial(ccId, false).done;
            if (sold) ++day_.sales;
            checked("sale of " + std::to_string(ccId), sold);
        }
    }

    static int score(const EquipmentRecord& e) {
        int sum = 0;
        for (int v : e.attrValues) sum += v;
        return sum;
    }
    // Equipment: the better piece worn, the other sold.
    void gear() {
        std::vector<std::pair<int, int>> pieces;
        for (const auto& e : r().equipmentRecords())
            if (e.isWearing == 0 && e.location == RunData::onBoardLocation) pieces.emplace_back(e.ccId, e.uniqueId);
        for (const auto& [ccId, uid] : pieces) {
            const EquipmentRecord* piece = r().findEquipment(ccId, uid);
            if (!piece) continue;
            const EquipmentRecord* worn = r().wornEquipment(piece->type);
            if (!worn || score(*piece) > score(*worn)) {
                const std::optional<std::pair<int, int>> old =
                    worn ? std::optional(std::pair{worn->ccId, worn->uniqueId}) : std::nullopt;
                r().wearEquipment(ccId, uid);
                checked("wear " + std::to_string(ccId));
                if (old) r().sellEquipment(old->first, old->second);
            } else {
                r().sellEquipment(ccId, uid);
            }
            ++day_.sales;
            checked("equipment sale");
        }
    }

    // Book cards on the board go into the free open slots, the newest first
    // (a book of a later stage gives more); a copy being learned waits.
    void learnBooks() {
        while (r().firstFreeBookSlot() >= 0) {
            int bestSlot = -1, bestCcId = 0;
            const auto& cards = r().boardEntries();
            for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
                const CardEntry e = CardEntry::parse(cards[static_cast<std::size_t>(k)]);
                if (e.cardType() != entryTypeOf(RunData::commonCardType::book)) continue;
                if (r().isBookBeingLearned(e.ccId) || e.ccId <= bestCcId) continue;
                bestSlot = k;
                bestCcId = e.ccId;
            }
            if (bestSlot < 0) return;
            const Outcome learned = r().learnBookFromCard(bestCcId, bestSlot);
            checked("book learned");
            if (!learned.done) return;
            ++day_.booksLearned;
        }
    }

    // Finished maps go into the map collection (坤舆万图集) once it stands on the board.
    void putAwayMaps() {
        const std::string collection = CardEntry::menu(static_cast<int>(RunData::menuType::maps)).text;
        const auto& cards = r().boardEntries();
        const auto menu = std::find(cards.begin(), cards.end(), collection);
        if (menu == cards.end()) return;
        const int to = static_cast<int>(menu - cards.begin());
        const int current = currentMap();
        for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
            const CardEntry e = CardEntry::parse(cards[static_cast<std::size_t>(k)]);
            if (e.cardType() != entryTypeOf(RunData::commonCardType::explore) || e.lastField == current) continue;
            const MapRecord* map = r().findMap(e.lastField);
            if (!map || map->isComplete == 0) continue;
            if (r().board().resolveDrop(k, to) != DropAction::putAwayMap) continue;
            if (r().board().putAway(k).done) checked("map put away");
        }
    }

    // A pill that only heals: kept for the fights.
    static bool healingOnly(int ccId) {
        const MedicineItem* item = RunData::getMedicineItemById(ccId);
        return item && RunData::splitTypeList(item->attrEffect) == std::vector<int>{2};
    }
    // Healing pills, the weakest first, as many as the missing health takes.
    void heal() {
        std::vector<int> ids;
        for (const auto& m : r().medicineRecords())
            if (healingOnly(m.ccId) && m.quantity > 0) ids.push_back(m.ccId);
        std::sort(ids.begin(), ids.end());
        for (int ccId : ids) {
            const int cure = RunData::getMedicineItemById(ccId)->cureValue;
            const std::int64_t missing = static_cast<std::int64_t>(p().finalHealth) - p().currentHealth;
            if (missing <= 0 || cure <= 0) return;
            const int held = r().medicineCount(ccId);
            const int n = static_cast<int>(std::min<std::int64_t>(held, (missing + cure - 1) / cure));
            if (n <= 0) continue;
            const UseResult used = r().useMedicine(ccId, n);
            if (used.done) day_.pillsUsed += held - used.held;
            checked("healing pills " + std::to_string(ccId), used.done);
        }
    }

    // Pills used as they come, but not the ones YuanYing's next level is paid
    // in, nor the healing ones; a limited pill past its limit is sold instead
    // of wasted.
    void usePills() {
        int reserved = 0;
        if (p().mainLevel >= 41)
            if (const ExtraLevelYuanYing* next = r().yuanyingNextRow()) reserved = next->upgradeMaterial;
        std::vector<int> ids;
        for (const auto& m : r().medicineRecords()) ids.push_back(m.ccId);
        for (int ccId : ids) {
            int n = r().medicineCount(ccId);
            if (n <= 0 || ccId == reserved || healingOnly(ccId)) continue;
            if (r().hasUseLimit(ccId)) {
                const int left = r().usesLeft(ccId);
                if (left < n) {
                    if (r().sellFromMedicinePopup(ccId, n - left).done) ++day_.sales;
                    checked("pill sale");
                    n = left;
                }
                if (n <= 0) continue;
            }
            const UseResult used = r().useMedicine(ccId, n);
            if (used.done) day_.pillsUsed += n - used.held;
            checked("pills " + std::to_string(ccId), used.done);
        }
    }

    void workshops() {
        std::vector<int> types;
        for (const auto& w : r().manufactoryRecords()) types.push_back(w.type);
        for (int t : types) {
            if (!r().isManufactoryActive(t)) r().activateManufactory(t);
            checked("workshop harvest " + std::to_string(t), r().harvestManufactory(t).done);
            const ManufactoryRecord* w = r().findManufactory(t);
            const ManufactoryItem* row = w ? RunData::manufactoryRow(t, w->level) : nullptr;
            if (row && !r().isManufactoryAtMaxLevel(t) && row->upgradeCost * 4 <= r().stonesHeld()) {
                checked("workshop upgrade " + std::to_string(t), r().upgradeManufactoryWithCost(t).done);
            }
        }
    }

    void step(const RealmOutcome& o, const char* name) {
        if (o.done) ++day_.realmSteps;
        checked(name);
    }

    // Every realm of the stage within its daily limits; draws paid in stones
    // only while they cost at most half of what the player holds.
    void realms() {
        const int lv = p().mainLevel;
        if (lv >= 11)
            while (!r().lianqiDrawsUsedUp() && r().lianqiDrawPrice() * 2 <= r().stonesHeld()) {
                const RealmOutcome o = r().lianqiNormalDraw();
                step(o, "LianQi draw");
                if (!o.done) break;
            }
        if (lv >= 21) {
            std::vector<int> feed;
            for (const auto& m : r().materialRecords())
                if (RunData::cardTypeValue(m.ccId) == static_cast<int>(RunData::commonCardType::extra_level_exp))
                    feed.push_back(m.ccId);
            for (int ccId : feed) {
                if (r().feedDaoJi(ccId) > 0) ++day_.realmSteps;
                checked("DaoJi feed");
            }
        }
        if (lv >= 31)
            for (int idx = 0; idx < 5; ++idx)
                while (r().isJinDanAttrBelowMax(idx) && r().canUpgradeJinDanAttr(idx)) {
                    const int before = r().jindanAttrLevel(idx);
                    r().upgradeJinDanAttr(idx);
                    checked("JinDan level");
                    if (r().jindanAttrLevel(idx) == before) break;
                    ++day_.realmSteps;
                }
        if (lv >= 41) {
            while (r().canPayYuanYingUpgrade()) {
                const RealmOutcome o = r().upgradeYuanYing();
                step(o, "YuanYing level");
                if (!o.done) break;
            }
            // Treasure rolls while energy is left for the maps' taps.
            while (r().yuanyingRollRefusal(false).done && p().currentEnergy >= 3 * RunData::yuanyingCost) {
                const YuanYingRoll roll = r().yuanyingNormalRoll();
                if (roll.done) ++day_.realmSteps;
                checked("YuanYing roll");
                if (!roll.done) break;
            }
        }
        if (lv >= 51)
            while (!r().huashenInsightsUsedUp() && r().hasEnergyFor(RunData::huashenCost * 3)) {
                const RealmOutcome o = r().huashenNormalInsight();
                step(o, "HuaShen insight");
                if (!o.done) break;
            }
        if (lv >= 61)
            for (int i = 0; i < 20 && r().lianxuDrawCost() * 2 <= r().stonesHeld(); ++i) {
                const RealmOutcome o = r().lianxuNormalDraw();
                step(o, "LianXu draw");
                if (!o.done) break;
            }
        if (lv >= 71)
            for (int i = 0; i < 20 && r().hetiDrawCost() * 2 <= r().stonesHeld(); ++i) {
                const RealmOutcome o = r().hetiNormalDraw();
                step(o, "HeTi draw");
                if (!o.done) break;
            }
    }

    // The videos a player who watches them all gets: every shop offer and
    // every realm's video, each paid (and counted) in one step by its rule.
    void video(bool paid, const char* name) {
        clock_.advance(30);
        if (!paid) return;
        ++day_.videos;
        checked(name);
    }
    void watchVideos() {
        const int stage = r().nextRealmTipIdx();
        for (int idx = 0; idx < RunData::videoOfferCount; ++idx)
            while (r().videoOfferRefusal(idx, stage).done) {
                if (!r().grantOfferVideo(idx, stage)) break;
                ++day_.videos;
                clock_.advance(30);
                checked("video offer " + std::to_string(idx));
            }
        const int lv = p().mainLevel;
        for (int i = 0; i < 8; ++i) {
            if (lv >= 11 && r().lianqiVideoRefusal().done) video(r().lianqiVideoReward().done, "LianQi video");
            if (lv >= 21 && r().daojiVideoRefusal().done) video(r().daojiVideoReward().done, "DaoJi video");
            if (lv >= 31 && r().jindanVideoRefusal().done) video(r().jindanVideoReward().done, "JinDan video");
            if (lv >= 41 && r().yuanyingRollRefusal(true).done)
                video(r().yuanyingVideoRoll().done, "YuanYing video");
            if (lv >= 51 && r().huashenVideoRefusal().done) video(r().huashenVideoReward().done, "HuaShen video");
            if (lv >= 61 && r().lianxuVideoRefusal().done) video(r().lianxuVideoReward().done, "LianXu video");
            if (lv >= 71 && r().hetiVideoRefusal().done) video(r().hetiVideoReward().done, "HeTi video");
        }
    }

    void closeDay() {
        day_.level = p().mainLevel;
        day_.exp = p().currentExp;
        day_.stones = p().mainCurrency;
        day_.energy = p().currentEnergy;
        for (const auto& m : r().materialRecords()) day_.materialsHeld += m.quantity;
        day_.boardEmpty = r().emptySlotCount();
        if (day_.stuck()) {
            if (!lostBoss_.empty()) day_.blocked = "Boss of " + lostBoss_ + " not beaten";
            else if (!r().isBelowMaxLevel()) day_.blocked = "top level";
            else {
                std::ostringstream t;
                t << "experience: " << static_cast<long long>(p().currentExp) << " of " << p().upgradeExp;
                day_.blocked = t.str();
            }
        }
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

BalanceResult runBalance(const BalanceOptions& options) {
    resetSingletons();
    Bot bot(options);
    return bot.run();
}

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
    for (const auto& [id, b] : res.bosses)
        md << "| " << id << " " << b.mapName << " | " << b.fights << " | " << b.wins << " | "
           << (b.fights ? 100 * b.wins / b.fights : 0) << " % |\n";

    md << "\n## Record invariants\n\n";
    if (res.invariantBreaks.empty()) md << "No break in " << res.steps << " checks.\n";
    for (const auto& b : res.invariantBreaks) md << "- " << b << "\n";

    md << "\n## Day by day\n\n| day | level | stones | stones + | stones − | energy + | energy − | taps | battles won | maps | "
          "realm steps | crafted | pills | books | sales | buys | materials | board free | videos | taps ended by |\n"
          "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const auto& d : res.days)
        md << "| " << d.day << " | " << d.level << " | " << d.stones << " | " << d.stonesGained << " | " << d.stonesSpent
           << " | " << d.energyGained << " | " << d.energySpent << " | " << d.taps << " | " << d.battlesWon << "/"
           << d.battles << " | " << d.mapsFinished << " | " << d.realmSteps << " | " << d.crafted << " | " << d.pillsUsed << " | "
           << d.booksLearned << " | " << d.sales << " | " << d.purchases << " | " << d.materialsHeld << " | "
           << d.boardEmpty << " | " << d.videos << " | " << d.tapRefused << " |\n";
    return md.str();
}

}  // namespace lingka
