#include "capstiff/partial_level_warning.h"

#include <string>
#include <string_view>

#include "fileio/units.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "report/flex_record.h"

namespace {

// The unit of the force of DOF: the force, or the moment as force-length
// (KIP-IN, KN-M).
std::string force_unit(int DIM, int DOF) {
    const UnitLabels& L = UNIT_LABELS;
    std::string unit(L.UL_FORCE_OUT.stripped());
    const bool moment = DIM == 2 ? DOF == 3 : DOF >= 4;
    if (moment) {
        unit += L.UL_DASH.stripped();
        unit += L.UL_LEN2.stripped();
    }
    return unit;
}

}  // namespace

void WRITE_PARTIAL_LEVEL_WARNING(const int& UNIT, const int& DIM, const int& DOF, const int& LEVEL) {
    double asked = 0.0;
    double reached = 0.0;
    if (!FLEX_LEVEL_PARTIAL(DOF, LEVEL, asked, reached)) return;
    const std::string unit = force_unit(DIM, DOF);
    WRITE_LAYOUT(UNIT, "(5X,'WARNING : DOF ',I1,' LEVEL ',I2,': SOLUTION FOR',\\)", DOF, LEVEL);
    WRITE_REAL_FIELD(UNIT, 12, 5, FORCE_TO_OUTPUT(reached));
    WRITE_LAYOUT(UNIT, "(1X,A,' OF',\\)", unit);
    WRITE_REAL_FIELD(UNIT, 12, 5, FORCE_TO_OUTPUT(asked));
    WRITE_LAYOUT(UNIT, "(1X,A,' ONLY')", unit);
}
