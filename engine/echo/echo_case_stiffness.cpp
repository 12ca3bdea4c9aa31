// The foundation stiffness block of a load case in Table C: the load levels of
// the stiffness estimation, or the levels with the control values of an
// estimation by total load or by target deflection. The level count printed
// is the one SET_CASE_STIFFNESS_LEVELS leaves in the current-loading words,
// within the 25 values of a case.
#include <climits>
#include <cmath>

#include "echo/echo_loadings.h"
#include "echo/loading_control_words.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/stiffness_parameters.h"
#include "model/unit_labels.h"
#include "report/field_writers.h"

namespace {

// A control value stored as a real, truncated toward zero to an integer; a
// value beyond the integer range gives the nearest end of it, NaN gives 0.
int truncate_to_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

void write_levels(int i, int count) {
    for (int l = 1; l <= count; ++l) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,I4,4X,$)", l);
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, LOAD_CASE_TABLE.CASE_LEVEL(i, l));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

// Levels of the total load applied at the origin (at most 10 here).
void write_equivalent_load_levels(int i) {
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,5X,'* DATA FOR FOUNDATION STIFFNESS *',/,5X,'COMPUTED FOR EQUIVALENT ',5X,"
                 "'CONCENTRATED LOAD AT ORIGIN',/)");
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* FOUNDATION STIFFNESS LOAD LEVELS *',/)");
    WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL       LOAD LEVEL')");
    write_levels(i, CURRENT_LOADING_CONTROL.LEVEL_COUNT);
}

// n levels (0 to 13) followed by the control values at positions n+1 to n+12;
// the last of them is not printed.
void write_levels_with_control(int i, int n) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const UnitLabels& ul = UNIT_LABELS;
    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    auto value = [&](int position) { return T.CASE_LEVEL(i, n + position); };

    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* DATA FOR FOUNDATION STIFFNESS *')");
    if (value(11) == 1.0) WRITE_LAYOUT(ECHO_FILE, "(/,5X,'- CONSIDER AXIAL LOADS IN PILES')");
    const bool by_total_load = value(1) == 0.0;
    if (by_total_load) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'- BASED ON TOTAL APPLIED LOAD  ')");
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'- BASED ON TARGET DEFLECTION   ')");
        switch (truncate_to_int(value(2))) {
            case 1:
                WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  DISPLACEMENT X = ',$)");
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(3));
                WRITE_LAYOUT(ECHO_FILE, "(' ',A2,$)", ul.UL_LEN2);
                break;
            case 2:
                WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  DISPLACEMENT Y = ',$)");
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(4));
                WRITE_LAYOUT(ECHO_FILE, "(' ',A2,$)", ul.UL_LEN2);
                break;
            case 3:
                if (two_d) {
                    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  ROTATION Z     = ',$)");
                    WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(8));
                } else {
                    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  DISPLACEMENT Z = ',$)");
                    WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(5));
                    WRITE_LAYOUT(ECHO_FILE, "(' ',A2,$)", ul.UL_LEN2);
                }
                break;
            case 4:
                WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  ROTATION X     = ',$)");
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(6));
                break;
            case 5:
                WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  ROTATION Y     = ',$)");
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(7));
                break;
            case 6:
                WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  ROTATION Z     = ',$)");
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(8));
                break;
            default:
                break;  // no target line
        }
    }
    END_OUTPUT_LINE(ECHO_FILE);
    WRITE_LAYOUT(ECHO_FILE, "(5X,'  TOLERANCE (%)  = ',$)");
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, value(9));
    END_OUTPUT_LINE(ECHO_FILE);
    WRITE_LAYOUT(ECHO_FILE, "(5X,'  ITERATIONS     = ',$)");
    WRITE_INT_FIELD(ECHO_FILE, 5, truncate_to_int(value(10)));
    END_OUTPUT_LINE(ECHO_FILE);

    if (by_total_load) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* FOUNDATION STIFFNESS LOAD LEVELS *',/)");
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL       LOAD LEVEL')");
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* FOUNDATION STIFFNESS DISPLACEMENT LEVELS *',/)");
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL       DISP. LEVEL')");
    }
    write_levels(i, n);
}

}  // namespace

void ECHO_CASE_STIFFNESS(int i) {
    SET_CASE_STIFFNESS_LEVELS(i);
    const CurrentLoadingControl& C = CURRENT_LOADING_CONTROL;
    if (C.CURRENT_STIFFNESS_OPTION < 1) return;
    // Ten levels or fewer (the default levels included): levels of the total
    // load; 12 to 25: levels followed by their control values.
    if (C.LEVEL_COUNT <= 10) {
        write_equivalent_load_levels(i);
    } else {
        write_levels_with_control(i, C.LEVEL_COUNT - STIFFNESS_CONTROL_VALUES);
    }
}
