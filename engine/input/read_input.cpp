// Reading of the input data file into the model storage: the frame, the
// title lines, the control record and the pile cap.
#include <cstring>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/input_reader.h"
#include "input/input_sections.h"
#include "input/plate_deck_extent.h"
#include "input/read_input.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/curve_file_settings.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "model/run_title.h"
#include "report/report_header.h"
#include "report/unit_labels.h"
#include "zorva.h"

namespace {

void set_constants() {
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    RUN_TITLE(0) = "END ";
    GroupFactorBlock& g = GROUP_FACTOR_BLOCK;
    g.GROUP_P_MULT.fill(1.0);
    g.GROUP_Y_MULT.fill(1.0);
    g.GROUP_P_MULT_Z.fill(1.0);
    g.GROUP_Y_MULT_Z.fill(1.0);
    g.GROUP_P_MULT_Y.fill(1.0);
    g.GROUP_Y_MULT_Y.fill(1.0);
}

// Section 0: two title lines, each twenty 4-character words.
bool read_titles(int& STATUS) {
    for (int line = 0; line < 2; ++line) {
        char text[80];
        if (!INPUT_TEXT_LINE(STATUS, line == 0 ? "FIRST TITLE LINE" : "SECOND TITLE LINE", text, 80)) return false;
        for (int w = 1; w <= 20; ++w) RUN_TITLE(20 * line + w) = std::string_view(text + 4 * (w - 1), 4);
    }
    // The log shows the first title line with any byte that is not printable
    // escaped; the reports keep the title as read.
    std::string first;
    for (int w = 1; w <= 20; ++w) first += RUN_TITLE(w).view();
    const std::string shown = INPUT_PRINTABLE(first).substr(0, 80);
    FmtArg words[20];
    for (int w = 1; w <= 20; ++w) words[w - 1] = fmt_arg(std::string_view(shown).substr(4 * (w - 1), 4));
    std::string out;
    FORMAT_LAYOUT(out, "(/,12X,20A4,/,/)", words, 20);
    UNIT_WRITE_TEXT(RUNTIME_FILE, out);
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,'READING * TITLE AND VERSION')");
    return true;
}

// A unit system other than 1 and 2 is taken: the input is converted as in
// English units and the reports carry generic unit labels. A user who typed
// it by mistake is told so in the runtime log and the echo.
void warn_unit_system(int system) {
    if (system == 1 || system == 2) return;
    const std::string line = "     WARNING: THE UNIT SYSTEM (ITEM 1 OF THE CONTROL RECORD) IS " +
                             std::to_string(system) +
                             ", NEITHER 1 (ENGLISH UNITS) NOR 2 (SI UNITS): THE INPUT IS CONVERTED AS IN ENGLISH "
                             "UNITS (FT, LB, IN) AND THE REPORTS CARRY GENERIC UNIT LABELS.\n";
    for (const int unit : {RUNTIME_FILE, ECHO_FILE}) UNIT_WRITE_TEXT(unit, line);
}

// Section 1: the control record and, for modes 3 and 4 of the reduction
// factors, the predefined movement.
bool read_control_section(int& STATUS) {
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 1, THE CONTROL RECORD (ALWAYS PRESENT)")) return false;
    InputControlRecord& c = INPUT_CONTROL_RECORD;
    int* const words[21] = {&c.UNIT_SYSTEM,      &c.ANALYSIS_DIM,
                            &c.CAP_EMBED_OPTION, &c.CAP_PLATE_OPTION,
                            &c.PY_INPUT_FLAG,    &c.USER_LS_FLAG,
                            &c.USER_TR_FLAG,     &c.GROUP_FACTOR_MODE,
                            &c.USER_MPHI_FLAG,   &c.AXIAL_FACTOR_COLUMN_FLAG,
                            &c.PY_PRINT_FLAG,    &c.ITEM_12,
                            &c.GROUP_DIAMETER_AVG_FLAG, &c.BATTER_DEPTH_FLAG,
                            &c.CURVE_EXTEND_FLAG, &c.HOLD_CURVE_MAX,
                            &c.KIPS_FLAG,        &c.PY_MODIFIER_FLAG,
                            &c.SOIL_MOVEMENT_FLAG, &c.CURVE_FILE_FLAG,
                            &c.CURVE_FILE_BINARY};
    FreeItem items[21];
    for (int k = 0; k < 21; ++k) items[k] = free_item(*words[k]);
    if (!INPUT_RECORD_ITEMS(STATUS, "CONTROL RECORD", items, 21)) return false;
    // Every array of the piles is laid out for two or three dimensions.
    if (!INPUT_CHECK_OPTION(STATUS, "ANALYSIS_DIM (ITEM 2 OF THE CONTROL RECORD)", c.ANALYSIS_DIM,
                            c.ANALYSIS_DIM == 2 || c.ANALYSIS_DIM == 3, "2 OR 3"))
        return false;
    warn_unit_system(c.UNIT_SYSTEM);
    GROUP_MOVEMENT_YZ(1) = 1.0;
    GROUP_MOVEMENT_YZ(2) = 1.0;
    if (c.GROUP_FACTOR_MODE == 3 || c.GROUP_FACTOR_MODE == 4) {
        if (!INPUT_RECORD(STATUS, "MOVEMENT RECORD", GROUP_MOVEMENT_YZ(1), GROUP_MOVEMENT_YZ(2))) return false;
    }
    return true;
}

// The curve file is opened whatever the curve-file switch says; it is written
// only when the switch is 1.
bool open_curve_file(int& STATUS) {
    CURVE_FILE_SETTINGS.CURVE_FILE_PY_POINTS = 33;
    CURVE_FILE_SETTINGS.CURVE_FILE_AXIAL_POINTS = 19;
    const UnitMode mode = INPUT_CONTROL_RECORD.CURVE_FILE_BINARY != 0 ? UnitMode::WRITE_NEW_BINARY : UnitMode::WRITE_NEW;
    return OPEN_LISTED_RUN_FILE(CURVE_FILE, mode, false, STATUS);
}

// The flexible cap of a three-dimensional model is meshed over the cap's
// plan and made of one material: a mesh without elements, a cap without
// extent or a material that has no stiffness cannot be analysed.
bool check_plate_record(int& STATUS) {
    const CapPlateInput& p = CAP_PLATE_INPUT;
    return INPUT_CHECK_VALUE(STATUS, "ELEMENT DIVISIONS ALONG THE CAP LENGTH (PLATE RECORD)", p.CAP_PLATE_NX >= 1,
                             "IT MUST BE AT LEAST 1") &&
           INPUT_CHECK_VALUE(STATUS, "ELEMENT DIVISIONS ALONG THE CAP WIDTH (PLATE RECORD)", p.CAP_PLATE_NY >= 1,
                             "IT MUST BE AT LEAST 1") &&
           INPUT_CHECK_VALUE(STATUS, "YOUNG'S MODULUS OF THE PLATE (PLATE RECORD)", p.CAP_PLATE_E > 0.0,
                             "IT MUST BE ABOVE 0") &&
           INPUT_CHECK_VALUE(STATUS, "POISSON'S RATIO OF THE PLATE (PLATE RECORD)",
                             p.CAP_PLATE_NU > -1.0 && p.CAP_PLATE_NU < 0.5, "IT MUST BE ABOVE -1 AND BELOW 0.5") &&
           INPUT_CHECK_VALUE(STATUS, "CAP LENGTH (CAP RECORD) OF A FLEXIBLE CAP", CAP_DIMENSIONS(1) > 0.0,
                             "IT MUST BE ABOVE 0") &&
           INPUT_CHECK_VALUE(STATUS, "CAP WIDTH (CAP RECORD) OF A FLEXIBLE CAP", CAP_DIMENSIONS(2) > 0.0,
                             "IT MUST BE ABOVE 0") &&
           INPUT_CHECK_VALUE(STATUS, "CAP THICKNESS (CAP RECORD) OF A FLEXIBLE CAP", CAP_DIMENSIONS(3) > 0.0,
                             "IT MUST BE ABOVE 0") &&
           INPUT_CHECK_PLATE_DECK_EXTENT(STATUS);
}

// Section 2: the cap record, its nested list (read and not used), the
// embedded-cap record and the plate record.
bool read_cap_section(int& STATUS) {
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 2, PILE CAP (ALWAYS PRESENT)")) return false;
    double unused = 0.0;
    int list_flag = 0;
    if (!INPUT_RECORD(STATUS, "CAP RECORD", CAP_DIMENSIONS(1), CAP_DIMENSIONS(2), CAP_DIMENSIONS(3), CAP_EQ_DIAMETER,
                      unused, list_flag))
        return false;
    if (list_flag == 1) {
        int n = 0;
        if (!INPUT_RECORD(STATUS, "COUNT OF THE CAP LIST", n)) return false;
        for (int k = 1; k <= n; ++k) {
            int count = 0;
            if (!INPUT_RECORD(STATUS, INPUT_WHAT("COUNT OF ENTRY %d OF THE CAP LIST", k), count)) return false;
            for (int v = 1; v <= count; ++v) {
                if (!INPUT_RECORD(STATUS, INPUT_WHAT("VALUE %d OF ENTRY %d OF THE CAP LIST", v, k), unused))
                    return false;
            }
        }
    }
    EmbeddedCapInput& e = EMBEDDED_CAP_INPUT;
    e.EMB_CAP_MODEL = 0;
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION > 1) {
        if (!INPUT_RECORD(STATUS, "EMBEDDED-CAP RECORD", e.EMB_CAP_MODEL, e.EMB_CAP_SOIL_MODEL, e.EMB_CAP_INCREMENTS,
                          e.EMB_CAP_FHD_PARAMS(1), e.EMB_CAP_FHD_PARAMS(2), e.EMB_CAP_FHD_PARAMS(3)))
            return false;
    }
    if (INPUT_CONTROL_RECORD.CAP_PLATE_OPTION > 0) {
        CapPlateInput& p = CAP_PLATE_INPUT;
        if (!INPUT_RECORD(STATUS, "PLATE RECORD", p.CAP_PLATE_X0, p.CAP_PLATE_Y0, p.CAP_PLATE_NX, p.CAP_PLATE_NY,
                          p.CAP_PLATE_E, p.CAP_PLATE_NU))
            return false;
        if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3 && !check_plate_record(STATUS)) return false;
    }
    return true;
}

}  // namespace

void READ_INPUT(int& STATUS) {
    WRITE_REPORT_HEADER();
    set_constants();
    INPUT_BEGIN();
    if (!read_titles(STATUS)) return;
    if (!read_control_section(STATUS)) return;
    if (!open_curve_file(STATUS)) return;
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    const int label_code = c.UNIT_SYSTEM == 2 ? -1 : (c.UNIT_SYSTEM == 1 ? 1 : 0);
    SET_UNIT_LABELS(label_code, c.KIPS_FLAG);
    SET_RESULT_LABELS(c.ANALYSIS_DIM);
    CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION = 1;
    if (!read_cap_section(STATUS)) return;
    READ_LOAD_SECTIONS(STATUS);
    if (STATUS != 0) return;
    READ_PILE_SECTIONS(STATUS);
    if (STATUS != 0) return;
    READ_SOIL_SECTIONS(STATUS);
    if (STATUS == 0) INPUT_WARN_TRAILING_LINES();
    // The input data file stays open until the run's end closes it.
}
