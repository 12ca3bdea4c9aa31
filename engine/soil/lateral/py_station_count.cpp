// Number of increments of a pile for the p-y evaluation.
#include <algorithm>

#include "model/cap_input.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "soil/lateral/eval_py_curves.h"

int PY_STATION_COUNT(const int& PILE) {
    const int n = PILE == PILE_GEOM.NPILE + 1
                      ? EMBEDDED_CAP_INPUT.EMB_CAP_INCREMENTS
                      : PILE_SECTIONS.SECT_TYPE_INCREMENTS(PILE_GEOM.PILE_PROPERTY(PILE));
    // The station rows hold n+1 stations and two spare slots.
    return std::clamp(n, 0, MAX_STATIONS - 2);
}
