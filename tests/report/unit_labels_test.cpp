// Unit labels of the four unit-system cases, and the column headings of the
// result tables built from them in two and three dimensions.
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "model/result_labels.h"
#include "model/unit_labels.h"
#include "report/unit_labels.h"

namespace {

// One expected column of labels for a pair of arguments to SET_UNIT_LABELS. The texts carry their
// padding, and the comparison counts every blank, so "  M" and " M" are different results.
struct LabelCase {
    const char* name;
    // Selects the system: -1 gives the SI texts, 1 the English ones. The rows with 0 and 7 expect
    // identical texts, so a code outside these two falls back to the neutral F and L labels.
    int code;
    // Matters only together with code 1, and only at the value 1: the row with 2 still expects
    // LBS, and the SI row with 1 still expects KN.
    int kips;
    // UL_LEN, UL_FORCE4, UL_LEN2, UL_FORCE3, UL_STRESS, UL_COORD, UL_DIM3,
    // UL_COORD2, UL_DIM2, UL_FORCE_OUT4, UL_FORCE_OUT, each at its full width.
    const char* len;
    const char* force4;
    const char* len2;
    const char* force3;
    const char* stress;
    const char* coord;
    const char* dim3;
    const char* coord2;
    const char* dim2;
    // This label and the next are the only ones that kips changes. With code 1 and kips 1 they
    // read "KIPS" and "KIP", while force4 and force3 stay " LBS" and "LBS".
    const char* force_out4;
    const char* force_out;
};

// In this order on purpose: no reset between the cases, so a label that one
// system leaves unset would show the previous system's text.
const LabelCase LABEL_CASES[] = {
    {"SI", -1, 0, "  M", "  KN", " M", " KN", " KPA ", "  M", " MM", " M", "MM", "  KN", " KN"},
    {"English kips", 1, 1, " IN", " LBS", "IN", "LBS", " PSI ", " FT", " IN", "FT", "IN", "KIPS", "KIP"},
    {"other", 0, 1, "  L", "   F", " L", "F/L", " F/L2", "  L", "  L", "  ", "  ", "   F", "  F"},
    {"English", 1, 0, " IN", " LBS", "IN", "LBS", " PSI ", " FT", " IN", "FT", "IN", " LBS", "LBS"},
    {"SI with kips set", -1, 1, "  M", "  KN", " M", " KN", " KPA ", "  M", " MM", " M", "MM", "  KN", " KN"},
    {"English, kips 2", 1, 2, " IN", " LBS", "IN", "LBS", " PSI ", " FT", " IN", "FT", "IN", " LBS", "LBS"},
    {"other, code 7", 7, 0, "  L", "   F", " L", "F/L", " F/L2", "  L", "  L", "  ", "  ", "   F", "  F"},
};

// Storage is reset once, before the first case, so each later case runs over the labels of the one
// before. After "English kips", for example, the "other" case must turn "KIPS" into "   F".
TEST(UnitLabels, EachUnitSystemGetsItsColumn) {
    RESET_ALL_STORAGE();
    for (const LabelCase& c : LABEL_CASES) {
        SCOPED_TRACE(c.name);
        SET_UNIT_LABELS(c.code, c.kips);
        const UnitLabels& L = UNIT_LABELS;
        EXPECT_EQ(L.UL_LEN.view(), c.len);
        EXPECT_EQ(L.UL_FORCE4.view(), c.force4);
        EXPECT_EQ(L.UL_LEN2.view(), c.len2);
        EXPECT_EQ(L.UL_FORCE3.view(), c.force3);
        EXPECT_EQ(L.UL_STRESS.view(), c.stress);
        EXPECT_EQ(L.UL_COORD.view(), c.coord);
        EXPECT_EQ(L.UL_DIM3.view(), c.dim3);
        EXPECT_EQ(L.UL_COORD2.view(), c.coord2);
        EXPECT_EQ(L.UL_DIM2.view(), c.dim2);
        EXPECT_EQ(L.UL_FORCE_OUT4.view(), c.force_out4);
        EXPECT_EQ(L.UL_FORCE_OUT.view(), c.force_out);
        // The fixed labels, the same in every system.
        EXPECT_EQ(L.UL_SLASH.view(), "/");
        EXPECT_EQ(L.UL_DASH.view(), "-");
        EXPECT_EQ(L.UL_POW.view(), "**");
        EXPECT_EQ(L.UL_TWO.view(), "2");
        // Three characters wide with two trailing blanks, unlike the one-character "2" and "4"
        // around it.
        EXPECT_EQ(L.UL_THREE.view(), "3  ");
        EXPECT_EQ(L.UL_FOUR.view(), "4");
        EXPECT_EQ(L.UL_RAD.view(), "RAD");
        EXPECT_EQ(L.UL_DEG.view(), "DEG");
        EXPECT_EQ(L.UL_CARET.view(), "^");
        EXPECT_EQ(L.UL_STAR.view(), "*");
    }
}

// Unit lines of one quantity of each kind, for each unit system.
TEST(ResultLabels, UnitLinesFollowTheLabels) {
    // Expected unit lines, ten characters each, for one unit system. They are the same in two and
    // three dimensions.
    struct Case {
        const char* name;
        int code, kips;
        const char* disp;      // q 1
        // Output force, a dash and the two-character length, with two blanks on either side:
        // "KIP", "-" and "IN" give "  KIP-IN  ". For SI the labels bring their own blanks, so "
        // KN" and " M" give "   KN- M  ".
        const char* moment;    // q 9
        const char* shear;     // q 12
        const char* reaction;  // q 15
        // Built from force and length rather than from the stress label: English expects "
        // LBS/IN**2", not PSI, and with kips it becomes " KIP/IN**2".
        const char* stress;    // q 19
        const char* rigidity;  // q 20
        // Agrees with UL_COORD2 between four blanks on each side, so English depths are in FT
        // while displacements are in IN. In the "other" system that label is blank, and so is this
        // piece.
        const char* depth3;    // third piece of the depth column
    };
    const Case cases[] = {
        {"SI", -1, 0, "     M    ", "   KN- M  ", "     KN   ", "   KN/ M  ", "  KN/ M**2", "  KN- M**2", "     M    "},
        {"English", 1, 0, "    IN    ", "  LBS-IN  ", "    LBS   ", "  LBS/IN  ", " LBS/IN**2", " LBS-IN**2", "    FT    "},
        {"English kips", 1, 1, "    IN    ", "  KIP-IN  ", "    KIP   ", "  KIP/IN  ", " KIP/IN**2", " KIP-IN**2",
         "    FT    "},
        {"other", 0, 0, "     L    ", "    F- L  ", "      F   ", "    F/ L  ", "   F/ L**2", "   F- L**2", "          "},
    };
    for (const Case& c : cases) {
        for (const int dim : {2, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", dimension " + std::to_string(dim));
            RESET_ALL_STORAGE();
            // The unit labels must be set before the result labels: SET_RESULT_LABELS is given
            // only the dimension, so the unit system can reach the unit lines only through what
            // this call stored.
            SET_UNIT_LABELS(c.code, c.kips);
            SET_RESULT_LABELS(dim);
            const ResultLabels& R = RESULT_LABELS;
            EXPECT_EQ(R.RESULT_UNITS(1).view(), c.disp);
            EXPECT_EQ(R.RESULT_UNITS(6).view(), c.disp);
            EXPECT_EQ(R.RESULT_UNITS(9).view(), c.moment);
            EXPECT_EQ(R.RESULT_UNITS(12).view(), c.shear);
            EXPECT_EQ(R.RESULT_UNITS(18).view(), c.shear);
            EXPECT_EQ(R.RESULT_UNITS(15).view(), c.reaction);
            EXPECT_EQ(R.RESULT_UNITS(22).view(), c.reaction);
            EXPECT_EQ(R.RESULT_UNITS(19).view(), c.stress);
            EXPECT_EQ(R.RESULT_UNITS(20).view(), c.rigidity);
            // Quantities 24 and 25 have headings but no unit, so their unit line is ten blanks in
            // both dimensions.
            EXPECT_EQ(R.RESULT_UNITS(24).view(), "          ");
            EXPECT_EQ(R.RESULT_UNITS(25).view(), "          ");
            // These quantities have texts only in three dimensions. In two they stay blank, so
            // checking them there against the unit texts would fail.
            if (dim == 3) {
                EXPECT_EQ(R.RESULT_UNITS(4).view(), c.disp);
                EXPECT_EQ(R.RESULT_UNITS(11).view(), c.moment);
                EXPECT_EQ(R.RESULT_UNITS(14).view(), c.shear);
                EXPECT_EQ(R.RESULT_UNITS(17).view(), c.reaction);
                EXPECT_EQ(R.RESULT_UNITS(21).view(), c.rigidity);
                EXPECT_EQ(R.RESULT_UNITS(23).view(), c.reaction);
            }
            EXPECT_EQ(R.DEPTH_COL_HEAD(1).view(), "     x    ");
            EXPECT_EQ(R.DEPTH_COL_HEAD(2).view(), "          ");
            EXPECT_EQ(R.DEPTH_COL_HEAD(3).view(), c.depth3);
            // The fourth piece is the rule under the heading and fills the full column width: ten
            // asterisks for the depth column, six for the pile column.
            EXPECT_EQ(R.DEPTH_COL_HEAD(4).view(), "**********");
            EXPECT_EQ(R.PILE_COL_HEAD(1).view(), " PILE ");
            EXPECT_EQ(R.PILE_COL_HEAD(2).view(), "      ");
            EXPECT_EQ(R.PILE_COL_HEAD(3).view(), "      ");
            EXPECT_EQ(R.PILE_COL_HEAD(4).view(), "******");
        }
    }
}

// The same quantity can read differently by dimension: quantity 9 is "BENDING" over "MOMENT" in
// two dimensions, but "MOMENT" over "z-DIR" in three.
TEST(ResultLabels, HeadingsOfTheDimension) {
    struct Case {
        int dim;
        int q;
        const char* head1;
        // Letter case counts: quantity 4 expects "y-z-DIR" and quantity 8 "Y-Z-DIR", which is all
        // that separates their headings.
        const char* head2;
    };
    const Case cases[] = {
        {2, 1, "  DISPL.  ", "   x-DIR  "},  {2, 9, "  BENDING ", "  MOMENT  "},  {2, 12, "   SHEAR  ", "   FORCE  "},
        {2, 15, "   SOIL   ", " REACTION "}, {2, 18, "   AXIAL  ", "   FORCE  "},  {2, 20, " FLEXURAL ", " RIGIDITY "},
        {2, 22, "DISTRIBUT.", "   LOAD   "}, {2, 25, " DEM./CAP.", "   SHEAR  "},  {3, 4, "  DISPL.  ", "  y-z-DIR "},
        {3, 8, "  DISPL.  ", "  Y-Z-DIR "},  {3, 9, "  MOMENT  ", "   z-DIR  "},  {3, 10, "  MOMENT  ", "   y-DIR  "},
        {3, 17, "SOIL REACT", "  y-z-DIR "}, {3, 18, " AXIAL F. ", "   x-DIR  "},  {3, 21, "FLEX. RIG.", "   y-DIR  "},
        {3, 23, "DIST. LOAD", "   z-DIR  "}, {3, 24, " DEM./CAP.", "  MOMENT  "},
        // Any dimension other than 3 takes the two-dimensional texts.
        {0, 9, "  BENDING ", "  MOMENT  "},  {5, 20, " FLEXURAL ", " RIGIDITY "},
    };
    // Reset once for all rows, so every call has to replace the texts of the previous dimension.
    // The rows with dimensions 0 and 5 come after the three-dimensional ones and would show any
    // heading left over from them.
    RESET_ALL_STORAGE();
    SET_UNIT_LABELS(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("dimension " + std::to_string(c.dim) + ", quantity " + std::to_string(c.q));
        SET_RESULT_LABELS(c.dim);
        EXPECT_EQ(RESULT_LABELS.RESULT_HEAD1(c.q).view(), c.head1);
        EXPECT_EQ(RESULT_LABELS.RESULT_HEAD2(c.q).view(), c.head2);
    }
}

TEST(ResultLabels, TwoDimensionalRunLeavesTheOtherQuantitiesBlank) {
    RESET_ALL_STORAGE();
    SET_UNIT_LABELS(-1, 0);
    // A three-dimensional set first: the two-dimensional one must clear it.
    SET_RESULT_LABELS(3);
    // Proves that every quantity has a first heading line at this point; otherwise a blank found
    // after the next call would not show that anything was cleared.
    for (int q = 1; q <= MAX_RESULT_QUANTITIES; ++q) EXPECT_NE(RESULT_LABELS.RESULT_HEAD1(q).view(), "          ");
    SET_RESULT_LABELS(2);
    const std::string blank(10, ' ');
    for (int q = 1; q <= MAX_RESULT_QUANTITIES; ++q) {
        SCOPED_TRACE("quantity " + std::to_string(q));
        // The quantities that keep texts in two dimensions. A quantity added to or dropped from
        // the two-dimensional set must be changed here too.
        const bool has_texts = q == 1 || q == 2 || q == 5 || q == 6 || q == 9 || q == 12 || q == 15 || q == 18 ||
                               q == 19 || q == 20 || q == 22 || q == 24 || q == 25;
        // Comparing the two truth values checks both directions: a listed quantity without a
        // heading fails, and so does an unlisted one, such as 4, that still holds its
        // three-dimensional heading.
        EXPECT_EQ(RESULT_LABELS.RESULT_HEAD1(q).view() != blank, has_texts);
        EXPECT_EQ(RESULT_LABELS.RESULT_HEAD2(q).view() != blank, has_texts);
        // Every quantity with texts has a unit line except the demand/capacity ratios.
        EXPECT_EQ(RESULT_LABELS.RESULT_UNITS(q).view() != blank, has_texts && q < 24);
    }
}

}  // namespace
