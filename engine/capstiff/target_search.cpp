// The next load factor of a target-deflection search, from the history of the
// point's runs: the secant through the origin after one run, interpolation
// between the bracketing runs (or extrapolation from the outer two) after more;
// and the factor moved off those that failed to converge.
#include "capstiff/target_search.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "model/target_deflection_state.h"

namespace {

// Keeps the history in ascending order of factors: the last pair goes before
// the first pair of strictly larger factor, after those of equal factor.
void order_last_pair(TargetDeflectionState& S, int N) {
    int i = 0;
    for (int k = 1; k <= N - 1; ++k) {
        if (S.HIST_FACTOR(k) > S.HIST_FACTOR(N)) {
            i = k;
            break;
        }
    }
    if (i == 0) return;
    const double d = S.HIST_DISP(N);
    const double f = S.HIST_FACTOR(N);
    for (int k = N; k > i; --k) {
        S.HIST_DISP(k) = S.HIST_DISP(k - 1);
        S.HIST_FACTOR(k) = S.HIST_FACTOR(k - 1);
    }
    S.HIST_DISP(i) = d;
    S.HIST_FACTOR(i) = f;
}

}  // namespace

void NEXT_TARGET_LOAD_FACTOR() {
    TargetDeflectionState& S = TARGET_DEFLECTION_STATE;
    const int N = std::min(S.HIST_COUNT, TARGET_HISTORY_SIZE);
    const double T = S.TARGET_DISP;
    if (N <= 0) {
        S.SEARCH_FACTOR = 0.0;
        return;
    }
    if (N == 1) {
        S.SEARCH_FACTOR = std::fabs(S.HIST_DISP(1)) > sp(0.0001f) ? T * S.HIST_FACTOR(1) / S.HIST_DISP(1) : 1.0;
        return;
    }
    order_last_pair(S, N);
    int a = 1, b = 2;
    if (T <= S.HIST_DISP(1)) {
        a = 1;
        b = 2;
    } else if (T >= S.HIST_DISP(N)) {
        a = N - 1;
        b = N;
    } else {
        for (int k = 2; k <= N; ++k) {
            if (S.HIST_DISP(k) >= T) {
                a = k - 1;
                b = k;
                break;
            }
        }
    }
    const double dd = S.HIST_DISP(b) - S.HIST_DISP(a);
    if (dd == 0.0) {
        // Two runs of the same displacement give no slope: halve the bracket.
        S.SEARCH_FACTOR = (S.HIST_FACTOR(a) + S.HIST_FACTOR(b)) / 2.0;
        return;
    }
    S.SEARCH_FACTOR = S.HIST_FACTOR(a) + (T - S.HIST_DISP(a)) * (S.HIST_FACTOR(b) - S.HIST_FACTOR(a)) / dd;
}

double FACTOR_CLEAR_OF_FAILURES(const double& FACTOR, const double* FAILED, const int& N) {
    // The failed factor in the way: on FACTOR's side of 0, not beyond it, the
    // nearest to 0. A run that did not converge at a load is taken to fail at
    // any larger one of the same direction too.
    const double side = FACTOR < 0.0 ? -1.0 : 1.0;
    const double size = side * FACTOR;
    double wall = 0.0;
    for (int i = 0; i < N; ++i) {
        const double f = side * FAILED[i];
        if (f > 0.0 && f <= size && (wall == 0.0 || f < wall)) wall = f;
    }
    if (wall == 0.0) return FACTOR;
    // The largest factor of the history below it: the search's converged
    // states nearest the failed one (the failed run's own reached factor is
    // one of them).
    const TargetDeflectionState& S = TARGET_DEFLECTION_STATE;
    double below = 0.0;
    const int M = std::min(S.HIST_COUNT, TARGET_HISTORY_SIZE);
    for (int k = 1; k <= M; ++k) {
        const double f = side * S.HIST_FACTOR(k);
        if (f > below && f < wall) below = f;
    }
    return side * (below + wall) / 2.0;
}
