// The card-pool board as a rule: the record's slot entries and the stored
// records behind them, changed only here. A Board holds no lists of its own;
// it is a short-lived view over the run state (RunData::board()).
//
// Every rule that moves cards calls one of these and announces the change
// (announce, below), so the board view only draws what happened and a rule
// works the same with no view at all (the balance bot, the tests).
//
// No goods are lost to a full board: goods of a card already on the board
// (or of a stack kept in the ring) need no slot; an action that costs
// something asks canPlace / canPlaceAll first and refuses with
// RunData::cardPoolFullText; goods that arrive unasked and find no slot go
// into the ring (materials), wait for a slot (menu cards, realm cards,
// equipment taken off), or are named as lost in the notice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/board/CardEntry.h"
#include "core/data/PlayerRecord.h"

namespace lingka {

class RunData;

class Board {
public:
    explicit Board(RunData& run) : run_(run) {}

    // ---- Asking before spending ----

    // Empty slots the goods would take; -1 when one of them cannot be placed at all.
    int slotsNeeded(const std::vector<Goods>& goods) const;
    // Whether the goods would all arrive now. False for an unknown card.
    bool canPlaceAll(const std::vector<Goods>& goods) const;
    bool canPlace(int ccId, int num) const { return canPlaceAll({{ccId, num}}); }
    // A take-out from the ring or the map collection would find its place.
    bool canTakeOutMaterial(int ccId) const;
    bool canTakeOutMap(int ecId) const;

    // ---- Goods arriving ----

    // Goods bought, rewarded or produced: each takes its own path onto the
    // board (a stack grows, anything else gets its card).
    BoardChange receiveBought(int ccId, int num);
    // Goods found (a map's drop, a workshop's harvest): stacking goods join
    // their stack, flying there from flyFrom when it is given; anything else
    // arrives as if bought.
    BoardChange receiveFound(int ccId, int num, std::optional<CardRect> flyFrom = std::nullopt);
    // Goods granted by a rule (a reward, a sign-in day, a gift code, a won
    // battle's drops), in list order: stacking ones as found, without a
    // flight, the rest as bought. Each good's change is announced as it
    // arrives; the result is all of them. Whether they fit is the caller's
    // to ask first.
    BoardChange receiveGranted(const std::vector<Goods>& goods);

    // The map after map ecId: on the board, or into the map collection.
    BoardChange grantNextMap(int ecId);
    // A finished map's menu card; nothing when that menu card is already on
    // the board, and it waits for a slot on a full one.
    BoardChange grantMenuCard(int menuValue);
    // Every realm card due at or below the player's level that is missing
    // from the board; the notice names those still waiting for a slot.
    BoardChange grantDueRealmCards();
    // Places what the record says the player is owed but has no card for:
    // the market and the player's own menu card (every board carries them),
    // the menu cards of finished maps, the realm cards of the levels reached,
    // equipment taken off, and every record on the board (map, stack, pill,
    // blueprint, furnace) that no card shows, each while an empty slot is left.
    BoardChange placeOwedCards();

    // ---- Cards changing, leaving and moving ----

    // A material's or pill's count changed, or (usedUp) its record is
    // deleted and the card taken away.
    BoardChange materialCountChanged(int ccId, bool usedUp);
    BoardChange pillCountChanged(int ccId, bool usedUp);
    // The finished blueprint's slot takes its product (productCcId).
    BoardChange replaceBlueprint(int slot, int productCcId);
    // The piece taken off takes the slot of the piece put on.
    BoardChange putTakenOffInSlot(int slot, const EquipmentRecord& takenOff);
    // A piece taken off on the player screen comes back to the board, or
    // waits for a slot.
    BoardChange returnTakenOff(const EquipmentRecord& piece);
    // The card of that slot leaves the board; owed cards take free slots.
    BoardChange clear(int slot);
    // Exchanges two slots' entries; false (nothing changed) for a slot off the board.
    bool swap(int slotA, int slotB);

    // A material taken out of the ring comes back whole; on a full board it
    // stays in the ring (refused).
    BoardChange takeOutMaterial(int ccId);
    // A map taken out of the collection; on a full board it stays there (refused).
    BoardChange takeOutMap(int ecId);
    // What letting the card of fromSlot go over toSlot does.
    DropAction resolveDrop(int fromSlot, int toSlot) const;
    // A material card into the ring or a map card into the collection (as
    // resolveDrop decided); the slot becomes empty.
    BoardChange putAway(int slot);

    // The realm cards due at or below the main level that are not on the
    // board, in level order, each once.
    std::vector<int> missingRealmCards() const;

private:
    RunData& run_;
};

// Raises boardChanged when the change names anything to redraw or to say,
// so the board view shows it; returns the change.
const BoardChange& announce(const BoardChange& change);

}  // namespace lingka
