// The pile states read back from the equivalent-stiffness file as the group
// solution writes it: head values, the larger modulus of the two planes,
// tributary lengths of the node springs, and a status with its detail lines
// (never a crash) for a file that is missing, short or unreadable.
#include "capstiff/read_pile_states.h"

#include <gtest/gtest.h>

#include <string>

#include "capstiff_fixture.h"
#include "model/equiv_stiffness_results.h"
#include "model/run_error_detail.h"
#include "report/field_writers.h"
#include "zorva.h"

namespace {

using namespace capstiff_test;

constexpr int U = EQUIV_STIFFNESS_FILE;

// Writes the file of one accepted estimation run from EQUIV_STIFFNESS_RESULTS,
// line by line as the file's writers lay it out.
void write_equiv_file(int dim, int npile) {
    ASSERT_EQ(UNIT_OPEN(U, RUN_FILE_NAMES.PATH(UNIT_RECORD(U)).view(), UnitMode::WRITE_NEW), 0);
    const EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
    const int n = dim == 2 ? 3 : 6;
    WRITE_LAYOUT(U, "('LOAD CASE : ',I5)", 4);
    WRITE_LAYOUT(U, "(5X,'* EQV. STIFFNESS MATRIX AT ORIGIN *')");
    for (int i = 1; i <= n; ++i) {
        WRITE_BLANKS(U, 5);
        for (int j = 1; j <= n; ++j) WRITE_REAL_FIELD(U, 19, 5, 1.0e6 * (i + j));
        END_OUTPUT_LINE(U);
    }
    for (int p = 1; p <= npile; ++p) {
        const int nodes = PILE_SECTIONS.SECT_TYPE_INCREMENTS(PILE_GEOM.PILE_PROPERTY(p)) + 1;
        WRITE_LAYOUT(U, "('* PILE GROUP *',I6)", p);
        WRITE_LAYOUT(U, "(7X,'* PILE TOP EQUIVALENT STIFFNESSES')");
        WRITE_REAL_FIELD(U, 17, 8, E.HEAD_AXIAL_FORCE(p));
        WRITE_REAL_FIELD(U, 17, 8, E.HEAD_AXIAL_SECANT(p));
        if (dim == 3) WRITE_REAL_FIELD(U, 17, 8, E.STATION_SPACING(p));  // the torsional secant in 3D
        END_OUTPUT_LINE(U);
        WRITE_LAYOUT(U, "(7X,'* EQUIVALENT STIFFNESSES ALONG PILE')");
        WRITE_BLANKS(U, 6);
        WRITE_REAL_FIELD(U, 16, 8, dim == 3 ? E.STATION_POSITION(p, 0) : E.STATION_SPACING(p));
        END_OUTPUT_LINE(U);
        for (int s = 1; s <= nodes; ++s) {
            WRITE_BLANKS(U, 6);
            WRITE_REAL_FIELD(U, 16, 8, E.STATION_POSITION(p, s + 3));
            WRITE_REAL_FIELD(U, 17, 8, E.EQUIV_SOIL_MODULUS_1(p, s + 3));
            if (dim == 3) WRITE_REAL_FIELD(U, 17, 8, E.EQUIV_SOIL_MODULUS_2(p, s + 3));
            END_OUTPUT_LINE(U);
        }
    }
    UNIT_CLOSE(U);
}

class ReadPileStates : public ::testing::Test {
protected:
    RunFolder folder;
    void SetUp() override {
        RESET_RUN(2);
        RUN_FILE_NAMES.PATH(UNIT_RECORD(U)) = FText<256>(folder.path("run.eqv"));
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // Pile p of n increments of length h, with moduli that print exactly.
    void pile_results(int p, int t, int n, double h, double force, double axial, double torsion) {
        UNIFORM_PROPERTY(t, n, n * h, 1.0e9, 1.0e9);
        CHAIN_PILE(p, t, 2);
        EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
        E.HEAD_AXIAL_FORCE(p) = force;
        E.HEAD_AXIAL_SECANT(p) = axial;
        E.STATION_SPACING(p) = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3 ? torsion : h;
        E.STATION_POSITION(p, 0) = h;
        for (int s = 1; s <= n + 1; ++s) {
            E.STATION_POSITION(p, s + 3) = (s - 1) * h;
            E.EQUIV_SOIL_MODULUS_1(p, s + 3) = 100.0 * s + 0.25 * p;
            E.EQUIV_SOIL_MODULUS_2(p, s + 3) = s % 2 == 0 ? 1.0e7 + s : 1.5 * s;
        }
    }
};

TEST_F(ReadPileStates, TwoDimensionalPilesReadWithTheirTributaryLengths) {
    pile_results(1, 1, 10, 12.5, 25000.5, 3.75e5, 0.0);
    pile_results(2, 2, 4, 30.0, -1.5e12, 2.0e-3, 0.0);
    PILE_STATE_ARRAYS.STATE_TORSION_SPRING(1) = 77.0;
    PILE_STATE_ARRAYS.NODE_SPRING(1, 12) = 55.0;  // beyond the pile: kept
    write_equiv_file(2, 2);
    int status = 0;
    READ_PILE_STATES(status);
    ASSERT_EQ(status, 0);
    const PileStateArrays& S = PILE_STATE_ARRAYS;
    EXPECT_EQ(S.STATE_AXIAL_FORCE(1), 25000.5);
    EXPECT_EQ(S.STATE_AXIAL_SPRING(1), 3.75e5);
    EXPECT_EQ(S.STATE_AXIAL_FORCE(2), -1.5e12);
    EXPECT_EQ(S.STATE_AXIAL_SPRING(2), 2.0e-3);
    EXPECT_EQ(S.STATE_TORSION_SPRING(1), 77.0);  // untouched in 2D
    // 11 nodes: half an increment at the head and the tip.
    EXPECT_EQ(S.NODE_SPRING(1, 1), 100.25 * 0.5 * 12.5);
    for (int j = 2; j <= 10; ++j) EXPECT_EQ(S.NODE_SPRING(1, j), (100.0 * j + 0.25) * 12.5) << j;
    EXPECT_EQ(S.NODE_SPRING(1, 11), 1100.25 * 0.5 * 12.5);
    EXPECT_EQ(S.NODE_SPRING(1, 12), 55.0);
    EXPECT_EQ(S.NODE_SPRING(2, 1), 100.5 * 0.5 * 30.0);
    EXPECT_EQ(S.NODE_SPRING(2, 3), 300.5 * 30.0);
    EXPECT_EQ(S.NODE_SPRING(2, 5), 500.5 * 0.5 * 30.0);
    EXPECT_FALSE(UNIT_IS_OPEN(U));
}

TEST_F(ReadPileStates, ThreeDimensionalStationsTakeTheLargerModulus) {
    RESET_RUN(3);
    RUN_FILE_NAMES.PATH(UNIT_RECORD(U)) = FText<256>(folder.path("run.eqv"));
    pile_results(1, 1, 3, 20.0, 5000.0, 8.0e5, 6.5e7);
    write_equiv_file(3, 1);
    int status = 0;
    READ_PILE_STATES(status);
    ASSERT_EQ(status, 0);
    const PileStateArrays& S = PILE_STATE_ARRAYS;
    EXPECT_EQ(S.STATE_TORSION_SPRING(1), 6.5e7);
    EXPECT_EQ(S.STATE_AXIAL_SPRING(1), 8.0e5);
    // Stations 1 and 3: plane 1 (100.25, 300.25) beats 1.5 and 4.5; stations
    // 2 and 4: plane 2 (1e7 + s).
    EXPECT_EQ(S.NODE_SPRING(1, 1), 100.25 * 0.5 * 20.0);
    EXPECT_EQ(S.NODE_SPRING(1, 2), (1.0e7 + 2) * 20.0);
    EXPECT_EQ(S.NODE_SPRING(1, 3), 300.25 * 20.0);
    EXPECT_EQ(S.NODE_SPRING(1, 4), (1.0e7 + 4) * 0.5 * 20.0);
}

TEST_F(ReadPileStates, UnreadableFilesGiveTheStatusAndNameTheLine) {
    pile_results(1, 1, 2, 10.0, 1.0, 2.0, 0.0);
    struct Case {
        const char* what;
        std::string text;
        bool missing;  // no file at all
        const char* detail;  // the third detail line
    };
    write_equiv_file(2, 1);
    const std::string good = folder.read_file("run.eqv");
    // The line of the pile-top values (line 8) with a word in place of a number.
    std::string bad = good;
    const std::size_t top = bad.find("* PILE TOP EQUIVALENT STIFFNESSES\n") + 34;
    bad.replace(top + 10, 5, "ABCDE");
    const Case cases[] = {
        {"no file", "", true, "    LINE 0: THE FILE CANNOT BE OPENED FOR READING"},
        {"only the case line of a run that wrote no states", "LOAD CASE :     4\n", false,
         "    LINE 2: THE FILE ENDS HERE"},
        {"last station missing", good.substr(0, good.rfind('\n', good.size() - 2) + 1), false,
         "    LINE 13, PILE 1: THE FILE ENDS HERE"},
        {"a word in a number field", bad, false,
         "    LINE 8, PILE 1: COLUMNS 1 TO 17 HOLD NO NUMBER: '       1.0ABCDE00'"},
    };
    for (const Case& c : cases) {
        RUN_ERROR_DETAIL.NUM_LINES = 0;
        if (c.missing) {
            std::remove(folder.path("run.eqv").c_str());
        } else {
            folder.write_file("run.eqv", c.text);
        }
        int status = 0;
        READ_PILE_STATES(status);
        EXPECT_EQ(status, ZORVA_STATUS_PILE_STATES_UNREADABLE) << c.what;
        ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 3) << c.what;
        EXPECT_EQ(std::string(RUN_ERROR_DETAIL.LINE(2).trimmed()), "    " + folder.path("run.eqv")) << c.what;
        EXPECT_EQ(std::string(RUN_ERROR_DETAIL.LINE(3).trimmed()), c.detail) << c.what;
        EXPECT_FALSE(UNIT_IS_OPEN(U));
    }
}

}  // namespace
