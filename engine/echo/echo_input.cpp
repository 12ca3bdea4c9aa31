// The echo of the input, and the preprocessing that builds the derived
// storage before the first loading, in a fixed order: a later step reads what
// an earlier one stored.
#include "echo/echo_input.h"

#include "echo/echo_steps.h"
#include "model/input_control_record.h"
#include "model/station_arrays.h"

void ECHO_INPUT(int& STATUS) {
    ECHO_CAP_OPTIONS();
    ECHO_LOADINGS();
    ECHO_PILE_GROUPS();
    ECHO_PILE_PROPERTIES();
    ECHO_CROSS_SECTIONS();
    SET_SECTION_STIFFNESS();
    BUILD_SOIL_PROFILE();
    STORE_STATION_SPACING();
    ECHO_SOIL_TABLE(STATUS);
    if (STATUS != 0) return;
    ECHO_PY_REQUESTS();
    BUILD_PY_CURVE_TABLE();
    if (!CHECK_PILE_WIDTHS(STATUS)) return;
    BUILD_AXIAL_CURVES(STATUS);
    if (STATUS != 0) return;
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3) {
        BUILD_TORSION_CURVES(STATUS);
        if (STATUS != 0) return;
    }
    BUILD_MPHI_TABLES();
    ECHO_PY_MODIFIERS();
    ECHO_SOIL_MOVEMENT();
    SET_GROUP_FACTORS();
}
