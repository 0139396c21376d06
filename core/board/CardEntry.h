// A board slot's card entry read into its parts and written back, and the
// small value types the board rules hand back to the board view.
//
// An entry is "n" (empty), "m-" + menu value, or "c-" + type value + "-" +
// ccId + "-" + last field. Anything else, and a catalogue entry whose card the
// tables no longer hold, is an inert card: it keeps its slot and its text in
// the save, is shown as a blank card and can only be moved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lingka {

enum class CardEntryKind { empty, menu, card, inert };

// How goods of a card type arrive on the board.
enum class CardKind {
    map,            // card type 1: last field is the explore-card id, record in mapRecords
    materialStack,  // 2, 3, 6, 7, 12, 14: one card per kind, count in materialRecords
    medicineStack,  // 10: one card per kind, count in medicineRecords
    single,         // 4, 13, 15: a new card per arrival, last field is the ccId
    instance,       // 5, 8, 9, 11: a new card per arrival, last field is a unique id
};

// The way card type t (1 to 15) arrives; nothing for an unknown type.
std::optional<CardKind> cardKindOfType(int cardType);

struct CardEntry {
    CardEntryKind kind = CardEntryKind::empty;
    int menuValue = 0;  // 70000 to 70004, menu cards only
    int typeValue = 0;  // 50000 to 50014, catalogue cards only
    int ccId = 0;
    int lastField = 0;  // ccId again, a unique id, or the explore-card id
    std::string text;   // the entry as saved

    // The entry's form alone, without the tables: "n", a menu card with a
    // known menu value, or a catalogue card with a known type value, written
    // exactly as the game writes it (no sign, no leading zeros); else inert.
    static CardEntry parse(std::string_view text);
    // Entries as the game writes them: "n", "m-" + menu value, and
    // "c-" + type value + "-" + ccId + "-" + last field.
    static CardEntry empty();
    static CardEntry menu(int menuValue);
    static CardEntry card(int typeValue, int ccId, int lastField);

    bool isEmpty() const { return kind == CardEntryKind::empty; }
    bool isMenu() const { return kind == CardEntryKind::menu; }
    bool isCard() const { return kind == CardEntryKind::card; }
    bool isInert() const { return kind == CardEntryKind::inert; }
    // 1 to 15 for a catalogue card, else 0.
    int cardType() const { return isCard() ? typeValue - 50000 + 1 : 0; }
};

// An on-screen rectangle in layout units, for cards that fly from somewhere.
struct CardRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool operator==(const CardRect&) const = default;
};

// Goods handed to the board: a catalogue card and how many.
struct Goods {
    int ccId = 0;
    int num = 0;
    bool operator==(const Goods&) const = default;
};

// A message for showWarningPopup.
struct BoardNotice {
    std::string text;
    bool isWarning = true;  // red; otherwise a plain black notice
    bool operator==(const BoardNotice&) const = default;
};

// Goods that fly from where they were found to their card.
struct FlyCard {
    int ccId = 0;
    int num = 0;
    int toSlot = 0;
    CardRect from;
    bool operator==(const FlyCard&) const = default;
};

// What a board rule did, so that the board screen redraws exactly that.
struct BoardChange {
    bool done = true;            // false: refused or nothing to do, the board is as it was
    std::vector<int> rebuilt;    // slots whose card view is made again from its entry
    std::vector<int> refreshed;  // slots whose card only shows a new count
    // Refresh fly->toSlot only once the fly card has landed (0.5 s).
    std::optional<FlyCard> fly;
    std::vector<BoardNotice> notices;  // shown in order

    // Adds another rule's changes: its slots, its notices after ours, and
    // its fly card when we have none.
    void merge(const BoardChange& other);
    // Whether the board view has anything to draw or say.
    bool namesSomething() const { return !rebuilt.empty() || !refreshed.empty() || fly || !notices.empty(); }
};

// What a dragged card does when it is let go over another slot.
enum class DropAction {
    restore,              // back to its own slot; nothing changes
    swap,                 // the two slots exchange entries (Board::swap)
    putAwayMaterial,      // into the storage ring (Board::putAway)
    ringFull,             // back to its slot: the ring is full ("储物戒指满了" in the log)
    putAwayMap,           // into the map collection (Board::putAway)
    feedMedicineFurnace,  // alchemy material onto an alchemy furnace
    feedEquipmentFurnace,     // forging material onto a forging furnace
    feedRealm,            // realm experience onto the DaoJi realm card
};

}  // namespace lingka
