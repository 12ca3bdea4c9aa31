// The cap rows of the envelopes: the load and the displacement of the cap at
// the origin of every converged loading widen the two envelopes of the
// current series (the first loading of a series starts them afresh).
// Reads: CASE_COUNT_DONE, RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN; writes: RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN.
#pragma once

#include "base/farray.h"

// Three dimensions: LOAD(1..6) into cap entries 1..6, U(1..6) into 7..12.
void UPDATE_CAP_ENVELOPE(const FArray<double, 6>& LOAD, const FArray<double, 6>& U);
// Two dimensions: the vertical and horizontal load and the moment into cap
// entries 1..3, the vertical and horizontal displacement and the rotation
// into entries 7..9.
void STORE_CAP_RESULTS(const FArray<double, 3>& LOAD, const FArray<double, 3>& U);
