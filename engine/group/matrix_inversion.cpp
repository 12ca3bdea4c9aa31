/*
 * Inverts a small matrix where it stands, with no second matrix. Each pass takes the largest
 * element left as pivot, moves it to the diagonal by a row swap, scales its row and clears its
 * column in the other rows. The swaps are remembered, because the finished array needs the
 * matching column swaps before it is the inverse.
 */
#include "group/matrix_inversion.h"

#include <cmath>
#include <utility>

namespace {
constexpr int MAX_ORDER = 12;
}

void INVERT_MATRIX_GJ(double* A, const int& N, const int& NP, int& ISING) {
    ISING = 0;
    const int n = N;
    if (n <= 0) return;
    if (n > MAX_ORDER) {  // beyond the bookkeeping arrays: never met by the callers
        ISING = 1;
        return;
    }
    const int ld = NP;
    auto a = [A, ld](int i, int j) -> double& { return A[(i - 1) + (j - 1) * ld]; };

    // Pivot counts of the columns and the rows and columns of each pass.
    FArray<int, MAX_ORDER> used;
    FArray<int, MAX_ORDER> row_of_pass;
    FArray<int, MAX_ORDER> col_of_pass;
    for (int j = 1; j <= n; ++j) used(j) = 0;

    for (int pass = 1; pass <= n; ++pass) {
        double largest = 0.0;
        int pr = 0;
        int pc = 0;
        for (int j = 1; j <= n; ++j) {
            if (used(j) == 1) continue;
            for (int k = 1; k <= n; ++k) {
                if (used(k) == 0) {
                    // With >= even a zero sets pr and pc, so a remaining block of zeros goes on to
                    // the zero-pivot test below.
                    if (std::fabs(a(j, k)) >= largest) {
                        largest = std::fabs(a(j, k));
                        pr = j;
                        pc = k;
                    }
                } else if (used(k) > 1) {
                    ISING = 1;
                    return;
                }
            }
        }
        // A matrix of NaNs finds no pivot at all: singular as well.
        if (pc == 0) {
            ISING = 1;
            return;
        }
        used(pc) += 1;
        if (pr != pc) {
            for (int l = 1; l <= n; ++l) std::swap(a(pr, l), a(pc, l));
        }
        row_of_pass(pass) = pr;
        col_of_pass(pass) = pc;
        if (a(pc, pc) == 0.0) {
            ISING = 1;
            return;
        }
        const double q = 1.0 / a(pc, pc);
        // The pivot's place now holds the inverse's element: a 1 by 1 matrix of 4 gives q = 0.25,
        // then 1, then 0.25.
        a(pc, pc) = 1.0;
        for (int l = 1; l <= n; ++l) a(pc, l) *= q;
        for (int ll = 1; ll <= n; ++ll) {
            if (ll == pc) continue;
            const double g = a(ll, pc);
            a(ll, pc) = 0.0;
            for (int l = 1; l <= n; ++l) a(ll, l) -= a(pc, l) * g;
        }
    }
    // The swaps must be undone last first, since later ones acted on rows already moved.
    for (int pass = n; pass >= 1; --pass) {
        const int r = row_of_pass(pass);
        const int c = col_of_pass(pass);
        if (r != c) {
            for (int k = 1; k <= n; ++k) std::swap(a(k, r), a(k, c));
        }
    }
}
