// The reader of report numbers gives each number the unit its label names:
// lines taken from the reports, each with the units its numbers must get
// ("-" for none).
#include "runs/report_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One reading example. The reader gets the text whole, so a heading can only affect the numbers of
// its own case.
struct Case {
    const char* what;
    std::string text;                 // a heading (or none) and one line of numbers, the last line
    // One entry per number from left to right, spelled like ReportUnit::label without the blanks
    // of the print: "KN- M" is expected as "KN-M".
    std::vector<std::string> units;   // of the numbers of the last line
};

// The blanks inside the strings are part of the data, because a heading's unit is matched to a
// number by its place in the line. In the SI case six unit words stand over eight numbers, so the
// last two expect "-".
const Case CASES[] = {
    {"a heading over columns, one column without a unit",
     "        DISP.X,IN   DISP.Y,IN     SLOPE     FOR.X,KIP   FOR.Y,KIP   BM,KIP-IN   STRESS,KIP/IN**2\n\n"
     "          0.050211  6.6271E-04  1.5958E-06      48.026     -11.650      33.758          2.3987 \n",
     {"IN", "IN", "-", "KIP", "KIP", "KIP-IN", "KIP/IN**2"}},
    {"SI units with blanks inside",
     "        M           M         KN- M         KN        KN/ M      KN/ M**2                          \n"
     "   **********  **********  **********  **********  **********  **********  **********  **********  \n"
     "       0.0000  4.5836E-03     -30.943      2.0057      0.0000  3.4538E+04  5.0647E-02  1.2346E-03\n",
     {"M", "M", "KN-M", "KN", "KN/M", "KN/M**2", "-", "-"}},
    {"a line naming its unit before its numbers, with marks between",
     "         ULTIMATE UNIT SIDE FRICTION   (KIP/FT**2)        0.40000 (P)       0.36589 (P) \n",
     {"KIP/FT**2", "KIP/FT**2"}},
    {"a line naming the unit after one number, with counts around it",
     "       LEVEL  1   AXIAL LOAD   0.0000000E+00 LB   7 POINTS \n", {"-", "LB", "-"}},
    {"the place of an extreme",
     "     x(FT)      22.400      0.0000      20.300 \n", {"FT", "FT", "FT"}},
    {"distributed load sets: the force unit heads a force per length",
     "       NL           DEPTH         LOAD \n                    (FT)          (KIP)\n"
     "        1          0.0000      0.025000 \n",
     {"-", "FT", "KIP/IN"}},
    {"user p-y curves in SI: p headed by the force unit",
     "            POINT             P  KN                 Y  M\n"
     "              2                8.00000          5.00000E-03 \n",
     {"-", "KN/M", "M"}},
    {"sand p-y curve: PCT and PCD without a unit",
     "           DEPTH BELOW GS      DIAM      PHI     GAMMA          A         B               PCT       PCD\n"
     "                 FT             IN             KIP/FT**3\n"
     "               20.00          16.00     34.40  0.53E-01      0.88      0.50            0.44E+01  0.59E+01\n",
     {"FT", "IN", "-", "KIP/FT**3", "-", "-", "KIP/IN", "KIP/IN"}},
    {"a table's name is no unit",
     "     * TABLE M *   COMPUTATION ON INDIVIDUAL PILE\n            1         0.050211\n", {"-", "-"}},
};

TEST(ReportNumbers, EachNumberGetsTheUnitItsLabelNames) {
    for (const Case& c : CASES) {
        const std::vector<ReportLine> lines = REPORT_NUMBERS(c.text);
        // back() on an empty vector is undefined, so a case without any number line ends the test
        // here.
        ASSERT_FALSE(lines.empty()) << c.what;
        std::vector<std::string> got;
        // A number without a unit has a null pointer, written as "-" so that it can be compared as
        // text.
        for (const ReportNumber& n : lines.back().numbers) got.push_back(n.unit ? n.unit->label : "-");
        // Comparing whole lists also catches a missing or extra number, and the remaining cases
        // still run after a mismatch.
        EXPECT_EQ(got, c.units) << c.what;
    }
}

TEST(ReportNumbers, ValuesAreConvertedByTheirUnitWithTheirPrintStep) {
    const std::vector<ReportLine> lines = REPORT_NUMBERS("     LENGTH,YY    ( FT ) =    22.00       \n");
    ASSERT_EQ(lines.size(), 1u);
    // The size is checked before numbers[0] is bound to a reference.
    ASSERT_EQ(lines[0].numbers.size(), 1u);
    const ReportNumber& n = lines[0].numbers[0];
    EXPECT_EQ(n.row, RowKind::OwnUnit);
    // 22.00 ft times 0.3048 gives 6.7056 m.
    EXPECT_DOUBLE_EQ(n.si, 22.0 * 0.3048);
    // Two decimals are printed, so the last digit steps by 0.01 ft; half of that, 0.005 ft, is
    // 0.001524 m.
    EXPECT_DOUBLE_EQ(n.half_step, 0.005 * 0.3048);
}

}  // namespace
