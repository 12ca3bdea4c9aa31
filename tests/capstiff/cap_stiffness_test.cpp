// The stiffness tables inverted from the flexibility records of a
// flexibility case. The records are written here by hand with the record
// writer; the checks are physical (S times K is the identity, K symmetric,
// the diagonal form the reciprocal of each flexibility), the components not
// estimated (printed as 1.0, named in the warning), a computed flexibility of
// exactly 1.0 that stays a flexibility, a singular matrix, and every line
// against its layout in pounds, kips and SI.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "capstiff/cap_stiffness_from_flexibility.h"
#include "capstiff/flex_fixture.h"
#include "model/stiffness_points.h"
#include "report/flex_record.h"

namespace {

using Matrix = std::vector<std::vector<double>>;

// The fixture stands in for the run that produces flexibilities: write_case puts its records on
// the scratch file, ESTIMATE_CAP_STIFFNESS turns them into tables, and a test then compares whole
// output files or parses the plot data with plot_matrices. The unit system has to be set before
// the estimate, since it decides the labels and the kip scaling.
class CapStiffness : public FlexFixture {
protected:
    // Writes the flexibility records of a case: column d of level k is
    // S[k-1] column d, or the unit vector, marked, when skipped[k-1][d-1].
    void write_case(int n, int nlev, const std::vector<Matrix>& S, const std::vector<std::vector<int>>& skipped) {
        // The flag test calls write_case a second time with this unit still open from its first
        // pass, so the opening has to work on an open unit too.
        OPEN_FLEX_SCRATCH_FILE();
        // The freedom is the outer loop and the level the inner one: for n = 3 and two levels the
        // records run (1,1), (1,2), (2,1), (2,2), (3,1), (3,2) as (freedom, level).
        // WRITE_FLEX_RECORD is passed the level but not the freedom, so swapping the loops would
        // put columns in the wrong place.
        for (int d = 1; d <= n; ++d) {
            for (int k = 1; k <= nlev; ++k) {
                // An empty table means that nothing is skipped, and the emptiness test must come
                // first because the indexing would otherwise run off an empty vector. The table is
                // indexed by level, then by freedom.
                if (!skipped.empty() && skipped[k - 1][d - 1]) {
                    // The column of S is not read for a skipped freedom, so a test may leave zeros
                    // there without making the matrix singular.
                    WRITE_FLEX_UNIT_RECORD(d, k, n);
                    continue;
                }
                // Six is the largest n used, the three-dimensional case; with n = 3 the last three
                // entries stay unset, and n is passed along with the array to bound what is used.
                double col[6];
                // The row index j varies and the column d is fixed: entry j is the movement of
                // freedom j under a load on freedom d. The two not-estimated cases use unsymmetric
                // matrices, so a transposed read here would change their expected K12.
                for (int j = 1; j <= n; ++j) col[j - 1] = S[k - 1][j - 1][d - 1];
                WRITE_FLEX_RECORD(FLEX_SCRATCH_FILE, k, col, n);
            }
        }
    }
    // Levels past the given ones are set to zero. The increment comes before the store because the
    // array counts from 1; the list must not hold more than MAX_STIFF_LEVELS values, as no check
    // is made here.
    FArray<double, MAX_STIFF_LEVELS> levels(std::initializer_list<double> v) {
        FArray<double, MAX_STIFF_LEVELS> l;
        l.fill(0.0);
        int k = 0;
        for (const double x : v) l(++k) = x;
        return l;
    }
    // The stiffness matrices of the plot data: after each "N:" line, the
    // diagonal line and n rows.
    static std::vector<Matrix> plot_matrices(const std::string& plot, int n) {
        // The result has one matrix for each level heading found, so callers assert its size
        // before indexing; a missing heading gives a shorter vector, not an error.
        std::vector<Matrix> out;
        std::istringstream in(plot);
        std::string line;
        while (std::getline(in, line)) {
            // The title line has no such mark and is passed over here. The parser takes a diagonal
            // line and n rows for granted after a heading, so it does not suit a level that prints
            // the singular note in their place; that test compares the text instead.
            if (line.find("   N:") == std::string::npos) continue;
            // This line repeats the diagonal of the matrix below it, so dropping it loses nothing,
            // but it has to be consumed or the rows would be read one line too early.
            std::getline(in, line);  // the diagonal
            Matrix K(n, std::vector<double>(n));
            for (int i = 0; i < n; ++i) {
                std::getline(in, line);
                std::istringstream row(line);
                int r = 0;
                // The leading row number is taken off first, or it would be read as the first
                // stiffness. Checking it against i + 1 reports a lost or extra line as such, not
                // as a wrong stiffness.
                row >> r;
                EXPECT_EQ(r, i + 1);
                for (int j = 0; j < n; ++j) row >> K[i][j];
            }
            out.push_back(K);
        }
        return out;
    }
};

// A symmetric flexibility matrix with couplings between the horizontal
// forces and the rotations, as a linear group gives (internal units).
Matrix flexibility_6() {
    // The couplings are small enough to keep the matrix positive definite and so invertible. The
    // tightest pair is freedoms 1 and 5: 2.0e-6 * 2.0e-10 = 4.0e-16 against 1.5e-8 squared =
    // 2.25e-16. Raising that coupling above 2.0e-8 would break this.
    Matrix S(6, std::vector<double>(6, 0.0));
    const double diag[6] = {2.0e-6, 2.5e-6, 4.0e-7, 3.0e-10, 2.0e-10, 5.0e-10};
    for (int i = 0; i < 6; ++i) S[i][i] = diag[i];
    // Each coupling is set in both triangles at once; the symmetry check on the inverse depends on
    // it.
    S[0][4] = S[4][0] = 1.5e-8;
    S[1][3] = S[3][1] = -1.2e-8;
    S[0][1] = S[1][0] = 1.0e-7;
    S[2][5] = S[5][2] = 3.0e-11;
    return S;
}

TEST_F(CapStiffness, FullMatrixIsTheInverse) {
    // Pounds need no scaling, so the plot data can be multiplied by S directly.
    units(1, 0);
    const Matrix S = flexibility_6();
    // Both levels get the same matrix on purpose: the second inverse can then be compared with the
    // first, and anything left over from inverting level 1 would show as a difference.
    write_case(6, 2, {S, S}, {});
    ESTIMATE_CAP_STIFFNESS(1, 0, 2, 6, levels({0.5, 1.0}));
    const std::vector<Matrix> K = plot_matrices(file(PLOT_DATA_FILE), 6);
    ASSERT_EQ(K.size(), 2u);
    for (const Matrix& k : K) {
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                // This is entry (i, j) of S times K. The stiffnesses come from text with nine
                // significant digits, so the product is an identity only to about that accuracy,
                // magnified by the spread of the terms; hence 1e-6 and not machine precision.
                double sk = 0.0;
                for (int m = 0; m < 6; ++m) sk += S[i][m] * k[m][j];
                EXPECT_NEAR(sk, i == j ? 1.0 : 0.0, 1e-6) << i << "," << j;
                // The tolerance is relative to the diagonal of row i, because the stiffnesses span
                // several orders of magnitude and one absolute limit would not fit them all.
                EXPECT_NEAR(k[i][j], k[j][i], 1e-7 * std::fabs(k[i][i]));
            }
        }
    }
    // Exact equality is fair here, since equal input must print equal digits.
    EXPECT_EQ(K[0], K[1]);
}

// The second argument of 1 selects the diagonal form. It differs from the diagonal of the full
// inverse: K11 is 1 / 2.0e-6 = 500000 here, whereas inverting the coupled matrix gives about
// 1.15e6. The coupled flexibility_6 is therefore used so that the two forms cannot be confused.
TEST_F(CapStiffness, DiagonalOnlyIsTheReciprocal) {
    units(1, 0);
    const Matrix S = flexibility_6();
    write_case(6, 1, {S}, {});
    ESTIMATE_CAP_STIFFNESS(1, 1, 1, 6, levels({1.0}));
    const std::vector<Matrix> K = plot_matrices(file(PLOT_DATA_FILE), 6);
    ASSERT_EQ(K.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            if (i == j) {
                // The product is compared with 1 so that one tolerance serves all six freedoms,
                // from 2.0e-10 to 2.5e-6.
                EXPECT_NEAR(K[0][i][i] * S[i][i], 1.0, 1e-8) << i;
            } else {
                // The couplings of S are nonzero, so exact zeros show that they were dropped and
                // not inverted.
                EXPECT_EQ(K[0][i][j], 0.0);
            }
        }
    }
}

// A flag of 2 is tried as well as 0, so that a test for nonzero in place of a test for 1 would be
// caught.
TEST_F(CapStiffness, FlagOtherThanOneDoesNothing) {
    for (const int flag : {0, 2}) {
        // The records are valid and invertible, so silence afterwards is due to the flag and not
        // to missing data.
        write_case(3, 1, {{{1.0e-6, 0, 0}, {0, 1.0e-6, 0}, {0, 0, 1.0e-9}}}, {});
        ESTIMATE_CAP_STIFFNESS(flag, 0, 1, 3, levels({1.0}));
        // The scratch unit still being open shows that the call did not get as far as closing it.
        EXPECT_TRUE(UNIT_IS_OPEN(FLEX_SCRATCH_FILE));
    }
    // Not even the title may appear. The check follows both passes, so output from either flag
    // would be found.
    for (const int u : REPORT_UNITS) EXPECT_EQ(file(u), "") << u;
}

// Multiplying a flexibility matrix by f divides its inverse by f. In the two-dimensional test,
// where unit columns replace two of the three, this holds for K22 alone: 50000 / 1.25 = 40000 and
// 50000 / 1.6 = 31250, while K12 and K32 are ratios of two scaled terms and stay the same.
Matrix scaled(const Matrix& S, double f) {
    // The copy leaves the caller's matrix unscaled, so the factors 1.25 and 1.6 both apply to the
    // same base and do not compound.
    Matrix r = S;
    for (auto& row : r)
        for (double& x : row) x *= f;
    return r;
}

// Only the horizontal force loaded in 2D, in kips: K11 and K33 are not
// estimated at any level; they print as 1.0 and stand as 1000 on the plot
// data, which the three-component form writes after the scaling.
TEST_F(CapStiffness, TwoDimensionalInKipsWithComponentsNotEstimated) {
    units(1, 1);
    // Columns 1 and 3 are placeholders; the marks below make write_case send unit vectors for
    // them. Column 2 alone carries flexibilities.
    const Matrix S = {{0.0, 1.0e-7, 0.0}, {0.0, 2.0e-5, 0.0}, {0.0, -4.0e-8, 0.0}};
    // One row for each level, one entry for each freedom: freedoms 1 and 3 are skipped at all
    // three levels, so the warning has to be repeated under each table.
    const std::vector<std::vector<int>> skipped = {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}};
    write_case(3, 3, {S, scaled(S, 1.25), scaled(S, 1.6)}, skipped);
    ESTIMATE_CAP_STIFFNESS(1, 0, 3, 3, levels({0.5, 1.0, 1.5}));
    // With the columns 1 and 3 the unit vectors, K(2,2) = 1/S22 (50000,
    // 40000, 31250 lb/in), K(1,2) = -S12/S22 = -0.005, K(3,2) = -S32/S22 =
    // 0.002 at every level, K(1,1) = K(3,3) = 1 scaled to 1000 for kips.
    // The same lines on the results and the summary file.
    const std::string report =
        "\n"
        "\n"
        "     * PILE CAP STIFFNESS ESTIMATION *\n"
        "\n"
        "    UNITS\n"
        "      DOF             1                 2                 3\n"
        "         1        KIP/IN            KIP/IN             KIP/RAD\n"
        "         2        KIP/IN            KIP/IN             KIP/RAD\n"
        "         3          KIP               KIP           KIP-IN/RAD\n"
        "\n"
        "       N:    1  FACTOR :    0.5000\n"
        "      DOF             1                 2                 3\n"
        "         1           1.00000      -5.00000E-06           0.00000     \n"
        "         2           0.00000           50.0000           0.00000     \n"
        "         3           0.00000       2.00000E-06           1.00000     \n"
        "\n"
        "     WARNING : STIFFNESS VALUES FOR COMPONENT(S): K11, K33  \n"
        "     WERE NOT ESTIMATED SINCE THERE WAS NO CONVERGENCE ON PILE CAP OR APPLIED FORCE AT CAP IS ZERO\n"
        "     VALUE OF 1.0 IS PRINTED FOR THE STIFFNESS(ES)\n"
        "\n"
        "\n"
        "       N:    2  FACTOR :    1.0000\n"
        "      DOF             1                 2                 3\n"
        "         1           1.00000      -5.00000E-06           0.00000     \n"
        "         2           0.00000           40.0000           0.00000     \n"
        "         3           0.00000       2.00000E-06           1.00000     \n"
        "\n"
        "     WARNING : STIFFNESS VALUES FOR COMPONENT(S): K11, K33  \n"
        "     WERE NOT ESTIMATED SINCE THERE WAS NO CONVERGENCE ON PILE CAP OR APPLIED FORCE AT CAP IS ZERO\n"
        "     VALUE OF 1.0 IS PRINTED FOR THE STIFFNESS(ES)\n"
        "\n"
        "\n"
        "       N:    3  FACTOR :    1.5000\n"
        "      DOF             1                 2                 3\n"
        "         1           1.00000      -5.00000E-06           0.00000     \n"
        "         2           0.00000           31.2500           0.00000     \n"
        "         3           0.00000       2.00000E-06           1.00000     \n"
        "\n"
        "     WARNING : STIFFNESS VALUES FOR COMPONENT(S): K11, K33  \n"
        "     WERE NOT ESTIMATED SINCE THERE WAS NO CONVERGENCE ON PILE CAP OR APPLIED FORCE AT CAP IS ZERO\n"
        "     VALUE OF 1.0 IS PRINTED FOR THE STIFFNESS(ES)\n"
        "\n";
    // The coupling terms show the kip scaling without any substitute: -0.005 becomes -5.00000E-06
    // and 0.002 becomes 2.00000E-06. The diagonals of the skipped freedoms are 1000 before the
    // division, which is why they come out as 1.00000.
    EXPECT_EQ(file(RESULTS_FILE), report);
    EXPECT_EQ(file(SUMMARY_FILE), report);
    // The plot data stay in pounds although the report is in kips: K22 is 50000 here and 50 there.
    // A reader of this file must not apply the report's unit labels to it.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "     * PILE CAP STIFFNESS ESTIMATION *\n"
              "       N:    1  FACTOR :    0.5000\n"
              "                      1000.00000            50000.0000            1000.00000     \n"
              "         1            1000.00000       -5.00000000E-03            0.00000000     \n"
              "         2            0.00000000            50000.0000            0.00000000     \n"
              "         3            0.00000000        2.00000000E-03            1000.00000     \n"
              "       N:    2  FACTOR :    1.0000\n"
              "                      1000.00000            40000.0000            1000.00000     \n"
              "         1            1000.00000       -5.00000000E-03            0.00000000     \n"
              "         2            0.00000000            40000.0000            0.00000000     \n"
              "         3            0.00000000        2.00000000E-03            1000.00000     \n"
              "       N:    3  FACTOR :    1.5000\n"
              "                      1000.00000            31250.0000            1000.00000     \n"
              "         1            1000.00000       -5.00000000E-03            0.00000000     \n"
              "         2            0.00000000            31250.0000            0.00000000     \n"
              "         3            0.00000000        2.00000000E-03            1000.00000     \n");
    // The runtime file receives the title once, however many levels are estimated, and no table or
    // warning.
    EXPECT_EQ(file(RUNTIME_FILE), "     * PILE CAP STIFFNESS ESTIMATION *\n");
}

// Only the force Y loaded in 3D, in kips: the warning names K11, K33, K44,
// K55 and K66, and the plot data, written before the scaling, shows 1.0.
TEST_F(CapStiffness, ThreeDimensionalInKipsWithComponentsNotEstimated) {
    units(1, 1);
    Matrix S(6, std::vector<double>(6, 0.0));
    // With the other columns unit vectors, column 2 settles the result: K22 = 1 / 4.0e-6 = 250000,
    // K12 = -2.0e-8 / 4.0e-6 = -0.005 and K42 = 1.0e-9 / 4.0e-6 = 2.5e-4. The report divides these
    // by 1000, giving 250, -5.0e-6 and 2.5e-7.
    S[0][1] = 2.0e-8;
    S[1][1] = 4.0e-6;
    S[3][1] = -1.0e-9;
    // There is a single level, so a single row; the one zero is the loaded freedom 2.
    std::vector<std::vector<int>> skipped = {{1, 0, 1, 1, 1, 1}};
    write_case(6, 1, {S}, skipped);
    ESTIMATE_CAP_STIFFNESS(1, 0, 1, 6, levels({1.0}));
    // The same lines on the results and the summary file.
    const std::string report =
        "\n"
        "\n"
        "     * PILE CAP STIFFNESS ESTIMATION *\n"
        "\n"
        "    UNITS\n"
        "    DOF          1              2              3              4              5              6\n"
        "      1       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
        "      2       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
        "      3       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
        "      4         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
        "      5         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
        "      6         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
        "\n"
        "       N:    1  FACTOR :    1.0000\n"
        "    DOF          1              2              3              4              5              6\n"
        "      1        1.00000   -5.00000E-06        0.00000        0.00000        0.00000        0.00000 \n"
        "      2        0.00000        250.000        0.00000        0.00000        0.00000        0.00000 \n"
        "      3        0.00000        0.00000        1.00000        0.00000        0.00000        0.00000 \n"
        "      4        0.00000    2.50000E-07        0.00000        1.00000        0.00000        0.00000 \n"
        "      5        0.00000        0.00000        0.00000        0.00000        1.00000        0.00000 \n"
        "      6        0.00000        0.00000        0.00000        0.00000        0.00000        1.00000 \n"
        "\n"
        "     WARNING : STIFFNESS VALUES FOR COMPONENT(S): K11, K33, K44, K55, K66  \n"
        "     WERE NOT ESTIMATED SINCE THERE WAS NO CONVERGENCE ON PILE CAP OR APPLIED FORCE AT CAP IS ZERO\n"
        "     VALUE OF 1.0 IS PRINTED FOR THE STIFFNESS(ES)\n"
        "\n";
    // The substitutes print as 1.00000 here too, although the plot data hold 1.0 and not 1000 for
    // them. The two forms reach the same report by different orders of writing and scaling.
    EXPECT_EQ(file(RESULTS_FILE), report);
    EXPECT_EQ(file(SUMMARY_FILE), report);
    // This pins the difference from the two-dimensional form, which has 1000 in these diagonal
    // places. Merging the two paths would change one of the files.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "     * PILE CAP STIFFNESS ESTIMATION *\n"
              "       N:    1  FACTOR :    1.0000\n"
              "                      1.00000000            250000.000            1.00000000            1.00000000            1.00000000            1.00000000     \n"
              "         1            1.00000000       -5.00000000E-03            0.00000000            0.00000000            0.00000000            0.00000000     \n"
              "         2            0.00000000            250000.000            0.00000000            0.00000000            0.00000000            0.00000000     \n"
              "         3            0.00000000            0.00000000            1.00000000            0.00000000            0.00000000            0.00000000     \n"
              "         4            0.00000000        2.50000000E-04            0.00000000            1.00000000            0.00000000            0.00000000     \n"
              "         5            0.00000000            0.00000000            0.00000000            0.00000000            1.00000000            0.00000000     \n"
              "         6            0.00000000            0.00000000            0.00000000            0.00000000            0.00000000            1.00000000     \n");
}

// The diagonal-only tables: 3D in SI, 2D in pounds.
TEST_F(CapStiffness, DiagonalTablesInSIAndPounds) {
    // In SI the reciprocals are printed with no factor: 1 / 2.0e-6 = 5.00000E+05 and 1 / 3.0e-10 =
    // 3.33333E+09. Only the labels differ from a run in pounds.
    units(2, 0);
    write_case(6, 1, {flexibility_6()}, {});
    ESTIMATE_CAP_STIFFNESS(1, 1, 1, 6, levels({1.0}));
    // The same lines on the results and the summary file.
    const std::string report =
        "\n"
        "\n"
        "     * PILE CAP STIFFNESS ESTIMATION *\n"
        "\n"
        "    UNITS\n"
        "                K11            K22            K33            K44            K55            K66\n"
        "               KN/ M          KN/ M          KN/ M        KN- M/RAD      KN- M/RAD      KN- M/RAD\n"
        "\n"
        "       N:    1  FACTOR :    1.0000\n"
        "                K11            K22            K33            K44            K55            K66\n"
        "           5.00000E+05    4.00000E+05    2.50000E+06    3.33333E+09    5.00000E+09    2.00000E+09 \n";
    EXPECT_EQ(file(RESULTS_FILE), report);
    EXPECT_EQ(file(SUMMARY_FILE), report);

    // The second half compares whole files, so these three are opened anew; otherwise the SI table
    // would stand in front of the one in pounds. The runtime file is not compared in this test and
    // is left alone.
    for (const int u : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE})
        UNIT_OPEN(u, RUN_FILE_NAMES.PATH(UNIT_RECORD(u)).view(), UnitMode::WRITE_NEW);
    units(1, 0);
    // The off-diagonal terms are there to be ignored: the expected values are the plain
    // reciprocals 1 / 4.0e-6 = 250000, 1 / 2.0e-5 = 50000 and 1 / 5.0e-10 = 2.0e9.
    write_case(3, 1, {{{4.0e-6, 1.0e-7, 0.0}, {1.0e-7, 2.0e-5, -4.0e-8}, {0.0, -4.0e-8, 5.0e-10}}}, {});
    // The factor 2.0 appears in the heading and nowhere else; it does not scale the stiffnesses.
    ESTIMATE_CAP_STIFFNESS(1, 1, 1, 3, levels({2.0}));
    EXPECT_EQ(file(RESULTS_FILE),
              "\n"
              "\n"
              "     * PILE CAP STIFFNESS ESTIMATION *\n"
              "\n"
              "    UNITS\n"
              "                    K11               K22               K33\n"
              "                  LBS/IN            LBS/IN          LBS-IN/RAD\n"
              "\n"
              "       N:    1  FACTOR :    2.0000\n"
              "                    K11               K22               K33\n"
              "                           2.50000E+05           50000.0       2.00000E+09     \n");
    // The report shrinks to one line in the diagonal form, but the plot data keep their full
    // layout with zeros off the diagonal, so the same parser reads both forms.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "     * PILE CAP STIFFNESS ESTIMATION *\n"
              "       N:    1  FACTOR :    2.0000\n"
              "                      250000.000            50000.0000        2.00000000E+09     \n"
              "         1            250000.000            0.00000000            0.00000000     \n"
              "         2            0.00000000            50000.0000            0.00000000     \n"
              "         3            0.00000000            0.00000000        2.00000000E+09     \n");
}

// A computed flexibility that reads back as exactly 1.0 is a flexibility
// like any other: inverted, printed in output units, not named in the
// warning. Only the column of the level run without solution (level 2 of
// degree of freedom 2) is reported as not estimated, and only at its level.
TEST_F(CapStiffness, FlexibilityOfOneIsKept) {
    units(1, 1);
    // The matrix is diagonal, so the stiffnesses are the reciprocals 1, 2 and 4, or 0.001, 0.002
    // and 0.004 in kips. A K11 of 1.0 in pounds looks just like a substitute, which makes it the
    // case where recognising skipped columns by value would fail: it would print as 1.00000 and be
    // named in the warning.
    const Matrix S = {{0.9999999999, 0.0, 0.0}, {0.0, 0.5, 0.0}, {0.0, 0.0, 0.25}};
    // Level 2 is the middle one so that the mark can be seen neither to reach back to level 1 nor
    // to carry on into level 3. S is the same throughout, and its 0.5 is not used at level 2.
    write_case(3, 3, {S, S, S}, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    ESTIMATE_CAP_STIFFNESS(1, 0, 3, 3, levels({1.0, 2.0, 3.0}));
    // At level 2 the two kinds of 1.0 stand side by side: K11 is divided by 1000 to 1.00000E-03,
    // while the substitute K22 stays at 1.00000. Levels 1 and 3 have no warning block at all.
    EXPECT_EQ(file(RESULTS_FILE),
              "\n"
              "\n"
              "     * PILE CAP STIFFNESS ESTIMATION *\n"
              "\n"
              "    UNITS\n"
              "      DOF             1                 2                 3\n"
              "         1        KIP/IN            KIP/IN             KIP/RAD\n"
              "         2        KIP/IN            KIP/IN             KIP/RAD\n"
              "         3          KIP               KIP           KIP-IN/RAD\n"
              "\n"
              "       N:    1  FACTOR :    1.0000\n"
              "      DOF             1                 2                 3\n"
              "         1       1.00000E-03           0.00000           0.00000     \n"
              "         2           0.00000       2.00000E-03           0.00000     \n"
              "         3           0.00000           0.00000       4.00000E-03     \n"
              "\n"
              "       N:    2  FACTOR :    2.0000\n"
              "      DOF             1                 2                 3\n"
              "         1       1.00000E-03           0.00000           0.00000     \n"
              "         2           0.00000           1.00000           0.00000     \n"
              "         3           0.00000           0.00000       4.00000E-03     \n"
              "\n"
              "     WARNING : STIFFNESS VALUES FOR COMPONENT(S): K22  \n"
              "     WERE NOT ESTIMATED SINCE THERE WAS NO CONVERGENCE ON PILE CAP OR APPLIED FORCE AT CAP IS ZERO\n"
              "     VALUE OF 1.0 IS PRINTED FOR THE STIFFNESS(ES)\n"
              "\n"
              "\n"
              "       N:    3  FACTOR :    3.0000\n"
              "      DOF             1                 2                 3\n"
              "         1       1.00000E-03           0.00000           0.00000     \n"
              "         2           0.00000       2.00000E-03           0.00000     \n"
              "         3           0.00000           0.00000       4.00000E-03     \n");
    // The diagonal of level 2 reads 1, 1000, 4: the raising to 1000 applies to the skipped freedom
    // and must not touch the computed 1.0 beside it.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "     * PILE CAP STIFFNESS ESTIMATION *\n"
              "       N:    1  FACTOR :    1.0000\n"
              "                      1.00000000            2.00000000            4.00000000     \n"
              "         1            1.00000000            0.00000000            0.00000000     \n"
              "         2            0.00000000            2.00000000            0.00000000     \n"
              "         3            0.00000000            0.00000000            4.00000000     \n"
              "       N:    2  FACTOR :    2.0000\n"
              "                      1.00000000            1000.00000            4.00000000     \n"
              "         1            1.00000000            0.00000000            0.00000000     \n"
              "         2            0.00000000            1000.00000            0.00000000     \n"
              "         3            0.00000000            0.00000000            4.00000000     \n"
              "       N:    3  FACTOR :    3.0000\n"
              "                      1.00000000            2.00000000            4.00000000     \n"
              "         1            1.00000000            0.00000000            0.00000000     \n"
              "         2            0.00000000            2.00000000            0.00000000     \n"
              "         3            0.00000000            0.00000000            4.00000000     \n");
}

// A flexibility matrix that cannot be inverted (a level of no force whose
// cap did not move) gets a note instead of a half-inverted table; the other
// levels print their tables.
TEST_F(CapStiffness, SingularMatrixGetsANote) {
    units(1, 0);
    const Matrix S = {{4.0e-6, 1.0e-7, 0.0}, {1.0e-7, 2.0e-5, -4.0e-8}, {0.0, -4.0e-8, 5.0e-10}};
    Matrix Z = S;
    // A zero column makes the determinant zero, and it also puts a zero on the diagonal, so the
    // full inverse and the reciprocal of S11 fail alike. Row 1 keeps its coupling of 1.0e-7; the
    // column alone is enough.
    for (int j = 0; j < 3; ++j) Z[j][0] = 0.0;
    // Both forms run on the same records, since each has its own way to meet the zero: as a matrix
    // without an inverse, or as a division by zero.
    for (const int diag : {0, 1}) {
        // Each pass needs empty files because the comparison covers all of their text; the report
        // of the full form would otherwise precede that of the diagonal form.
        for (const int u : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE})
            UNIT_OPEN(u, RUN_FILE_NAMES.PATH(UNIT_RECORD(u)).view(), UnitMode::WRITE_NEW);
        // The singular level comes first, so a correct table at level 2 proves that the failure
        // neither ends the run nor spoils the next matrix. No column is marked as skipped: the
        // zeros are written as computed flexibilities, which is why a note is expected and no
        // warning with substitutes of 1.0.
        write_case(3, 2, {Z, S}, {});
        ESTIMATE_CAP_STIFFNESS(1, diag, 2, 3, levels({0.0, 1.0}));
        // The same line serves the report and the plot data, so it is kept once and joined into
        // both expected texts.
        const std::string note = "     FLEXIBILITY MATRIX IS SINGULAR: STIFFNESS NOT ESTIMATED AT THIS LEVEL\n";
        const std::string head = "\n\n     * PILE CAP STIFFNESS ESTIMATION *\n\n    UNITS\n";
        const std::string full_heading = "      DOF             1                 2                 3\n";
        const std::string diag_heading = "                    K11               K22               K33\n";
        // The note takes the place of the column heading as well as of the rows: at level 1 it
        // follows the factor line directly, and the heading returns at level 2. The unit labels
        // above are printed once and do not depend on any level.
        const std::string report =
            diag == 0 ? head + full_heading +
                            "         1        LBS/IN            LBS/IN             LBS/RAD\n"
                            "         2        LBS/IN            LBS/IN             LBS/RAD\n"
                            "         3          LBS               LBS           LBS-IN/RAD\n"
                            "\n       N:    1  FACTOR :    0.0000\n" +
                            note + "\n       N:    2  FACTOR :    1.0000\n" + full_heading +
                            "         1       2.50037E+05          -1488.32      -1.19065E+05     \n"
                            "         2          -1488.32           59532.7       4.76261E+06     \n"
                            "         3      -1.19065E+05       4.76261E+06       2.38101E+09     \n"
                      : head + diag_heading +
                            "                  LBS/IN            LBS/IN          LBS-IN/RAD\n"
                            "\n       N:    1  FACTOR :    0.0000\n" +
                            note + "\n       N:    2  FACTOR :    1.0000\n" + diag_heading +
                            "                           2.50000E+05           50000.0       2.00000E+09     \n";
        // In the full form K11 is 2.50037E+05 and in the diagonal form 2.50000E+05; the small gap
        // is the effect of the couplings, so the digits also tell which form was run.
        EXPECT_EQ(file(RESULTS_FILE), report);
        EXPECT_EQ(file(SUMMARY_FILE), report);
        // The inverse of level 2 worked exactly from the printed
        // flexibilities: 250037.2079, -1488.316714, -119065.3371, 59532.66855,
        // 4762613.484, 2381009079.
        EXPECT_EQ(file(PLOT_DATA_FILE),
                  "     * PILE CAP STIFFNESS ESTIMATION *\n"
                  "       N:    1  FACTOR :    0.0000\n" +
                      note + "       N:    2  FACTOR :    1.0000\n" +
                      (diag == 0 ? "                      250037.208            59532.6686        2.38100908E+09     \n"
                                   "         1            250037.208           -1488.31671           -119065.337     \n"
                                   "         2           -1488.31671            59532.6686            4762613.48     \n"
                                   "         3           -119065.337            4762613.48        2.38100908E+09     \n"
                                 : "                      250000.000            50000.0000        2.00000000E+09     \n"
                                   "         1            250000.000            0.00000000            0.00000000     \n"
                                   "         2            0.00000000            50000.0000            0.00000000     \n"
                                   "         3            0.00000000            0.00000000        2.00000000E+09     \n"));
    }
}

}  // namespace
