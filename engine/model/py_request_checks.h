// Outcome of the checks of every printed p-y curve request, kept while the
// requested curves are printed after the loadings.
// Reads: none; writes: none. Holds: PY_REQUEST_CHECKS.
#pragma once

#include "base/farray.h"
#include "model/py_requests.h"

// What the checks found for each request.
enum PyRequestOutcome : int {
    PY_REQUEST_ACCEPTED = 0,
    PY_REQUEST_CAP_LEVEL = 1,        // at the level of an embedded cap, the first such request
    PY_REQUEST_CAP_LEVEL_AGAIN = 2,  // at the cap level, not the first
    PY_REQUEST_ABOVE_GROUND = 3,     // at or above the ground surface at the pile
    PY_REQUEST_BELOW_TIP = 4,
    PY_REQUEST_ABOVE_CAP_TOP = 5,    // above the top of the embedded cap
    PY_REQUEST_ABOVE_HEAD = 6        // above the pile head (cap not embedded)
};

struct PyRequestChecks {
    FArray<int, MAX_PY_REQUESTS> REQUEST_STATUS;  // a PyRequestOutcome per request
};
extern PyRequestChecks PY_REQUEST_CHECKS;
