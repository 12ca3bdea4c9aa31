/*
 * Finds where the load levels end, reads the control values behind them and returns the first
 * fault met, with its message. The order of the checks matters, because a later one uses the
 * degree of freedom as an index.
 */
#include "model/stiffness_parameters.h"

#include <cmath>
#include <cstdio>

#include "zorva.h"

// A count above 12 includes the control values: 15 gives 3 levels, with the controls in slots 4 to
// 15. A count of 12 or less is taken as levels alone, so the controls then start after it.
int STIFFNESS_LEVEL_COUNT(int NLEVEL) { return NLEVEL > 12 ? NLEVEL - 12 : NLEVEL; }

StiffnessParameterFault CHECK_STIFFNESS_PARAMETERS(const FArray<double, MAX_STIFF_LEVELS>& LEVEL, int NLEVEL,
                                                   int DIM) {
    StiffnessParameterFault f;
    const int L = STIFFNESS_LEVEL_COUNT(NLEVEL);
    // Control values are held as doubles and cut toward zero, so 1.9 selects method 1.
    const int method = static_cast<int>(std::trunc(LEVEL(L + 1)));
    const int dof = static_cast<int>(std::trunc(LEVEL(L + 2)));
    // Only the target deflection method compares a cap displacement with a
    // target; the load levels keep whatever the other values hold.
    if (method != STIFFNESS_BY_TARGET) return f;
    // The target degree of freedom indexes the cap displacement and picks its
    // target among control values 3 to 8.
    if (dof < 1 || dof > 6) {
        f.CODE = ZORVA_STATUS_INPUT_OPTION;
        std::snprintf(f.WHY, sizeof f.WHY,
                      "THE TARGET DEGREE OF FREEDOM (CONTROL VALUE 2) OF THE TARGET DEFLECTION METHOD IS %d; IT MUST "
                      "BE 1 TO 6",
                      dof);
        return f;
    }
    if (DIM == 2 && (dof == 4 || dof == 5)) {
        f.CODE = ZORVA_STATUS_INPUT_OPTION;
        std::snprintf(f.WHY, sizeof f.WHY,
                      "THE TARGET DEGREE OF FREEDOM (CONTROL VALUE 2) OF THE TARGET DEFLECTION METHOD IS %d; IN TWO "
                      "DIMENSIONS IT MUST BE 1, 2, 3 OR 6",
                      dof);
        return f;
    }
    // With L = 3 and dof = 2 this reads slot 7, which is control value 4. The comparison is exact,
    // so a tiny target of either sign passes.
    if (LEVEL(L + 2 + dof) == 0.0) {
        f.CODE = ZORVA_STATUS_INPUT_VALUE;
        std::snprintf(f.WHY, sizeof f.WHY,
                      "THE TARGET DISPLACEMENT OF DEGREE OF FREEDOM %d (CONTROL VALUE %d) IS 0; THE SEARCH NEEDS A "
                      "TARGET OTHER THAN 0",
                      dof, 2 + dof);
        return f;
    }
    // Cutting toward zero turns 0.9 into 0 runs, which is rejected.
    const int runs = static_cast<int>(std::trunc(LEVEL(L + 10)));
    if (runs < 1) {
        f.CODE = ZORVA_STATUS_INPUT_VALUE;
        std::snprintf(f.WHY, sizeof f.WHY,
                      "THE NUMBER OF RUNS PER POINT (CONTROL VALUE 10) IS %d; THE TARGET DEFLECTION METHOD NEEDS AT "
                      "LEAST 1",
                      runs);
        return f;
    }
    return f;
}
