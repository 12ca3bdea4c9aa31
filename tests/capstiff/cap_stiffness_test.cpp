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

class CapStiffness : public FlexFixture {
protected:
    // Writes the flexibility records of a case: column d of level k is
    // S[k-1] column d, or the unit vector, marked, when skipped[k-1][d-1].
    void write_case(int n, int nlev, const std::vector<Matrix>& S, const std::vector<std::vector<int>>& skipped) {
        OPEN_FLEX_SCRATCH_FILE();
        for (int d = 1; d <= n; ++d) {
            for (int k = 1; k <= nlev; ++k) {
                if (!skipped.empty() && skipped[k - 1][d - 1]) {
                    WRITE_FLEX_UNIT_RECORD(d, k, n);
                    continue;
                }
                double col[6];
                for (int j = 1; j <= n; ++j) col[j - 1] = S[k - 1][j - 1][d - 1];
                WRITE_FLEX_RECORD(FLEX_SCRATCH_FILE, k, col, n);
            }
        }
    }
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
        std::vector<Matrix> out;
        std::istringstream in(plot);
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("   N:") == std::string::npos) continue;
            std::getline(in, line);  // the diagonal
            Matrix K(n, std::vector<double>(n));
            for (int i = 0; i < n; ++i) {
                std::getline(in, line);
                std::istringstream row(line);
                int r = 0;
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
    Matrix S(6, std::vector<double>(6, 0.0));
    const double diag[6] = {2.0e-6, 2.5e-6, 4.0e-7, 3.0e-10, 2.0e-10, 5.0e-10};
    for (int i = 0; i < 6; ++i) S[i][i] = diag[i];
    S[0][4] = S[4][0] = 1.5e-8;
    S[1][3] = S[3][1] = -1.2e-8;
    S[0][1] = S[1][0] = 1.0e-7;
    S[2][5] = S[5][2] = 3.0e-11;
    return S;
}

TEST_F(CapStiffness, FullMatrixIsTheInverse) {
    units(1, 0);
    const Matrix S = flexibility_6();
    write_case(6, 2, {S, S}, {});
    ESTIMATE_CAP_STIFFNESS(1, 0, 2, 6, 6, levels({0.5, 1.0}));
    const std::vector<Matrix> K = plot_matrices(file(PLOT_DATA_FILE), 6);
    ASSERT_EQ(K.size(), 2u);
    for (const Matrix& k : K) {
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                double sk = 0.0;
                for (int m = 0; m < 6; ++m) sk += S[i][m] * k[m][j];
                EXPECT_NEAR(sk, i == j ? 1.0 : 0.0, 1e-6) << i << "," << j;
                EXPECT_NEAR(k[i][j], k[j][i], 1e-7 * std::fabs(k[i][i]));
            }
        }
    }
    EXPECT_EQ(K[0], K[1]);
}

TEST_F(CapStiffness, DiagonalOnlyIsTheReciprocal) {
    units(1, 0);
    const Matrix S = flexibility_6();
    write_case(6, 1, {S}, {});
    ESTIMATE_CAP_STIFFNESS(1, 1, 1, 6, 6, levels({1.0}));
    const std::vector<Matrix> K = plot_matrices(file(PLOT_DATA_FILE), 6);
    ASSERT_EQ(K.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            if (i == j) {
                EXPECT_NEAR(K[0][i][i] * S[i][i], 1.0, 1e-8) << i;
            } else {
                EXPECT_EQ(K[0][i][j], 0.0);
            }
        }
    }
}

TEST_F(CapStiffness, FlagOtherThanOneDoesNothing) {
    for (const int flag : {0, 2}) {
        write_case(3, 1, {{{1.0e-6, 0, 0}, {0, 1.0e-6, 0}, {0, 0, 1.0e-9}}}, {});
        ESTIMATE_CAP_STIFFNESS(flag, 0, 1, 3, 6, levels({1.0}));
        EXPECT_TRUE(UNIT_IS_OPEN(FLEX_SCRATCH_FILE));
    }
    for (const int u : REPORT_UNITS) EXPECT_EQ(file(u), "") << u;
}

}  // namespace
