// The two checks of the plate deck: control values (CHECK1) and mesh with
// restraints (CHECK2, which also sizes the front of the solver).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "capplate/check_plate_deck.h"
#include "capplate/plate_deck_fixture.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_flags.h"
#include "zorva.h"

namespace {

const char* const DECK_HEAD =
    "TWO ELEMENTS\n"
    "13 2 1 8 2 NVFIX 0 0 0 0 0 0 0 0 0 0\n"
    "0.5 0.0 1.0 0.1 20 0.0\n";

const char* const DECK_BODY = TWO_SQUARES_MESH_RECORDS;

std::string deck_with(const std::string& nvfix, const std::string& restraints, const std::string& body = DECK_BODY,
                      const std::string& head = DECK_HEAD) {
    std::string deck = head;
    deck.replace(deck.find("NVFIX"), 5, nvfix);
    return deck + body + restraints + "1 3.0E7 0.2 0.5\n";
}

std::string check2_line(int number, int count) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " *** DIAGNOSIS BY CHECK2, ERROR%3d       ASSOCIATED NUMBER%5d\n", number, count);
    return buf;
}

const std::string LISTING_HEADING = "\n\n NOW FOLLOWING A LISTING OF POST-DISASTER DATA CARDS\n\n";

std::string listed(const std::string& line) { return "     " + line + std::string(80 - line.size(), ' ') + "\n"; }

}  // namespace

TEST(CheckPlateDeck, Check1RejectsFourGaussPointsAndListsTheRestOfTheDeck) {
    std::string deck = deck_with("1", "1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n");
    deck.replace(deck.find("13 2 1 8 2"), 10, "13 2 1 8 4");
    PlateDeckFixture fx(deck);
    EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_CHECK1);
    EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(10), 1);
    for (int number = 1; number <= 24; ++number) {
        if (number != 10) {
            EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(number), 0) << number;
        }
    }
    const std::string diagnosis = "\n\n *** DIAGNOSIS BY CHECK1, ERROR 10\n";
    const std::string echo = fx.echo();
    // The control echo, the diagnosis, then every line after the control
    // records as it stands in the deck.
    const std::size_t at = echo.find(diagnosis);
    ASSERT_NE(at, std::string::npos) << echo;
    EXPECT_NE(echo.find(" NGAUS =   4"), std::string::npos);
    std::string want = diagnosis + LISTING_HEADING;
    const std::string rest = deck.substr(deck.find("1 11 1 1 3"));
    for (std::size_t p = 0; p < rest.size();) {
        const std::size_t nl = rest.find('\n', p);
        want += listed(rest.substr(p, nl - p));
        p = nl + 1;
    }
    EXPECT_EQ(echo.substr(at), want);
    EXPECT_EQ(fx.plate_log(), diagnosis);
    EXPECT_NE(fx.runtime_log().find(diagnosis), std::string::npos);
    // Nothing after the control records was read into the model.
    EXPECT_EQ(PLATE_FE_ARRAYS.ELEMENT_NODES(1, 1), 0);
    EXPECT_EQ(PLATE_FE_ARRAYS.NODE_LABEL(1), 0);
}

TEST(CheckPlateDeck, Check1FlagsEachControlValueOutOfRange) {
    // First control record, the flag it must raise.
    const struct {
        const char* record;
        int error;
    } cases[] = {
        {"0 2 1 8 2 0", 1},  {"20 2 1 8 2 0", 2}, {"13 2 1 8 2 14", 3}, {"13 2 1 10 2 0", 6},
        {"13 2 0 8 2 0", 8}, {"13 2 3 8 2 0", 8}, {"13 2 1 8 0 0", 10},
    };
    for (const auto& c : cases) {
        std::string deck = std::string("T\n") + c.record + " 0 0 0 0 0 0 0 0 0 0\n0.5 0.0 1.0 0.1 20 0.0\n";
        PlateDeckFixture fx(deck);
        EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_CHECK1) << c.record;
        for (int number = 1; number <= 12; ++number) {
            EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(number), number == c.error ? 1 : 0) << c.record << " " << number;
        }
    }
}

TEST(CheckPlateDeck, Check2CountsRepeatedRestraintEntries) {
    const std::string entry = "1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n";
    const struct {
        int entries;
        int count;
    } cases[] = {{2, 1}, {3, 3}};
    for (const auto& c : cases) {
        std::string restraints;
        for (int k = 0; k < c.entries; ++k) restraints += entry;
        PlateDeckFixture fx(deck_with(std::to_string(c.entries), restraints));
        EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_CHECK2);
        EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(24), c.count);
        const std::string echo = fx.echo();
        EXPECT_NE(echo.find("\n\n MAXIMUM FRONTWIDTH ENCOUNTERED =   48\n\n\n" + check2_line(24, c.count) +
                            LISTING_HEADING),
                  std::string::npos)
            << echo;
    }
}

TEST(CheckPlateDeck, Check2ReportsNodesOfNoElementAndBadRestraints) {
    // Node 14 is used by no element: off the origin (errors 18 and 19, and 20
    // for its restraint), or at the origin on node 1 (18 and the pair of
    // error 13). A restraint with no prescribed DOF adds error 23, one on a
    // node that does not exist error 22.
    const std::string head = "TWO ELEMENTS\n14 2 1 8 2 NVFIX 0 0 0 0 0 0 0 0 0 0\n0.5 0.0 1.0 0.1 20 0.0\n";
    {
        PlateDeckFixture fx(deck_with("3",
                                      "14 1 0 0 0 0 0 0. 0. 0. 0. 0. 0.\n"
                                      "2 0 0 0 0 0 0 0. 0. 0. 0. 0. 0.\n"
                                      "15 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n",
                                      std::string(DECK_BODY) + "14 114 3.0 0.0\n", head));
        EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_CHECK2);
        const std::string echo = fx.echo();
        EXPECT_NE(echo.find("\n CHECK WHY NODE  14 NEVER APPEARS\n"), std::string::npos) << echo;
        EXPECT_NE(echo.find(check2_line(18, 1) + "\n\n" + check2_line(19, 1) + "\n\n" + check2_line(20, 1) + "\n\n" +
                            check2_line(22, 1) + "\n\n" + check2_line(23, 1) + LISTING_HEADING),
                  std::string::npos)
            << echo;
        // The echo shows the restraint of a node that does not exist by its number.
        EXPECT_NE(echo.find("\n      15  111111"), std::string::npos);
    }
    {
        PlateDeckFixture fx(deck_with("1", "1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n",
                                      std::string(DECK_BODY) + "14 114 0.0 0.0\n", head));
        EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_CHECK2);
        EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(13), 1);
        EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(18), 1);
        EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(19), 0);
    }
}

TEST(CheckPlateDeck, Check2CountsNodeZeroAndRepeatedNodesOfAnElement) {
    // Element 2 lists node 0 twice in place of 5 and 13, and node 3 twice;
    // nodes 5 and 13 then belong to no element (errors 18, 19).
    std::string body = DECK_BODY;
    body.replace(body.find("2 12 1 3 5 13 11 4 8 12 7"), 25, "2 12 1 3 0 0 3 4 8 12 7");
    PlateDeckFixture fx(deck_with("1", "1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n", body));
    EXPECT_EQ(fx.read(), ZORVA_STATUS_PLATE_CHECK2);
    EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(15), 2);
    EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(17), 1);
    EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(18), 2);
    EXPECT_EQ(PLATE_FE_FLAGS.ERROR_WORD(19), 2);
}

namespace {

// The front width as the mesh check defines it, node by node over all
// elements (the check itself makes one pass over the elements).
int front_width_by_definition(const PlateFeArrays& a, const PlateFeControl& c) {
    std::vector<int> change(std::size_t(c.NELEM) + 2, 0);
    for (int n = 1; n <= c.NPOIN; ++n) {
        int first = 0, last = 0;
        for (int e = 1; e <= c.NELEM; ++e) {
            for (int k = 1; k <= c.NNODE; ++k) {
                if (a.ELEMENT_NODES(k, e) != n) continue;
                if (first == 0) first = e;
                last = e;
            }
        }
        if (first == 0) continue;
        change[std::size_t(first)] += c.NDOFN;
        if (last < c.NELEM) change[std::size_t(last) + 1] -= c.NDOFN;
    }
    int width = 0, widest = INT_MIN;
    for (int e = 1; e <= c.NELEM; ++e) {
        width += change[std::size_t(e)];
        widest = std::max(widest, width);
    }
    return widest;
}

}  // namespace

TEST(CheckPlateDeck, FrontSizeFromTheWidestFront) {
    // One element of n nodes with d freedoms each: the front is n d wide.
    const struct {
        int nodes, dofn, front_size;
    } cases[] = {{60, 1, 60}, {61, 1, 62}, {10, 6, 60}, {11, 6, 67}, {3, 6, 60}};
    for (const auto& c : cases) {
        RESET_ALL_STORAGE();
        PlateFeControl& ctl = PLATE_FE_CONTROL;
        PlateFeArrays& a = PLATE_FE_ARRAYS;
        ctl.NPOIN = c.nodes;
        ctl.NELEM = 1;
        ctl.NNODE = c.nodes;
        ctl.NMATS = 1;
        ctl.NDOFN = c.dofn;
        ASSERT_TRUE(a.NODE_COORDS.allocate(2, c.nodes) && a.ELEMENT_NODES.allocate(c.nodes, 1) &&
                    a.ELEMENT_PROPERTY.allocate(1));
        a.ELEMENT_PROPERTY(1) = 1;
        for (int n = 1; n <= c.nodes; ++n) {
            a.ELEMENT_NODES(n, 1) = n;
            a.NODE_COORDS(1, n) = n;
        }
        int status = 0;
        CHECK2(a.NODE_COORDS, a.RESTRAINED_NODE, a.RESTRAINT_CODE, a.ELEMENT_NODES, a.ELEMENT_PROPERTY, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ctl.FRONT_SIZE, c.front_size) << c.nodes << " x " << c.dofn;
    }
    RESET_ALL_STORAGE();
}

TEST(CheckPlateDeck, SixteenBySixteenMeshIsChecked) {
    PlateDeckFixture fx(EIGHT_NODE_MESH_DECK(16, 16, 1.0));
    ASSERT_EQ(fx.read(), 0) << PlateDeckFixture::error_detail();
    const PlateFeControl& c = PLATE_FE_CONTROL;
    EXPECT_EQ(c.NELEM, 256);
    const int widest = front_width_by_definition(PLATE_FE_ARRAYS, c);
    EXPECT_GT(widest, 60);
    EXPECT_EQ(c.FRONT_SIZE, widest + 1);
    char line[80];
    std::snprintf(line, sizeof line, "\n\n MAXIMUM FRONTWIDTH ENCOUNTERED =%5d\n", widest);
    EXPECT_NE(fx.echo().find(line), std::string::npos);
}
