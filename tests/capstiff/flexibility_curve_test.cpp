// The load-displacement and flexibility tables of a cap degree of freedom,
// read back from the curve scratch file: both models, moments and forces,
// pounds, kips and SI, a level without solution, and the call outside a
// flexibility run. Every line is compared with its layout character by
// character; the values are worked from the eight printed digits of the
// records (coefficients per kip are 1000 times the internal ones).
#include <gtest/gtest.h>

#include <string>

#include "capstiff/flex_fixture.h"
#include "capstiff/flexibility_curve.h"
#include "model/stiffness_points.h"
#include "report/flex_record.h"

namespace {

// Sends forces and displacements through the scratch records and checks the tables printed from
// them. A test picks the unit system with units, lets run_levels write the records and call the
// printing routine, then reads the report files with file. That call closes the unit it reads, so
// a second run within one test has to open the report files again. The printing routine sees only
// what the records hold, which is eight digits per value, and it ends the run by closing the curve
// file and clearing the caller's flag.
class FlexibilityCurve : public FlexFixture {
protected:
    // Writes the curve file as the level runs would (the file open, the flag
    // set), then prints the tables.
    void run_levels(int dof, int dim, int nlev, const double* F, const double (*U)[6], const bool* failed) {
        // Both scratch files must be open before the first record, because each level writes to
        // the two of them: its quotients to the first, and its force, displacements and quotients
        // to the curve file.
        OPEN_FLEX_SCRATCH_FILE();
        OPEN_FLEX_CURVE_SCRATCH_FILE();
        const int ndof = dim == 2 ? 3 : 6;
        for (int k = 1; k <= nlev; ++k) {
            // A failed level leaves zeros in the curve file under its negative level number, which
            // sets it apart from a solved level whose displacements are zero. Its entries in F and
            // U are not used.
            if (failed != nullptr && failed[k - 1]) {
                WRITE_FLEX_FAILURE_RECORDS(dof, k, ndof);
            } else {
                WRITE_FLEX_LEVEL_RECORDS(dof, k, ndof, F[k - 1], U[k - 1]);
            }
        }
        // The flag goes in as 1 for an open curve file and has to come back as 0 with the unit
        // closed, so the two never disagree for the caller.
        int open = 1;
        PRINT_FLEXIBILITY_CURVE(ESTIMATION_FLEXIBILITY, dof, nlev, dim, ndof, open);
        EXPECT_EQ(open, 0);
        EXPECT_FALSE(UNIT_IS_OPEN(FLEX_CURVE_SCRATCH_FILE));
    }
};

TEST_F(FlexibilityCurve, MomentY3DInKips) {
    units(1, 1);
    // Internal moments are in lb-in, so 1.2e6 prints as 1200.00 KIP-IN. The first flexibility is
    // 0.01 / 1.2e6 = 8.33333E-09 per lb-in, and 1000 times that, 8.33333E-06, per kip-in.
    const double F[2] = {1.2e6, 2.4e6};
    const double U[2][6] = {{0.01, -0.002, 0.0005, 1.0e-5, 4.0e-4, -3.0e-6},
                            {0.025, -0.005, 0.00125, 2.5e-5, 1.0e-3, -7.5e-6}};
    // Freedom 5 is the moment about Y, so the table holds column 5 of the flexibility matrix, S15
    // to S65: six displacements caused by one load.
    run_levels(5, 3, 2, F, U, nullptr);
    const std::string flex_units =
        "              IN/IN-KIP      IN/IN-KIP      IN/IN-KIP      RAD/IN-KIP     RAD/IN-KIP     RAD/IN-KIP\n"
        "         1    8.33333E-06   -1.66667E-06    4.16667E-07    8.33333E-09    3.33333E-07   -2.50000E-09 \n"
        "         2    1.04167E-05   -2.08333E-06    5.20833E-07    1.04167E-08    4.16667E-07   -3.12500E-09 \n";
    // In the same column 0.01 prints with an exponent and 0.025 in plain decimals, so this text
    // pins both forms of the number layout.
    EXPECT_EQ(file(RESULTS_FILE),
              "\n         N  MOMENT,KIP-IN\n"
              "               DISP X,IN      DISP Y,IN      DISP Z,IN      ROT X,RAD      ROT Y,RAD      ROT Z,RAD\n"
              "         1        1200.00 \n"
              "              1.00000E-02   -2.00000E-03    5.00000E-04    1.00000E-05    4.00000E-04   -3.00000E-06 \n"
              "         2        2400.00 \n"
              "                0.0250000   -5.00000E-03    1.25000E-03    2.50000E-05    1.00000E-03   -7.50000E-06 \n"
              "\n         N         S15            S25            S35            S45            S55            S65\n" +
                  flex_units);
    // The summary file gets the flexibility table without the load-displacement table. Its heading
    // is spaced wider, but the unit line and the rows are the same text, hence the shared string.
    EXPECT_EQ(file(SUMMARY_FILE),
              "\n         N           S15               S25               S35               S45               S55    "
              "           S65\n" +
                  flex_units);
    // Internal units: the moment, the rotation Y in its own column, then
    // the six displacements.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "         1            1200000.00        4.00000000E-04        1.00000000E-02       -2.00000000E-03    "
              "    5.00000000E-04        1.00000000E-05        4.00000000E-04       -3.00000000E-06     \n"
              "         2            2400000.00        1.00000000E-03          0.0250000000       -5.00000000E-03    "
              "    1.25000000E-03        2.50000000E-05        1.00000000E-03       -7.50000000E-06     \n");
}

TEST_F(FlexibilityCurve, LevelWithoutSolution2D) {
    units(1, 0);
    // The zeros of the second level are placeholders, since its failed entry sends it through the
    // failure records. The 2D rows list three displacements, and the language sets the other three
    // to zero.
    const double F[3] = {20000.0, 0.0, 60000.0};
    const double U[3][6] = {{0.5, 0.02, -0.001}, {0.0, 0.0, 0.0}, {1.8, 0.075, -0.0036}};
    const bool failed[3] = {false, true, false};
    run_levels(1, 2, 3, F, U, failed);
    // Level 1 gives 0.5 / 20000 = 2.5E-05 and level 3 gives 1.8 / 60000 = 3.0E-05. Level 2 keeps
    // its place in the numbering, with a message instead of values.
    const std::string flex_table =
        "\n         N           S11               S21               S31\n"
        "                    IN/LBS            IN/LBS           RAD/LBS\n"
        "         1          2.50000E-05       1.00000E-06      -5.00000E-08     \n"
        "         2     NO CONVERGENCE ON PILE CAP\n"
        "         3          3.00000E-05       1.25000E-06      -6.00000E-08     \n";
    EXPECT_EQ(file(RESULTS_FILE),
              "\n         N       FORCE,LBS     VERT. DISP,IN    HOR. DISP Y,IN    ROTATION Z,RAD\n"
              "         1              20000.0 \n"
              "                                    0.50000         0.0200000      -1.00000E-03     \n"
              "         2     NO CONVERGENCE ON PILE CAP\n"
              "         3              60000.0 \n"
              "                                    1.80000         0.0750000      -3.60000E-03     \n" +
                  flex_table);
    EXPECT_EQ(file(SUMMARY_FILE), flex_table);
    // The failed level keeps its full row of columns here, zeros behind a negative level number,
    // while the tables print it as a positive 2. The third column repeats the displacement of the
    // loaded freedom, here 1, ahead of all three displacements.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "         1            20000.0000            0.50000000            0.50000000          0.0200000000    "
              "   -1.00000000E-03     \n"
              "        -2            0.00000000            0.00000000            0.00000000            0.00000000    "
              "        0.00000000     \n"
              "         3            60000.0000            1.80000000            1.80000000          0.0750000000    "
              "   -3.60000000E-03     \n");
}

// The headings of the other forms: a force in 3D in SI, the moment of the
// 2D model in kips and in SI.
TEST_F(FlexibilityCurve, HeadingsByModelAndUnits) {
    const double F[1] = {100.0};
    const double U[1][6] = {{0.001, 0.002, 0.003, 0.004, 0.005, 0.006}};
    units(2, 0);
    run_levels(2, 3, 1, F, U, nullptr);
    // Without kips the quotients are not scaled: 0.001 / 100 = 1.00000E-05 per kN.
    EXPECT_EQ(file(RESULTS_FILE),
              "\n         N     FORCE, KN\n"
              "               DISP X, M      DISP Y, M      DISP Z, M      ROT X,RAD      ROT Y,RAD      ROT Z,RAD\n"
              "         1        100.000 \n"
              "              1.00000E-03    2.00000E-03    3.00000E-03    4.00000E-03    5.00000E-03    6.00000E-03 \n"
              "\n         N         S12            S22            S32            S42            S52            S62\n"
              "                 M/ KN          M/ KN          M/ KN        RAD/ KN        RAD/ KN        RAD/ KN\n"
              "         1    1.00000E-05    2.00000E-05    3.00000E-05    4.00000E-05    5.00000E-05    6.00000E-05 \n");

    for (const int system : {1, 2}) {
        // The results unit was closed by the read above. It is opened as a new file because the
        // heading check below starts at the first character, where text of an earlier run would
        // break it.
        UNIT_OPEN(RESULTS_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(RESULTS_FILE)).view(), UnitMode::WRITE_NEW);
        UNIT_OPEN(SUMMARY_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(SUMMARY_FILE)).view(), UnitMode::WRITE_NEW);
        // The kips flag is on for both systems, yet the labels expected under SI are still KN.
        units(system, 1);
        run_levels(3, 2, 1, F, U, nullptr);
        const std::string results = file(RESULTS_FILE);
        const std::string summary = file(SUMMARY_FILE);
        if (system == 1) {
            // Cutting at the first level row leaves the heading alone, so this check does not
            // depend on the printed values.
            EXPECT_EQ(results.substr(0, results.find("         1")),
                      "\n         N     MOMENT,KIP-IN   VERT. DISP,IN    HOR. DISP Y,IN    ROTATION Z,RAD\n");
            EXPECT_NE(summary.find("\n         N           S13               S23               S33\n"
                                   "                   IN/IN-KIP         IN/IN-KIP        RAD/IN-KIP\n"),
                      std::string::npos)
                << summary;
        } else {
            EXPECT_EQ(results.substr(0, results.find("         1")),
                      "\n         N     MOMENT, KN- M   VERT. DISP, M    HOR. DISP Y, M    ROTATION Z,RAD\n");
            EXPECT_NE(summary.find("                   M/ M- KN          M/ M- KN        RAD/ M- KN\n"), std::string::npos)
                << summary;
        }
    }
}

// Outside a flexibility run the routine touches no file and no flag.
TEST_F(FlexibilityCurve, OtherModeDoesNothing) {
    // One solved level goes into the curve file, so there would be something to print if the mode
    // were ignored.
    OPEN_FLEX_CURVE_SCRATCH_FILE();
    const double u[3] = {1.0, 2.0, 3.0};
    WRITE_FLEX_LEVEL_RECORDS(1, 1, 3, 10.0, u);
    for (const int mode : {0, 1, 3}) {
        int open = 1;
        PRINT_FLEXIBILITY_CURVE(mode, 1, 1, 2, 3, open);
        EXPECT_EQ(open, 1);
        EXPECT_TRUE(UNIT_IS_OPEN(FLEX_CURVE_SCRATCH_FILE));
    }
    // SetUp created these files empty, so any text found here would come from the calls above.
    for (const int u : REPORT_UNITS) EXPECT_EQ(file(u), "") << u;
}

}  // namespace
