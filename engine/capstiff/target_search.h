// The load factor of the next run of a target-deflection search.
// Reads: TARGET_DEFLECTION_STATE; writes: TARGET_DEFLECTION_STATE.
#pragma once

// From the history of (displacement, factor) pairs of the point's runs in
// TARGET_DEFLECTION_STATE: no pair gives 0; one pair the secant through the
// origin (1.0 when its displacement is about 0); more pairs interpolate (or
// extrapolate) between the two runs that bracket TARGET_DISP, after moving
// the last pair to its place in ascending order of factors. Two bracketing
// runs of equal displacement give the middle of their factors. Stores the
// factor in SEARCH_FACTOR. A count beyond the history is taken as the full
// history.
void NEXT_TARGET_LOAD_FACTOR();

// The factor FACTOR that the search proposes, kept clear of the factors of
// the point whose runs converged for part of their load only (FAILED, N
// values): when FACTOR is at or beyond the failed factor nearest to 0 on its
// side of 0, the middle between that failed factor and the factor of the
// history next below it in size (0 when there is none); otherwise FACTOR
// itself. The factor returned differs from every failed factor.
double FACTOR_CLEAR_OF_FAILURES(const double& FACTOR, const double* FAILED, const int& N);
