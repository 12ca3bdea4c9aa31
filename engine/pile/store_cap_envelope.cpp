// Cap rows of the envelopes.
#include "pile/store_cap_envelope.h"

#include "base/numeric_helpers.h"
#include "model/case_count_done.h"
#include "model/pile_results.h"

namespace {

// Entry k of the cap rows takes value v.
void store_cap_entry(int k, double v) {
    double& lo = RESULT_ENVELOPE_MIN.CAP_ENVELOPE(k);
    double& hi = RESULT_ENVELOPE_MAX.CAP_ENVELOPE(k);
    // CASE_COUNT_DONE must already be 1 when the first case is stored, otherwise the bounds of an
    // earlier series would survive.
    if (CASE_COUNT_DONE == 1) {
        lo = v;
        hi = v;
    }
    KEEP_MIN(lo, v);
    KEEP_MAX(hi, v);
}

}  // namespace

void UPDATE_CAP_ENVELOPE(const FArray<double, 6>& LOAD, const FArray<double, 6>& U) {
    for (int k = 1; k <= 6; ++k) store_cap_entry(k, LOAD(k));
    for (int k = 1; k <= 6; ++k) store_cap_entry(6 + k, U(k));
}

void STORE_CAP_RESULTS(const FArray<double, 3>& LOAD, const FArray<double, 3>& U) {
    for (int k = 1; k <= 3; ++k) store_cap_entry(k, LOAD(k));
    // The offset stays 6 as in three dimensions, so displacements keep their slots; entries 4 to 6
    // and 10 to 12 are not touched.
    for (int k = 1; k <= 3; ++k) store_cap_entry(6 + k, U(k));
}
