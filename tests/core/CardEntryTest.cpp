// Reading card entries: their form, then against the catalogue.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

// The parser's result is compared field by field. The original text must come back unchanged for
// every kind, inert ones too, and menuValue stays 0 for anything but a menu entry. The three card
// fields are checked for cards only.
TEST(CardEntryTest, FormAloneDecidesEmptyMenuCardOrInert) {
    struct Case {
        const char* text;
        CardEntryKind kind;
        int menu = 0;
        int type = 0;
        int ccId = 0;
        int last = 0;
    };
    // Values follow the order kind, menu, type, ccId, last, so a card row has to fill menu with 0.
    // The form is strict: a leading zero, a plus sign, a trailing space, a missing or extra field
    // and a number too big for an int each make the entry inert.
    const Case cases[] = {
        {"n", CardEntryKind::empty},
        {"m-70002", CardEntryKind::menu, 70002},
        {"m-70004", CardEntryKind::menu, 70004},
        {"c-50000-1-1", CardEntryKind::card, 0, 50000, 1, 1},
        {"c-50010-12-7", CardEntryKind::card, 0, 50010, 12, 7},
        {"c-50014-17-0", CardEntryKind::card, 0, 50014, 17, 0},
        // Not as the game writes them: kept, but inert.
        {"", CardEntryKind::inert},
        {"N", CardEntryKind::inert},
        {"n-3", CardEntryKind::inert},
        {"m-70005", CardEntryKind::inert},
        {"m-", CardEntryKind::inert},
        {"m-70002-1", CardEntryKind::inert},
        {"c-50015-1-1", CardEntryKind::inert},
        {"c-49999-1-1", CardEntryKind::inert},
        {"c-50002-4", CardEntryKind::inert},
        {"c-50002-4-4-4", CardEntryKind::inert},
        {"c-050002-4-4", CardEntryKind::inert},
        {"c-50002-+4-4", CardEntryKind::inert},
        {"c-50002--4-4", CardEntryKind::inert},
        {"c-50002-4-99999999999", CardEntryKind::inert},
        {"c-50002-4-4 ", CardEntryKind::inert},
        {"c-50002-铁-4", CardEntryKind::inert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CardEntry e = CardEntry::parse(c.text);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.menuValue, c.menu);
        if (c.kind == CardEntryKind::card) {
            EXPECT_EQ(e.typeValue, c.type);
            EXPECT_EQ(e.ccId, c.ccId);
            EXPECT_EQ(e.lastField, c.last);
            // The card type counts from 1: 50000 gives 1 and 50014 gives 15. That leaves 0 free to
            // mean "not a card".
            EXPECT_EQ(e.cardType(), c.type - 50000 + 1);
        } else {
            EXPECT_EQ(e.cardType(), 0);
        }
    }
}

TEST(CardEntryTest, EveryCardTypeHasOneWayOntoTheBoard) {
    // The index is the card type. Entry 0 has no kind because real types start at 1, and 16 is the
    // first value past the end.
    const std::optional<CardKind> kinds[] = {
        std::nullopt,           CardKind::map,           CardKind::materialStack, CardKind::materialStack,
        CardKind::single,       CardKind::instance,      CardKind::materialStack, CardKind::materialStack,
        CardKind::instance,     CardKind::instance,      CardKind::medicineStack, CardKind::instance,
        CardKind::materialStack, CardKind::single,       CardKind::materialStack, CardKind::single,
    };
    for (int t = 0; t <= 15; ++t) EXPECT_EQ(cardKindOfType(t), kinds[t]) << "card type " << t;
    EXPECT_EQ(cardKindOfType(16), std::nullopt);
}

using CardEntryTablesTest = BoardTest;

// readCardEntry asks more than the form. The id must exist, and the type in the text must be the
// card's own: card 4 is accepted under 50002 and refused under 50003, though both texts parse.
TEST_F(CardEntryTablesTest, CardsTheCatalogueDoesNotHoldAreInert) {
    EXPECT_TRUE(RunData::readCardEntry("c-50002-4-4").isCard());
    EXPECT_TRUE(RunData::readCardEntry("c-50002-404-404").isInert());  // no such card
    EXPECT_TRUE(RunData::readCardEntry("c-50003-4-4").isInert());      // card 4 is a common material
    EXPECT_TRUE(RunData::readCardEntry("m-70001").isMenu());
    EXPECT_TRUE(run().slotEntry(0).isMenu());
    EXPECT_TRUE(run().slotEntry(3).isEmpty());
    // An index outside the board reads as inert, not empty, so it can't be mistaken for a free
    // slot.
    EXPECT_TRUE(run().slotEntry(-1).isInert());
    EXPECT_TRUE(run().slotEntry(72).isInert());
}

}  // namespace
}  // namespace lingka::test
