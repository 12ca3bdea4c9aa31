/*
 * Sets the not-built status and adds two detail lines, first the missing part and then the loading
 * that needed it; both share one buffer, which cuts text beyond 199 characters.
 */
#include "control/analysis_not_built.h"

#include <cstdio>

#include "model/run_error_detail.h"
#include "zorva.h"

void STOP_NOT_BUILT(const char* WHAT, LoadingSeries series, int I, int& STATUS) {
    STATUS = ZORVA_STATUS_NOT_BUILT;
    char line[200];
    std::snprintf(line, sizeof line, "    NOT BUILT: %s", WHAT);
    ADD_ERROR_DETAIL(line);
    const char* kind = series == LoadingSeries::CASES ? "LOAD CASE" : "LOAD COMBINATION";
    if (I > 0)
        std::snprintf(line, sizeof line, "    NEEDED BY %s %d", kind, I);
    else
        std::snprintf(line, sizeof line, "    NEEDED BY THE ENVELOPES OF THE %sS", kind);
    ADD_ERROR_DETAIL(line);
}
