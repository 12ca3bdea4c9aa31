// Plate decks that cannot be used: every one is rejected with its status and
// a message that says where and why, and nothing is written out of bounds.
#include <gtest/gtest.h>

#include <string>

#include "capplate/plate_deck_fixture.h"
#include "zorva.h"

namespace {


// One row is a single edit of the good deck together with what the reader must then report. The
// row "node record 0" turns "6 106 0.0 0.5" into "0 106 0.0 0.5" and leaves the rest of the text
// alone, so the rejection can be traced to that one number.
struct BadDeck {
    const char* name;
    // The first match in the deck is the one replaced, so the text must be long enough to hit the
    // intended record. The pile point is sought as "\n1.0 0.5\n" because the earlier node record
    // "7 107 1.0 0.5" also ends in "1.0 0.5".
    const char* find;     // text of the good deck to replace ...
    const char* replace;  // ... by this; an empty find cuts the deck after `replace`
    int status;
    const char* section;  // section named in the message
    // It need not be the line that states the error. The row without node 13's record checks the
    // bracketed hint instead, because the reader goes on into the next section looking for that
    // node.
    const char* message;  // a line of the message
};

// The limits quoted in the messages are those of TWO_SQUARES_DECK: 13 nodes, 2 elements and 1
// material. Changing the deck's counts or the spacing of its records means changing these rows
// too. Indices are tried just past their limits, such as elements 0 and 3 where 1 to 2 is allowed.
// An index out of range counts as an unreadable deck, whereas a material or time value that reads
// well but cannot be used gives the data range status.
const BadDeck BAD_DECKS[] = {
    {"empty deck", "", "", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "TITLE",
     "THE DECK ENDS WHERE ITS TITLE LINE WAS EXPECTED"},
    {"ends inside the nodes", "", "5 105 2.0 0.0\n", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "NODES",
     "THE DECK ENDS WHERE AN INTEGER WAS EXPECTED"},
    {"letter in a coordinate", "7 107 1.0 0.5", "7 107 1.0 O.5", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "NODES",
     "EXPECTED A REAL NUMBER, FOUND \"O.5\""},
    {"element number 0", "2 12 1 3 5 13", "0 12 1 3 5 13", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "ELEMENTS",
     "ELEMENT NUMBER IS 0; IT MUST BE FROM 1 TO 2"},
    {"element number above NELEM", "2 12 1 3 5 13", "3 12 1 3 5 13", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "ELEMENTS",
     "ELEMENT NUMBER IS 3; IT MUST BE FROM 1 TO 2"},
    {"element node above NPOIN", "2 12 1 3 5 13 11", "2 12 1 3 5 14 11", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "ELEMENTS", "NODE NUMBER IS 14; IT MUST BE FROM 0 TO 13"},
    {"negative element node", "2 12 1 3 5 13 11", "2 12 1 3 -5 13 11", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "ELEMENTS", "NODE NUMBER IS -5; IT MUST BE FROM 0 TO 13"},
    {"element material above NMATS", "2 12 1 3 5", "2 12 2 3 5", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "ELEMENTS",
     "MATERIAL NUMBER IS 2; IT MUST BE FROM 1 TO 1"},
    {"node record 0", "6 106 0.0 0.5", "0 106 0.0 0.5", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "NODES",
     "NODE NUMBER IS 0; IT MUST BE FROM 1 TO 13"},
    {"no record for node NPOIN", "13 113 2.0 1.0\n", "", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "NODES",
     "(THE NODE RECORDS END WITH THE ONE OF NODE 13)"},
    {"material record 2", "1 3.0E7 0.2 0.5", "2 3.0E7 0.2 0.5", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "MATERIALS",
     "MATERIAL NUMBER IS 2; IT MUST BE FROM 1 TO 1"},
    {"nodal load on node 0", "3 1. 2. 3.", "0 1. 2. 3.", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "NODAL LOADS",
     "NODE NUMBER IS 0; IT MUST BE FROM 1 TO 13"},
    {"nodal spring on node 14", "5 10. 0.", "14 10. 0.", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "NODAL STIFFNESSES",
     "NODE NUMBER IS 14; IT MUST BE FROM 1 TO 13"},
    {"distributed load on element NELEM + 1", "2 0. 0. -1.5", "3 0. 0. -1.5", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "DISTRIBUTED LOADS", "ELEMENT NUMBER IS 3; IT MUST BE FROM 1 TO 2"},
    {"distributed spring on element 0", "1 0. 0. 100.", "0 0. 0. 100.", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "DISTRIBUTED STIFFNESSES", "ELEMENT NUMBER IS 0; IT MUST BE FROM 1 TO 2"},
    {"edge load on side 5", "2 2 3 1. 2. 1.5", "2 5 3 1. 2. 1.5", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "EDGE LOADS",
     "SIDE IS 5; IT MUST BE FROM 1 TO 4"},
    {"edge load on element 3", "2 2 3 1. 2. 1.5", "3 2 3 1. 2. 1.5", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "EDGE LOADS", "ELEMENT NUMBER IS 3; IT MUST BE FROM 1 TO 2"},
    {"edge spring in DOF 7", "1 4 1 7. 7. 7.", "1 4 7 7. 7. 7.", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "EDGE STIFFNESSES", "DOF IS 7; IT MUST BE FROM 1 TO 6"},
    {"edge spring in DOF 0", "1 4 1 7. 7. 7.", "1 4 0 7. 7. 7.", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "EDGE STIFFNESSES", "DOF IS 0; IT MUST BE FROM 1 TO 6"},
    {"deck ends in the pile points", "\n1.0 0.5\n", "\n1.0\n", ZORVA_STATUS_PLATE_DECK_UNREADABLE, "PILE POINTS",
     "THE DECK ENDS WHERE A REAL NUMBER WAS EXPECTED"},
    {"negative section count", "13 2 1 8 2 1 1", "13 2 1 8 2 1 -1", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "FIRST CONTROL RECORD", "NNLOD IS -1; IT MUST BE FROM 0 TO 2147483647"},
    {"real in the first control record", "13 2 1 8 2", "13 2 1 8. 2", ZORVA_STATUS_PLATE_DECK_UNREADABLE,
     "FIRST CONTROL RECORD", "EXPECTED AN INTEGER, FOUND \"8.\""},
    {"E = 0", "1 3.0E7 0.2 0.5", "1 0.0 0.2 0.5", ZORVA_STATUS_PLATE_DATA_RANGE, "MATERIALS",
     "YOUNG'S MODULUS IS 0; IT MUST BE ABOVE 0"},
    {"t = 0", "1 3.0E7 0.2 0.5", "1 3.0E7 0.2 0.0", ZORVA_STATUS_PLATE_DATA_RANGE, "MATERIALS",
     "THICKNESS IS 0; IT MUST BE ABOVE 0"},
    {"nu = 0.5", "1 3.0E7 0.2 0.5", "1 3.0E7 0.5 0.5", ZORVA_STATUS_PLATE_DATA_RANGE, "MATERIALS",
     "POISSON'S RATIO IS 0.5; IT MUST BE ABOVE -1 AND BELOW 0.5"},
    {"nu = -1", "1 3.0E7 0.2 0.5", "1 3.0E7 -1.0 0.5", ZORVA_STATUS_PLATE_DATA_RANGE, "MATERIALS",
     "POISSON'S RATIO IS -1; IT MUST BE ABOVE -1 AND BELOW 0.5"},
    {"DT = 0", "0.5 0.0 1.0 0.1", "0.0 0.0 1.0 0.1", ZORVA_STATUS_PLATE_DATA_RANGE, "SECOND CONTROL RECORD",
     "DT IS 0; IT MUST BE ABOVE 0"},
    {"DTMIN = -1", "0.5 0.0 1.0 0.1", "0.5 0.0 1.0 -1.0", ZORVA_STATUS_PLATE_DATA_RANGE, "SECOND CONTROL RECORD",
     "DTMIN IS -1; IT MUST BE ABOVE 0"},
    {"TEND below TINI", "0.5 0.0 1.0 0.1", "0.5 2.0 1.0 0.1", ZORVA_STATUS_PLATE_DATA_RANGE,
     "SECOND CONTROL RECORD", "TEND IS 1; IT MUST BE AT LEAST TINI"},
    {"five-node elements", "13 2 1 8 2", "13 2 1 5 2", ZORVA_STATUS_PLATE_DATA_RANGE, "FIRST CONTROL RECORD",
     "NNODE IS 5; IT MUST BE 4, 8 OR 9"},
    {"concentrated load beyond the mesh", "0.5 0.25 0. 0. -10.", "2.5 0.25 0. 0. -10.",
     ZORVA_STATUS_PLATE_POINT_OUTSIDE, "CONCENTRATED LOADS",
     "ENTRY 1 AT X = 2.5, Y = 0.25 LIES IN NO ELEMENT OF THE PLATE MESH"},
    {"pile point beyond the mesh", "\n1.0 0.5\n", "\n1.0 -0.5\n", ZORVA_STATUS_PLATE_POINT_OUTSIDE, "PILE POINTS",
     "ENTRY 1 AT X = 1, Y = -0.5 LIES IN NO ELEMENT OF THE PLATE MESH"},
};

// Builds the deck of one row from a fresh copy of the good deck, so edits do not add up from row
// to row. The result "?" means that the text to replace was not found.
std::string bad_deck_text(const BadDeck& b) {
    std::string deck = TWO_SQUARES_DECK();
    if (b.find[0] == '\0') {
        const std::string keep = b.replace;
        // The kept text stays in the deck and must occur in it. With "5 105 2.0 0.0\n" the deck
        // stops after node 5, just where the number of node 6 is due. An empty `replace` gives a
        // deck without even a title.
        return keep.empty() ? std::string() : deck.substr(0, deck.find(keep) + keep.size());
    }
    const std::size_t at = deck.find(b.find);
    // Without this check an outdated row would hand on a deck that was never edited.
    if (at == std::string::npos) return "?";
    return deck.replace(at, std::string(b.find).size(), b.replace);
}

}  // namespace

// The unedited deck has to be accepted first, otherwise a rejection further down would prove
// nothing about the edit. The rows then use EXPECT for their results, so one failing row does not
// hide those after it.
TEST(MalformedPlateDeck, EachIsRejectedWithItsStatusAndMessage) {
    {
        // The inner braces end this fixture before the loop starts. Fixtures share the same file
        // units and global plate arrays, so two must not be alive at once.
        PlateDeckFixture fx(TWO_SQUARES_DECK());
        ASSERT_EQ(fx.read(), 0) << PlateDeckFixture::error_detail();
    }
    for (const BadDeck& b : BAD_DECKS) {
        const std::string text = bad_deck_text(b);
        // This stops the whole test and names the row, since a deck of just "?" could be rejected
        // for reasons that have nothing to do with the row.
        ASSERT_NE(text, "?") << b.name;
        // Created anew for each row, with its units closed at the end of the pass before the next
        // row opens them again.
        PlateDeckFixture fx(text);
        EXPECT_EQ(fx.read(), b.status) << b.name;
        const std::string detail = PlateDeckFixture::error_detail();
        // The line break at the end makes the section name match as a whole, not as the beginning
        // of a longer one.
        EXPECT_NE(detail.find(std::string("PLATE DECK, SECTION: ") + b.section + "\n"), std::string::npos)
            << b.name << "\n"
            << detail;
        // Here the line break pins the upper limit: "FROM 1 TO 2" would otherwise also be found in
        // "FROM 1 TO 20".
        EXPECT_NE(detail.find(std::string(b.message) + "\n"), std::string::npos) << b.name << "\n" << detail;
    }
}

// Checks the complete text once, including the order of its lines, where the table looks for
// single lines. The deck line follows from 1 title, 2 control records and 2 element records before
// the nodes: 5 + 7 = 12.
TEST(MalformedPlateDeck, MessageNamesTheRecordAndTheDeckLine) {
    // The letter is in the seventh node record, on line 12 of the deck.
    std::string deck = TWO_SQUARES_DECK();
    // 13 is the length of the text sought, and the new text is just as long and holds no line
    // break, so the line count is unchanged.
    deck.replace(deck.find("7 107 1.0 0.5"), 13, "7 107 1.0 O.5");
    PlateDeckFixture fx(deck);
    EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_DECK_UNREADABLE);
    EXPECT_EQ(PlateDeckFixture::error_detail(),
              "PLATE DECK, SECTION: NODES\n"
              "RECORD 7 OF THE SECTION, LINE 12 OF THE DECK\n"
              "EXPECTED A REAL NUMBER, FOUND \"O.5\"\n"
              "(THE NODE RECORDS END WITH THE ONE OF NODE 13)\n");
}

// The figure comes from 8 nodes with 6 values each: a 48 by 48 matrix of doubles takes 18,432
// bytes, and 2,000,000,000 of them about 3.7E13 bytes, or 33.5 times 2^40.
TEST(MalformedPlateDeck, CountsTooLargeForMemoryAreRefusedBeforeAnythingIsRead) {
    // Two thousand million eight-node elements would need their element
    // matrices alone of some 34 TB.
    std::string deck = TWO_SQUARES_DECK();
    // The new count still fits a 32-bit int, whose largest value is 2147483647, so it is refused
    // for its size and not as a bad integer. The element records below still number two.
    deck.replace(deck.find("13 2 1 8 2"), 10, "13 2000000000 1 8 2");
    PlateDeckFixture fx(deck);
    EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_NO_MEMORY);
    // Just the opening words are compared, which leaves the amount of memory quoted after them
    // free to change with the arrays.
    EXPECT_NE(PlateDeckFixture::error_detail().find("THE PLATE'S WORK ARRAYS WOULD NEED"), std::string::npos)
        << PlateDeckFixture::error_detail();
}
