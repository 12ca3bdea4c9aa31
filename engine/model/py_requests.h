// The printed p-y curves the input asks for: one pile at one depth each.
// Reads: none; writes: none. Holds: PY_REQUESTS.
#pragma once

#include "base/farray.h"

constexpr int MAX_PY_REQUESTS = 50;
// Deflections listed for one printed curve.
constexpr int MAX_PY_REQUEST_Y = 25;

struct PyRequests {
    int NUM_PY_REQUESTS = 0;
    FArray<int, MAX_PY_REQUESTS> PYREQ_PILE;      // pile (group row)
    FArray<double, MAX_PY_REQUESTS> PYREQ_DEPTH;  // depth of the curve
    FArray<int, MAX_PY_REQUESTS> PYREQ_NY;        // deflections given, 0 = the model's default set
    FArray<double, MAX_PY_REQUESTS, MAX_PY_REQUEST_Y> PYREQ_Y;
};

extern PyRequests PY_REQUESTS;
