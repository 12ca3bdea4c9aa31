// A flexible cap whose mesh the plate deck cannot carry is refused when the
// input is read: the deck writes the nodes' coordinates in fields of 12
// characters with 4 decimals (-999999.9999 to 9999999.9999 inches, or metres
// in SI), and a node beyond them would be written as asterisks and read back
// as a malformed deck. The largest cap runs with its outermost node written
// whole; just above it, and far above it, the run ends with 46 at the plate
// record's line naming the value and the largest the deck holds, in both
// unit systems (the cap's length is in feet or metres, the offsets and the
// deck in inches or metres).
#include <gtest/gtest.h>

#include <string>

#include "input/plate_deck_extent.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// The three-dimensional plate example with item 4 = 2 (the decks are
// written, nothing is analysed), in the unit system UNITS, with the cap
// record's length and width and the plate record's offsets given.
std::string plate_input(int units, const std::string& length, const std::string& width, const std::string& x0,
                        const std::string& y0) {
    std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/examples/example3d_plate.inp");
    text = REPLACED_ONCE(text, "2 3 0 1 1 0 0 3 0 0 0 0 0 1 0 0 0 1 1 0 0\n",
                         std::to_string(units) + " 3 0 2 1 0 0 3 0 0 0 0 0 1 0 0 0 1 1 0 0\n");
    text = REPLACED_ONCE(text, "6.0 4.0 1.2 0.0 0.0 0\n", length + " " + width + " 1.2 0.0 0.0 0\n");
    return REPLACED_ONCE(text, "0.0 0.0 6 4 3.0E7 0.2\n", x0 + " " + y0 + " 6 4 3.0E7 0.2\n");
}

TEST(PlateDeckExtent, TheLargestCapIsWrittenWholeAndALargerOneIsRefusedAtTheInput) {
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    // The bounds by hand: twice the room on the smaller side of the offset,
    // in the deck's unit (in feet for the English cap record, a twelfth).
    EXPECT_DOUBLE_EQ(PLATE_DECK_LARGEST_CAP_LENGTH(0.0), 1999999.9998);
    EXPECT_DOUBLE_EQ(PLATE_DECK_LARGEST_CAP_WIDTH(1000.0), 1997999.9998);
    EXPECT_DOUBLE_EQ(PLATE_DECK_LARGEST_CAP_LENGTH(9000000.0), 1999999.9998);
    const struct {
        int units;
        std::string length, width, x0, y0;
        const char* edge;  // the outermost node's coordinate in the deck, or the message
    } cases[] = {
        {2, "1999999.9998", "4.0", "0.0", "0.0", "-999999.9999"},
        {1, "166666.66665", "4.0", "0.0", "0.0", "-999999.9999"},
        {2, "6.0", "1997999.9998", "0.0", "1000.0", "-999999.9999"},
        {2, "1999999.9999", "4.0", "0.0", "0.0",
         "THE CAP LENGTH IS 2.000000E+06 M; THE PLATE DECK HOLDS THE MESH NODES' COORDINATES FROM -999999.9999 TO "
         "9999999.9999 M, SO WITH X0 = 0 M THE LARGEST CAP LENGTH IT HOLDS IS 1999999.9998 M"},
        {1, "166666.6667", "4.0", "0.0", "0.0",
         "THE CAP LENGTH IS 1.666667E+05 FT; THE PLATE DECK HOLDS THE MESH NODES' COORDINATES FROM -999999.9999 TO "
         "9999999.9999 IN, SO WITH X0 = 0 IN THE LARGEST CAP LENGTH IT HOLDS IS 166666.66665 FT"},
        {2, "1.0E14", "4.0", "0.0", "0.0",
         "THE CAP LENGTH IS 1.000000E+14 M; THE PLATE DECK HOLDS THE MESH NODES' COORDINATES FROM -999999.9999 TO "
         "9999999.9999 M, SO WITH X0 = 0 M THE LARGEST CAP LENGTH IT HOLDS IS 1999999.9998 M"},
        {2, "6.0", "1998000.0", "0.0", "1000.0",
         "THE CAP WIDTH IS 1.998000E+06 M; THE PLATE DECK HOLDS THE MESH NODES' COORDINATES FROM -999999.9999 TO "
         "9999999.9999 M, SO WITH Y0 = 1000 M THE LARGEST CAP WIDTH IT HOLDS IS 1997999.9998 M"},
        {2, "6.0", "4.0", "-2.0E6", "0.0",
         "THE CAP LENGTH IS 6.000000E+00 M WITH X0 = -2.000000E+06 M; THE PLATE DECK HOLDS THE MESH NODES' "
         "COORDINATES FROM -999999.9999 TO 9999999.9999 M, AND NO CAP FITS THERE WITH THAT X0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length + " x " + c.width + ", X0 " + c.x0 + ", Y0 " + c.y0 + ", units " +
                     std::to_string(c.units));
        RunFolder folder;
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", plate_input(c.units, c.length, c.width, c.x0, c.y0));
        const int status = IZORVA(ZORVA_REQUEST_CODE);
        const std::string log = folder.read_file("run.log");
        if (c.edge[0] == '-') {
            EXPECT_EQ(status, ZORVA_STATUS_COMPLETED) << log;
            const std::string deck = folder.read_file("run.pdk");
            EXPECT_NE(deck.find(c.edge), std::string::npos) << deck.substr(0, 2000);
            EXPECT_EQ(deck.find('*'), std::string::npos) << deck.substr(0, 2000);
            continue;
        }
        EXPECT_EQ(status, ZORVA_STATUS_INPUT_VALUE) << log;
        EXPECT_NE(log.find("     SECTION: * PILE CAP\n"
                           "     RECORD 2 OF THE SECTION (FLEXIBLE CAP (CAP AND PLATE RECORDS)), LINE 8 OF THE FILE\n"
                           "     FLEXIBLE CAP (CAP AND PLATE RECORDS): " +
                           std::string(c.edge) + "\n"),
                  std::string::npos)
            << log;
        EXPECT_FALSE(folder.exists("run.pdk"));
    }
}

}  // namespace
