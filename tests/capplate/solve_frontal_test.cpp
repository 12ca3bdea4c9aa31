// The frontal solver against a dense solution of the assembled system, the
// order of elimination and the reuse of front positions, prescribed DOFs and
// their reactions, pivots that are negative, zero or not a number, and
// storage that cannot be obtained.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "base/storage_reset.h"
#include "capplate/solve_frontal.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_equation_records.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/run_error_detail.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

PlateFeArrays& A = PLATE_FE_ARRAYS;
PlateEquationRecords& REC = PLATE_EQUATION_RECORDS;

using Matrix = std::vector<std::vector<double>>;

struct Restraint {
    int node;
    int code[6];
    double value[6];
};

// A mesh of element node lists with given element matrices (full, as stored)
// and vectors, restraints, solved by SOLVE_FRONTAL.
class FrontalModel {
public:
    FrontalModel(int nnode, int npoin, const std::vector<std::vector<int>>& elements, int front_size = 60) {
        RESET_ALL_STORAGE();
        PlateFeControl& c = PLATE_FE_CONTROL;
        c.NNODE = nnode;
        c.NPOIN = npoin;
        c.NELEM = int(elements.size());
        c.FRONT_SIZE = front_size;
        SET_PLATE_FIXED_CONTROL_VALUES();
        nevab = c.NEVAB;
        neq = 6 * npoin;
        A.ELEMENT_NODES.allocate(nnode, c.NELEM);
        for (int e = 1; e <= c.NELEM; ++e)
            for (int a = 1; a <= nnode; ++a) A.ELEMENT_NODES(a, e) = elements[e - 1][a - 1];
        A.ELEMENT_STIFFNESS.allocate(nevab, nevab, c.NELEM);
        A.ELEMENT_VECTORS.allocate(nevab, c.NELEM);
        A.DSDIS.allocate(neq);
        A.NODAL_RHS.allocate(neq);
        set_restraints({});
        UNIT_OPEN(PLATE_ECHO_FILE, folder.path("plate.echo"), UnitMode::WRITE_NEW);
    }
    ~FrontalModel() {
        UNIT_CLOSE(PLATE_ECHO_FILE);
        RELEASE_PLATE_FE_ARRAYS();
    }

    // Random symmetric positive definite element matrices (B B^T + n I) and
    // random element vectors.
    void random_elements(unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (int e = 1; e <= PLATE_FE_CONTROL.NELEM; ++e) {
            Matrix b(nevab, std::vector<double>(nevab));
            for (auto& row : b)
                for (double& v : row) v = u(rng);
            for (int i = 1; i <= nevab; ++i) {
                for (int j = 1; j <= nevab; ++j) {
                    double s = (i == j) ? nevab : 0.0;
                    for (int k = 0; k < nevab; ++k) s += b[i - 1][k] * b[j - 1][k];
                    A.ELEMENT_STIFFNESS(i, j, e) = s;
                }
                A.ELEMENT_VECTORS(i, e) = u(rng);
            }
        }
    }

    void set_restraints(const std::vector<Restraint>& r) {
        PLATE_FE_CONTROL.NVFIX = int(r.size());
        A.RESTRAINED_NODE.allocate(int(r.size()));
        A.RESTRAINT_CODE.allocate(6, int(r.size()));
        A.RESTRAINT_VALUE.allocate(6, int(r.size()));
        for (int i = 1; i <= int(r.size()); ++i) {
            A.RESTRAINED_NODE(i) = r[i - 1].node;
            for (int d = 1; d <= 6; ++d) {
                A.RESTRAINT_CODE(d, i) = r[i - 1].code[d - 1];
                A.RESTRAINT_VALUE(d, i) = r[i - 1].value[d - 1];
            }
        }
    }

    int solve() {
        int status = 0;
        SOLVE_FRONTAL(A.RESTRAINT_VALUE, A.DSDIS, A.ELEMENT_VECTORS, A.RESTRAINED_NODE, A.NODAL_RHS,
                      A.ELEMENT_STIFFNESS, A.RESTRAINT_CODE, A.ELEMENT_NODES, status);
        return status;
    }

    // The assembled matrix (upper triangles of the elements, mirrored) and
    // right-hand side.
    void assemble(Matrix& k, std::vector<double>& f) const {
        k.assign(neq, std::vector<double>(neq, 0.0));
        f.assign(neq, 0.0);
        const int nnode = PLATE_FE_CONTROL.NNODE;
        for (int e = 1; e <= PLATE_FE_CONTROL.NELEM; ++e) {
            for (int p = 1; p <= nevab; ++p) {
                const int gp = 6 * (A.ELEMENT_NODES((p - 1) / 6 + 1, e) - 1) + (p - 1) % 6;
                f[gp] += A.ELEMENT_VECTORS(p, e);
                for (int q = 1; q <= nevab; ++q) {
                    const int gq = 6 * (A.ELEMENT_NODES((q - 1) / 6 + 1, e) - 1) + (q - 1) % 6;
                    k[gp][gq] += A.ELEMENT_STIFFNESS(std::min(p, q), std::max(p, q), e);
                }
            }
        }
        (void)nnode;
    }

    std::string echo() {
        UNIT_CLOSE(PLATE_ECHO_FILE);
        return folder.read_file("plate.echo");
    }

    int nevab = 0, neq = 0;
    RunFolder folder;
};

// Dense solution with partial pivoting; equations in `fixed` take their
// given value.
std::vector<double> dense_solve(Matrix k, std::vector<double> f, const std::vector<std::pair<int, double>>& fixed = {}) {
    const int n = int(f.size());
    for (auto [eq, v] : fixed) {
        for (int i = 0; i < n; ++i) {
            if (i == eq) continue;
            f[i] -= k[i][eq] * v;
            k[i][eq] = 0.0;
        }
        std::fill(k[eq].begin(), k[eq].end(), 0.0);
        k[eq][eq] = 1.0;
        f[eq] = v;
    }
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(k[r][c]) > std::abs(k[piv][c])) piv = r;
        std::swap(k[c], k[piv]);
        std::swap(f[c], f[piv]);
        for (int r = c + 1; r < n; ++r) {
            const double m = k[r][c] / k[c][c];
            for (int j = c; j < n; ++j) k[r][j] -= m * k[c][j];
            f[r] -= m * f[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = f[r];
        for (int j = r + 1; j < n; ++j) s -= k[r][j] * x[j];
        x[r] = s / k[r][r];
    }
    return x;
}

void EXPECT_SOLUTION(const std::vector<double>& want, double tol) {
    double scale = 0.0;
    for (double v : want) scale = std::max(scale, std::abs(v));
    for (int n = 1; n <= int(want.size()); ++n) EXPECT_NEAR(A.DSDIS(n), want[n - 1], tol * scale) << "equation " << n;
}

// Two eight-node elements side by side sharing nodes 2, 6 and 3.
const std::vector<std::vector<int>> TWO_ELEMENTS = {{1, 2, 3, 4, 5, 6, 7, 8}, {2, 9, 10, 3, 11, 12, 13, 6}};

TEST(SolveFrontal, TwoElementsMatchTheDenseSolution) {
    FrontalModel fm(8, 13, TWO_ELEMENTS);
    fm.random_elements(1);
    ASSERT_EQ(fm.solve(), 0);
    Matrix k;
    std::vector<double> f;
    fm.assemble(k, f);
    EXPECT_SOLUTION(dense_solve(k, f), 1e-12);
    // No restraints: no reactions.
    for (int n = 1; n <= 78; ++n) EXPECT_EQ(A.NODAL_RHS(n), 0.0);

    // Garbage below the diagonal of the element matrices changes nothing.
    std::vector<double> first(78);
    for (int n = 1; n <= 78; ++n) first[n - 1] = A.DSDIS(n);
    for (int e = 1; e <= 2; ++e)
        for (int j = 1; j <= 48; ++j)
            for (int i = j + 1; i <= 48; ++i) A.ELEMENT_STIFFNESS(i, j, e) = 1e3 * (i - j) + e;
    ASSERT_EQ(fm.solve(), 0);
    for (int n = 1; n <= 78; ++n) EXPECT_EQ(A.DSDIS(n), first[n - 1]);
}

// After element 1 the nodes seen only there (1, 4, 5, 7, 8) are eliminated in
// element node order, DOFs 1 to 6, from the positions they took (element
// position 6 (a - 1) + d); element 2's new nodes take the freed positions,
// lowest first, in its node order (9, 10, 11, 12, 13).
TEST(SolveFrontal, EliminationOrderAndReusedPositions) {
    FrontalModel fm(8, 13, TWO_ELEMENTS);
    fm.random_elements(2);
    ASSERT_EQ(fm.solve(), 0);
    ASSERT_EQ(REC.COUNT, 78);
    const int own_nodes[] = {1, 4, 5, 7, 8};
    const int own_positions[] = {1, 4, 5, 7, 8};  // element node position a of each
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        for (int d = 1; d <= 6; ++d) {
            ++k;
            EXPECT_EQ(REC.EQUATION(k), 6 * (own_nodes[i] - 1) + d) << "record " << k;
            EXPECT_EQ(REC.POSITION(k), 6 * (own_positions[i] - 1) + d) << "record " << k;
        }
    }
    // Element 2 eliminates every one of its nodes, in its node order:
    // 2 (kept 7-12), 9 (1-6), 10 (19-24), 3 (kept 13-18), 11 (25-30), 12 (37-42),
    // 13 (43-48), 6 (kept 31-36).
    const int nodes2[] = {2, 9, 10, 3, 11, 12, 13, 6};
    const int first_pos2[] = {7, 1, 19, 13, 25, 37, 43, 31};
    for (int i = 0; i < 8; ++i) {
        for (int d = 1; d <= 6; ++d) {
            ++k;
            EXPECT_EQ(REC.EQUATION(k), 6 * (nodes2[i] - 1) + d) << "record " << k;
            EXPECT_EQ(REC.POSITION(k), first_pos2[i] + d - 1) << "record " << k;
        }
    }
    // A record's row holds the pivot at its own position and 0 at the free
    // positions: the first record's row has no entries beyond position 48.
    EXPECT_GT(REC.ROW(1, 1), 0.0);
    for (int j = 49; j <= 60; ++j) EXPECT_EQ(REC.ROW(j, 1), 0.0);
}

// A node in elements 1 and 3 of a strip of three four-node elements stays in
// the front through element 2 and is eliminated after element 3.
TEST(SolveFrontal, NodeOfElementsOneAndThreeIsEliminatedAfterElementThree) {
    const std::vector<std::vector<int>> strip = {{1, 2, 3, 4}, {2, 5, 6, 3}, {5, 7, 8, 1}};
    FrontalModel fm(4, 8, strip);
    fm.random_elements(3);
    ASSERT_EQ(fm.solve(), 0);
    // Element 1 eliminates node 4; element 2 nodes 2, 6 and 3; element 3 the rest.
    std::vector<int> order;
    for (int k = 1; k <= REC.COUNT; k += 6) order.push_back((REC.EQUATION(k) - 1) / 6 + 1);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 6, 3, 5, 7, 8, 1}));
    Matrix k;
    std::vector<double> f;
    fm.assemble(k, f);
    EXPECT_SOLUTION(dense_solve(k, f), 1e-12);
}

// Prescribed DOFs: exactly the value handed in, the reaction K x - F of the
// assembled system, 0 at every DOF that is not prescribed (also at the free
// DOFs of a restrained node whose entry carries a value there).
TEST(SolveFrontal, PrescribedDofsHoldTheirValueAndReaction) {
    FrontalModel fm(8, 13, TWO_ELEMENTS);
    fm.random_elements(4);
    fm.set_restraints({
        {6, {1, 0, 1, 0, 0, 0}, {0.25, 9.0, -0.5, 9.0, 9.0, 9.0}},   // shared mid-side node
        {1, {0, 0, 0, 1, 2, -1}, {7.0, 7.0, 7.0, 0.125, 7.0, 7.0}},  // codes other than 1 are free
    });
    ASSERT_EQ(fm.solve(), 0);
    const std::vector<std::pair<int, double>> fixed = {{30, 0.25}, {32, -0.5}, {3, 0.125}};
    Matrix k;
    std::vector<double> f;
    fm.assemble(k, f);
    EXPECT_SOLUTION(dense_solve(k, f, fixed), 1e-12);
    for (auto [eq0, v] : fixed) EXPECT_EQ(A.DSDIS(eq0 + 1), v);
    for (int n = 1; n <= 78; ++n) {
        const bool prescribed = std::any_of(fixed.begin(), fixed.end(), [&](auto p) { return p.first == n - 1; });
        if (!prescribed) {
            EXPECT_EQ(A.NODAL_RHS(n), 0.0) << n;
            continue;
        }
        double kx = 0.0;
        for (int j = 1; j <= 78; ++j) kx += k[n - 1][j - 1] * A.DSDIS(j);
        EXPECT_NEAR(A.NODAL_RHS(n), kx - f[n - 1], 1e-11 * (std::abs(kx) + 1)) << n;
    }
}

// One four-node element with a diagonal matrix: a negative diagonal is
// accepted and gives R/K; a zero diagonal, free or prescribed, or a diagonal
// that is not a number gives its line in the plate echo and status 53.
TEST(SolveFrontal, PivotsNegativeZeroAndNotANumber) {
    struct Case {
        double diag7;
        bool prescribed;
        const char* echo;
    };
    const Case cases[] = {
        {-4.0, false, ""},
        {0.0, false, "    NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO.    7 OF VALUE      0.000000E+00\n"},
        {0.0, true, "    NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO.    7 OF VALUE      0.000000E+00\n"},
        {std::nan(""), false, "    NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO.    7 OF VALUE               NaN\n"},
    };
    for (const Case& c : cases) {
        FrontalModel fm(4, 4, {{1, 2, 3, 4}});
        for (int i = 1; i <= 24; ++i) {
            A.ELEMENT_STIFFNESS(i, i, 1) = 2.0 + i;
            A.ELEMENT_VECTORS(i, 1) = 1.0 + 0.5 * i;
        }
        A.ELEMENT_STIFFNESS(7, 7, 1) = c.diag7;  // UX of node 2
        if (c.prescribed) fm.set_restraints({{2, {1, 0, 0, 0, 0, 0}, {3.0, 0, 0, 0, 0, 0}}});
        const int status = fm.solve();
        if (!*c.echo) {
            ASSERT_EQ(status, 0);
            EXPECT_EQ(A.DSDIS(7), (1.0 + 3.5) / -4.0);
            EXPECT_EQ(A.DSDIS(1), 1.5 / 3.0);
            EXPECT_EQ(fm.echo(), "");
            continue;
        }
        EXPECT_EQ(status, ZORVA_STATUS_PLATE_ZERO_PIVOT);
        EXPECT_EQ(fm.echo(), c.echo);
        ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 1);
        EXPECT_NE(RUN_ERROR_DETAIL.LINE(1).trimmed().find("EQUATION 7"), std::string::npos);
    }
}

// A front too large to obtain, or one too small for the mesh: status 57, no
// write outside the storage.
TEST(SolveFrontal, StorageThatCannotBeObtainedGivesItsStatus) {
    for (int front : {1 << 30, 40}) {
        FrontalModel fm(8, 13, TWO_ELEMENTS, front);
        fm.random_elements(5);
        EXPECT_EQ(fm.solve(), ZORVA_STATUS_PLATE_NO_MEMORY) << front;
        ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 1);
    }
}

}  // namespace
