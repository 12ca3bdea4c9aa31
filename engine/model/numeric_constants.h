// The one value of pi of every subsystem and the small tolerances of the
// comparisons, set by the input reader.
// Reads: none; writes: none. Holds: NUMERIC_CONSTANTS.
#pragma once

struct NumericConstants {
    double PI = 0.0;
    double EPS_1E14 = 0.0;
    double EPS_1E6 = 0.0;
    double EPS_1E5 = 0.0;
};

extern NumericConstants NUMERIC_CONSTANTS;
