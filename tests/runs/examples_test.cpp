// Whole runs of the two example input files. The steps of a run are called one
// by one so that the storage can be looked at as read and as converted: a
// table names for each value of the storage the word of the example file
// that gives it, and the expected value is read from that word. Then one
// complete run of each example through the entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "fileio/units.h"
#include "input/convert_input_units.h"
#include "input/read_input.h"
#include "model/cap_input.h"
#include "model/cross_section_input.h"
#include "model/curve_file_options.h"
#include "model/curve_gen_lists.h"
#include "model/dist_load_sets.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "model/py_curve_table.h"
#include "model/py_modifier_table.h"
#include "model/py_requests.h"
#include "model/run_title.h"
#include "model/section_mphi_input.h"
#include "model/soil_layer_input.h"
#include "model/soil_movement_input.h"
#include "run/run_steps.h"
#include "support/input_fixture.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// The section header lines of each example, in file order.
const std::vector<std::string> HEADERS_2D = {
    "* CONTROL PARAMETERS",   "* PILE CAP",        "* LOAD CASES",
    "* LOAD COMBINATIONS",    "* DISTRIBUTED LOAD SETS",
    "* PILE GROUPS",          "* PILE PROPERTIES", "* CROSS SECTIONS",
    "* SOIL LAYERS",          "* PRINTED P-Y CURVES",
    "* LOAD-SETTLEMENT CURVES TO GENERATE",
    "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS",
    "* CURVE FILE OPTIONS",
};
const std::vector<std::string> HEADERS_3D = {
    "* CONTROL PARAMETERS",   "* PILE CAP",        "* LOAD CASES",
    "* LOAD COMBINATIONS",    "* DISTRIBUTED LOAD SETS",
    "* PILE GROUPS",          "* PILE PROPERTIES", "* CROSS SECTIONS",
    "* SOIL LAYERS",          "* USER P-Y CURVES",
    "* LOAD-SETTLEMENT CURVES TO GENERATE",
    "* TORQUE-ROTATION CURVES TO GENERATE",
    "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS",
    "* P-Y MODIFICATION FACTORS",
    "* FREE-FIELD SOIL MOVEMENT",
};

const char* const FIXED_CLOCK = "2016 03 05 09 07 03";
const char* const DATE_LINE = "               Date:  March 05, 2016     Time:  09:07:03\n";

std::string pad80(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// The "READING" lines of a runtime log, in order.
std::vector<std::string> reading_lines(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : TEXT_LINES(log)) {
        if (line.rfind("     READING ", 0) == 0) out.push_back(line);
    }
    return out;
}

std::vector<std::string> expected_reading_lines(const std::vector<std::string>& headers) {
    std::vector<std::string> out = {"     READING * TITLE AND VERSION"};
    for (const std::string& h : headers) out.push_back("     READING " + pad80(h));
    return out;
}

// How the conversion of units changes a value as read: English feet to
// inches, per cubic and per square foot to per cubic and per square inch; SI
// millimetres (squared, to the fourth) to metres. Forces, angles, factors,
// counts and the English cross sections (inches) stay as read.
enum class Conv { Same, Feet, PerCubicFoot, PerSquareFoot, Mm, SquareMm, QuarticMm };

double converted(double v, Conv c) {
    switch (c) {
        case Conv::Same: return v;
        case Conv::Feet: return v * 12.0;
        case Conv::PerCubicFoot: return v / 12.0 / 12.0 / 12.0;
        case Conv::PerSquareFoot: return v / 12.0 / 12.0;
        case Conv::Mm: return v / 1000.0;
        case Conv::SquareMm: return v / 1000.0 / 1000.0;
        case Conv::QuarticMm: return v / 1000.0 / 1000.0 / 1000.0 / 1000.0;
    }
    return v;
}

// A number of the storage and the word of the example file that gives it:
// word WORD (from 1) of line LINE (from 1), and its change by the conversion.
struct NumberSlot {
    int line, word;
    const char* slot;
    double (*value)();
    Conv conv = Conv::Same;
};

// A text of the storage and the line of the example that gives it (without
// its quotes).
struct TextSlot {
    int line;
    const char* slot;
    std::string (*value)();
};

#define SLOT(expr) #expr, [] { return double(expr); }
#define TEXT(expr) #expr, [] { return std::string(expr.trimmed()); }

const NumberSlot NUMBERS_2D[] = {
    // Control record, pile cap.
    {4, 1, SLOT(INPUT_CONTROL_RECORD.UNIT_SYSTEM)},
    {4, 2, SLOT(INPUT_CONTROL_RECORD.ANALYSIS_DIM)},
    {4, 11, SLOT(INPUT_CONTROL_RECORD.PY_PRINT_FLAG)},
    {4, 14, SLOT(INPUT_CONTROL_RECORD.BATTER_DEPTH_FLAG)},
    {4, 17, SLOT(INPUT_CONTROL_RECORD.KIPS_FLAG)},
    {4, 20, SLOT(INPUT_CONTROL_RECORD.CURVE_FILE_FLAG)},
    {4, 21, SLOT(INPUT_CONTROL_RECORD.CURVE_FILE_BINARY)},
    {6, 1, SLOT(CAP_DIMENSIONS(1)), Conv::Feet},
    {6, 2, SLOT(CAP_DIMENSIONS(2)), Conv::Feet},
    {6, 3, SLOT(CAP_DIMENSIONS(3)), Conv::Feet},
    // Load cases and their envelope.
    {8, 1, SLOT(LOAD_CASE_TABLE.NUM_LOAD_CASES)},
    {8, 2, SLOT(ENVELOPE_OPTIONS.CASE_ENV_FLAG)},
    {8, 3, SLOT(ENVELOPE_OPTIONS.CASE_ENV_STEP)},
    {9, 24, SLOT(ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(24))},
    {9, 19, SLOT(ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(19))},
    {10, 4, SLOT(LOAD_CASE_TABLE.CASE_CONTROL_INT(1, 4))},
    {10, 7, SLOT(LOAD_CASE_TABLE.CASE_CONTROL_INT(1, 7))},
    {11, 1, SLOT(LOAD_CASE_TABLE.CASE_CONTROL_REAL(1, 1))},
    {14, 1, SLOT(LOAD_CASE_TABLE.CASE_PRINT_OPTION(1))},
    {16, 18, SLOT(LOAD_CASE_TABLE.CASE_COLUMNS(1, 18))},
    {17, 1, SLOT(LOAD_CASE_TABLE.CASE_NCONC(1))},
    {19, 1, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 2, 1))},
    {19, 7, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 2, 7)), Conv::Feet},
    {19, 8, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 2, 8)), Conv::Feet},
    {20, 1, SLOT(LOAD_CASE_TABLE.CASE_NDIST(1))},
    {25, 1, SLOT(LOAD_CASE_TABLE.CASE_OPTION_INT(2, 1))},
    {25, 7, SLOT(LOAD_CASE_TABLE.CASE_OPTION_INT(2, 7))},
    {30, 2, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 2))},
    {30, 7, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 7)), Conv::Feet},
    {31, 1, SLOT(LOAD_CASE_TABLE.CASE_NDIST(2))},
    {32, 2, SLOT(LOAD_CASE_TABLE.CASE_DIST_INT(2, 1, 2))},
    {32, 4, SLOT(LOAD_CASE_TABLE.CASE_DIST_INT(2, 1, 4))},
    {32, 6, SLOT(LOAD_CASE_TABLE.CASE_DIST_INT(2, 1, 6))},
    {32, 7, SLOT(LOAD_CASE_TABLE.CASE_DIST_FACTOR_Y(2, 1))},
    {33, 1, SLOT(LOAD_CASE_TABLE.CASE_NLEVEL(2))},
    // Load combinations, distributed load sets.
    {35, 1, SLOT(LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS)},
    {35, 2, SLOT(ENVELOPE_OPTIONS.COMB_ENV_FLAG)},
    {40, 1, SLOT(LOAD_COMBINATION_TABLE.COMB_RF(1, 1))},
    {44, 1, SLOT(LOAD_COMBINATION_TABLE.COMB_NCASES(1))},
    {45, 2, SLOT(LOAD_COMBINATION_TABLE.COMB_CASE_FACTOR(1, 1))},
    {46, 1, SLOT(LOAD_COMBINATION_TABLE.COMB_CASE_NO(1, 2))},
    {51, 1, SLOT(LOAD_COMBINATION_TABLE.COMB_PRINT_INT(2, 1))},
    {58, 1, SLOT(DIST_LOAD_SETS.NUM_DLSETS)},
    {59, 1, SLOT(DIST_LOAD_SETS.DLSET_NPTS(1))},
    {61, 1, SLOT(DIST_LOAD_SETS.DLSET_DEPTH(1, 2)), Conv::Feet},
    {61, 2, SLOT(DIST_LOAD_SETS.DLSET_LOAD(1, 2))},
    {62, 1, SLOT(DIST_LOAD_SETS.DLSET_DEPTH(1, 3)), Conv::Feet},
    {62, 2, SLOT(DIST_LOAD_SETS.DLSET_LOAD(1, 3))},
    // Pile group rows: the first row's integers, coordinates and batters.
    {64, 1, SLOT(PILE_GROUP_INPUT.NUM_GROUPS_2D)},
    {65, 1, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 1))},
    {65, 2, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 2))},
    {65, 3, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 3))},
    {65, 4, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 4))},
    {65, 5, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 5))},
    {65, 6, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 6))},
    {65, 7, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(1, 7))},
    {68, 7, SLOT(PILE_GROUP_INPUT.GROUP2D_INT(2, 7))},
    {66, 2, SLOT(PILE_GROUP_INPUT.GROUP2D_REAL_A(1, 2)), Conv::Feet},
    {75, 3, SLOT(PILE_GROUP_INPUT.GROUP2D_REAL_A(4, 3))},
    {67, 2, SLOT(PILE_GROUP_INPUT.GROUP2D_REAL_B(1, 2)), Conv::Feet},
    {67, 3, SLOT(PILE_GROUP_INPUT.GROUP2D_REAL_B(1, 3))},
    {76, 4, SLOT(PILE_GROUP_INPUT.GROUP2D_REAL_B(4, 4)), Conv::Feet},
    // Pile property.
    {78, 1, SLOT(PILE_PROPERTY_INPUT.NUM_PILE_PROPS)},
    {79, 2, SLOT(PILE_PROPERTY_INPUT.PROP_NSECT(1))},
    {80, 1, SLOT(PILE_PROPERTY_INPUT.PROP_NINC(1))},
    {80, 2, SLOT(PILE_PROPERTY_INPUT.PROP_LENGTH(1)), Conv::Feet},
    {80, 3, SLOT(PILE_PROPERTY_INPUT.PROP_PILE_TYPE(1))},
    {82, 1, SLOT(PILE_PROPERTY_INPUT.PROP_SECT_FROM(1, 2)), Conv::Feet},
    {82, 2, SLOT(PILE_PROPERTY_INPUT.PROP_SECT_TO(1, 2)), Conv::Feet},
    {82, 3, SLOT(PILE_PROPERTY_INPUT.PROP_SECT_XSEC(1, 2))},
    // Cross sections: a nonlinear one and an elastic one; the bottom of a
    // section of constant shape is its top.
    {84, 1, SLOT(CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS)},
    {85, 2, SLOT(CROSS_SECTION_INPUT.XSEC_NUMBER(1))},
    {85, 4, SLOT(CROSS_SECTION_INPUT.XSEC_NONLINEAR(1))},
    {87, 3, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 11))},
    {87, 3, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 29))},
    {88, 1, SLOT(CROSS_SECTION_INPUT.XSEC_NL_KIND(1))},
    {88, 11, SLOT(CROSS_SECTION_INPUT.XSEC_NL_REAL(1, 10))},
    {89, 1, SLOT(CROSS_SECTION_INPUT.XSEC_NL_REAL(1, 11))},
    {89, 4, SLOT(CROSS_SECTION_INPUT.XSEC_NL_REAL(1, 14))},
    {96, 4, SLOT(CROSS_SECTION_INPUT.XSEC_NONLINEAR(2))},
    {98, 2, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(2, 2))},
    {98, 2, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(2, 20))},
    {99, 9, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(2, 17))},
    // Soil layers: depths; unit weights (lb/ft^3) and cohesions (lb/ft^2),
    // friction angles, k and e50 of the two rows of values.
    {103, 1, SLOT(SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN)},
    {104, 2, SLOT(SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(1))},
    {109, 2, SLOT(SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(2))},
    {114, 2, SLOT(SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(3))},
    {111, 1, SLOT(SOIL_LAYER_INPUT.LAYER_NROWS(2))},
    {111, 2, SLOT(SOIL_LAYER_INPUT.LAYER_NVALS(2))},
    {105, 1, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, 1)), Conv::Feet},
    {115, 2, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(3, 2)), Conv::Feet},
    {107, 1, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(1, 1))), Conv::PerCubicFoot},
    {108, 1, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(2, 1))), Conv::PerCubicFoot},
    {107, 2, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(1, 2))), Conv::PerSquareFoot},
    {108, 2, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(2, 2))), Conv::PerSquareFoot},
    {118, 2, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(3, layer_value_column(2, 2))), Conv::PerSquareFoot},
    {112, 3, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(2, layer_value_column(1, 3)))},
    {113, 3, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(2, layer_value_column(2, 3)))},
    {112, 4, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(2, layer_value_column(1, 4)))},
    {117, 6, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(3, layer_value_column(1, 6)))},
    // Printed p-y curves, curves to generate.
    {120, 1, SLOT(PY_REQUESTS.NUM_PY_REQUESTS)},
    {121, 1, SLOT(PY_REQUESTS.PYREQ_PILE(1))},
    {121, 2, SLOT(PY_REQUESTS.PYREQ_DEPTH(1)), Conv::Feet},
    {122, 1, SLOT(PY_REQUESTS.PYREQ_NY(1))},
    {123, 1, SLOT(PY_REQUESTS.PYREQ_PILE(2))},
    {123, 2, SLOT(PY_REQUESTS.PYREQ_DEPTH(2)), Conv::Feet},
    {124, 1, SLOT(PY_REQUESTS.PYREQ_NY(2))},
    {125, 5, SLOT(PY_REQUESTS.PYREQ_Y(2, 5))},
    {127, 1, SLOT(CURVE_GEN_LISTS.NUM_LS_GEN)},
    {128, 1, SLOT(CURVE_GEN_LISTS.LS_GEN_PILE(1))},
    {129, 1, SLOT(CURVE_GEN_LISTS.LS_GEN_PILE(2))},
    // Moment-curvature sets: levels, their axial loads and points.
    {131, 1, SLOT(SECTION_MPHI_INPUT.NUM_SEC_MPHI)},
    {132, 2, SLOT(SECTION_MPHI_INPUT.SMPHI_NPTS1(1, 0))},
    {134, 1, SLOT(SECTION_MPHI_INPUT.SMPHI_A1(1, 1, 0))},
    {143, 1, SLOT(SECTION_MPHI_INPUT.SMPHI_AXIAL1(1, 2))},
    {145, 2, SLOT(SECTION_MPHI_INPUT.SMPHI_NPTS1(1, 2))},
    {148, 1, SLOT(SECTION_MPHI_INPUT.SMPHI_A1(1, 2, 3))},
    {148, 2, SLOT(SECTION_MPHI_INPUT.SMPHI_B1(1, 2, 3))},
    {154, 2, SLOT(SECTION_MPHI_INPUT.SMPHI_NPTS1(2, 0))},
    // Curve file options.
    {155, 1, SLOT(CURVE_FILE_OPTIONS.CURVE_FILE_PARAM)},
    {155, 2, SLOT(CURVE_FILE_OPTIONS.CURVE_FILE_YLIST_FLAG)},
    {155, 3, SLOT(CURVE_FILE_OPTIONS.CURVE_FILE_LIST2_FLAG)},
    {156, 1, SLOT(CURVE_FILE_OPTIONS.CURVE_FILE_NY)},
    {161, 1, SLOT(CURVE_FILE_OPTIONS.CURVE_FILE_Y(5))},
};

const TextSlot TEXTS_2D[] = {
    {12, TEXT(LOAD_CASE_TABLE.CASE_NAME(1))},
    {49, TEXT(LOAD_COMBINATION_TABLE.COMB_NAME(2))},
    {86, TEXT(CROSS_SECTION_INPUT.XSEC_NAME(1))},
    {90, TEXT(CROSS_SECTION_INPUT.XSEC_NL_NAME(1))},
    {101, TEXT(CROSS_SECTION_INPUT.XSEC_AISC_NAME(2))},
};

const NumberSlot NUMBERS_3D[] = {
    // Control record, movement record, pile cap.
    {4, 1, SLOT(INPUT_CONTROL_RECORD.UNIT_SYSTEM)},
    {4, 2, SLOT(INPUT_CONTROL_RECORD.ANALYSIS_DIM)},
    {4, 5, SLOT(INPUT_CONTROL_RECORD.PY_INPUT_FLAG)},
    {4, 8, SLOT(INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE)},
    {4, 11, SLOT(INPUT_CONTROL_RECORD.PY_PRINT_FLAG)},
    {4, 18, SLOT(INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG)},
    {4, 19, SLOT(INPUT_CONTROL_RECORD.SOIL_MOVEMENT_FLAG)},
    {4, 20, SLOT(INPUT_CONTROL_RECORD.CURVE_FILE_FLAG)},
    {5, 1, SLOT(GROUP_MOVEMENT_YZ(1))},
    {5, 2, SLOT(GROUP_MOVEMENT_YZ(2))},
    {7, 3, SLOT(CAP_DIMENSIONS(3))},
    // Load cases, the combination.
    {9, 1, SLOT(LOAD_CASE_TABLE.NUM_LOAD_CASES)},
    {9, 2, SLOT(ENVELOPE_OPTIONS.CASE_ENV_FLAG)},
    {21, 4, SLOT(LOAD_CASE_TABLE.CASE_CONTROL_INT(2, 4))},
    {21, 5, SLOT(LOAD_CASE_TABLE.CASE_CONTROL_INT(2, 5))},
    {22, 2, SLOT(LOAD_CASE_TABLE.CASE_CONTROL_REAL(2, 2))},
    {24, 1, SLOT(LOAD_CASE_TABLE.CASE_OPTION_INT(2, 1))},
    {18, 1, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 1))},
    {29, 2, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 2))},
    {29, 4, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 4))},
    {29, 6, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 6))},
    {29, 7, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 7))},
    {29, 9, SLOT(LOAD_CASE_TABLE.CASE_CONC_LOAD(2, 1, 9))},
    {33, 1, SLOT(LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS)},
    {43, 1, SLOT(LOAD_COMBINATION_TABLE.COMB_CASE_NO(1, 2))},
    {45, 1, SLOT(DIST_LOAD_SETS.NUM_DLSETS)},
    // Pile group rows: the first row's integers, coordinates and angles.
    {47, 1, SLOT(PILE_GROUP_INPUT.NUM_GROUPS_3D)},
    {48, 1, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 1))},
    {48, 2, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 2))},
    {48, 3, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 3))},
    {48, 4, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 4))},
    {48, 5, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 5))},
    {48, 6, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 6))},
    {48, 7, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 7))},
    {48, 8, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 8))},
    {48, 9, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 9))},
    {48, 10, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(1, 10))},
    {54, 9, SLOT(PILE_GROUP_INPUT.GROUP3D_INT(3, 9))},
    {64, 7, SLOT(PILE_GROUP_INPUT.GROUP3D_REAL_A(6, 7))},
    {50, 2, SLOT(PILE_GROUP_INPUT.GROUP3D_REAL_B(1, 2))},
    {53, 3, SLOT(PILE_GROUP_INPUT.GROUP3D_REAL_B(2, 3))},
    {50, 4, SLOT(PILE_GROUP_INPUT.GROUP3D_REAL_B(1, 4))},
    {50, 5, SLOT(PILE_GROUP_INPUT.GROUP3D_REAL_B(1, 5))},
    {56, 5, SLOT(PILE_GROUP_INPUT.GROUP3D_REAL_B(3, 5))},
    {69, 1, SLOT(PILE_PROPERTY_INPUT.PROP_NINC(1))},
    {69, 2, SLOT(PILE_PROPERTY_INPUT.PROP_LENGTH(1))},
    // The elastic pipe section (mm, mm^2, mm^4 as read); the bottom of a
    // section of constant shape is its top.
    {72, 1, SLOT(CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS)},
    {73, 3, SLOT(CROSS_SECTION_INPUT.XSEC_SHAPE(1))},
    {73, 4, SLOT(CROSS_SECTION_INPUT.XSEC_NONLINEAR(1))},
    {76, 11, SLOT(CROSS_SECTION_INPUT.XSEC_TAPERED(1))},
    {75, 1, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 1)), Conv::Mm},
    {75, 2, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 2)), Conv::Mm},
    {75, 1, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 19)), Conv::Mm},
    {76, 1, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 9))},
    {76, 2, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 10)), Conv::SquareMm},
    {76, 3, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 11)), Conv::QuarticMm},
    {76, 4, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 12)), Conv::QuarticMm},
    {76, 6, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 14))},
    {76, 9, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 17))},
    {76, 3, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 29)), Conv::QuarticMm},
    {76, 4, SLOT(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 30)), Conv::QuarticMm},
    // Soil layers.
    {80, 1, SLOT(SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN)},
    {81, 2, SLOT(SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(1))},
    {86, 2, SLOT(SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(2))},
    {91, 2, SLOT(SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(3))},
    {87, 1, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(2, 1))},
    {84, 1, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(1, 1)))},
    {84, 8, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(1, 8)))},
    {85, 8, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(1, layer_value_column(2, 8)))},
    {95, 2, SLOT(SOIL_LAYER_INPUT.LAYER_DATA(3, layer_value_column(2, 2)))},
    // User p-y curves: depths and points of the set's five curves.
    {97, 1, SLOT(INPUT_PY_CURVES.NUM_PY_SETS)},
    {98, 2, SLOT(INPUT_PY_CURVES.PYSET_NCURVE(1, 0))},
    {114, 1, SLOT(INPUT_PY_CURVES.PYSET_NCURVE(1, 3))},
    {106, 1, SLOT(INPUT_PY_CURVES.PYSET_P(1, 2, 0))},
    {119, 1, SLOT(INPUT_PY_CURVES.PYSET_P(1, 3, 5))},
    {119, 2, SLOT(INPUT_PY_CURVES.PYSET_Y(1, 3, 5))},
    {127, 1, SLOT(INPUT_PY_CURVES.PYSET_P(1, 5, 0))},
    {133, 1, SLOT(INPUT_PY_CURVES.PYSET_P(1, 5, 5))},
    // Curves to generate, moment-curvature set (two directions in three
    // dimensions), p-y modification factors, soil movement.
    {135, 1, SLOT(CURVE_GEN_LISTS.NUM_LS_GEN)},
    {136, 1, SLOT(CURVE_GEN_LISTS.LS_GEN_PILE(1))},
    {139, 1, SLOT(CURVE_GEN_LISTS.NUM_TR_GEN)},
    {140, 1, SLOT(CURVE_GEN_LISTS.TR_GEN_PILE(1))},
    {142, 1, SLOT(SECTION_MPHI_INPUT.NUM_SEC_MPHI)},
    {143, 1, SLOT(SECTION_MPHI_INPUT.SMPHI_ITEM_1(1))},
    {143, 2, SLOT(SECTION_MPHI_INPUT.SMPHI_NPTS1(1, 0))},
    {144, 1, SLOT(SECTION_MPHI_INPUT.SMPHI_ITEM_2(1))},
    {144, 2, SLOT(SECTION_MPHI_INPUT.SMPHI_NPTS2(1, 0))},
    {146, 1, SLOT(PY_MODIFIER_TABLE.NUM_PYMOD_SETS)},
    {147, 2, SLOT(PY_MODIFIER_TABLE.PYMOD_NROWS(1))},
    {149, 1, SLOT(PY_MODIFIER_TABLE.PYMOD_DEPTH(1, 2))},
    {149, 2, SLOT(PY_MODIFIER_TABLE.PYMOD_PMULT(1, 2))},
    {152, 1, SLOT(SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS)},
    {155, 1, SLOT(SOIL_MOVEMENT_INPUT.SOILMOVE_DEPTH(3))},
    {153, 2, SLOT(SOIL_MOVEMENT_INPUT.SOILMOVE_Y(1))},
    {154, 2, SLOT(SOIL_MOVEMENT_INPUT.SOILMOVE_Y(2))},
    {154, 3, SLOT(SOIL_MOVEMENT_INPUT.SOILMOVE_Z(2))},
};

const TextSlot TEXTS_3D[] = {
    {23, TEXT(LOAD_CASE_TABLE.CASE_NAME(2))},
    {36, TEXT(LOAD_COMBINATION_TABLE.COMB_NAME(1))},
    {74, TEXT(CROSS_SECTION_INPUT.XSEC_NAME(1))},
};

#undef SLOT
#undef TEXT

// The lines of an example file.
std::vector<std::string> example_lines(const char* example) {
    return TEXT_LINES(READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/") + example));
}

// Word WORD (from 1) of line LINE (from 1) read as a number; NaN when there
// is no such word.
double word_value(const std::vector<std::string>& lines, int line, int word) {
    if (line < 1 || size_t(line) > lines.size()) return std::nan("");
    std::istringstream in(lines[size_t(line - 1)]);
    std::string w;
    for (int k = 1; k <= word; ++k)
        if (!(in >> w)) return std::nan("");
    return std::strtod(w.c_str(), nullptr);
}

// A text line without its blanks and quotes around it.
std::string line_text(const std::vector<std::string>& lines, int line) {
    if (line < 1 || size_t(line) > lines.size()) return "?";
    std::string s = lines[size_t(line - 1)];
    s.erase(s.find_last_not_of(" \r") + 1);
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') s = s.substr(1, s.size() - 2);
    return s;
}

// Every slot of the tables holds the value its word of the example gives,
// as read or, after the conversion, as converted.
template <size_t N, size_t M>
void check_slots(const char* example, const NumberSlot (&numbers)[N], const TextSlot (&texts)[M], bool after) {
    const std::vector<std::string> lines = example_lines(example);
    for (const NumberSlot& s : numbers) {
        const double read = word_value(lines, s.line, s.word);
        EXPECT_EQ(s.value(), after ? converted(read, s.conv) : read)
            << s.slot << ", line " << s.line << " word " << s.word << (after ? ", converted" : ", as read");
    }
    for (const TextSlot& s : texts) EXPECT_EQ(s.value(), line_text(lines, s.line)) << s.slot << ", line " << s.line;
}

class Examples : public ::testing::Test {
protected:
    void TearDown() override {
        // A failed check must not leave run files open for the next test.
        UNIT_CLOSE_ALL();
    }
    const ScopedEnv clock{"ZORVA_DATE_TIME", FIXED_CLOCK};

    // Copies the example into the run folder as run.inp and writes Names.dat
    // with the full paths of the folder's files.
    void prepare(const char* example) {
        const std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/") + example);
        ASSERT_FALSE(text.empty()) << example;
        folder.write_file("run.inp", text);
        std::vector<std::string> names = folder.default_names();
        for (int rec = 5; rec <= 27; ++rec) names[rec - 1] = folder.path(names[rec - 1]);
        folder.write_names(names);
    }

    // Opens the run files and reads the input: the storage holds the values as read.
    static void open_and_read() {
        RESET_ALL_STORAGE();
        int st = 0;
        OPEN_RUN_FILES(st);
        ASSERT_EQ(st, 0);
        READ_INPUT(st);
        ASSERT_EQ(st, 0) << InputFixture::error_detail();
    }

    static void convert() { CONVERT_INPUT_UNITS(); }

    static void finish() {
        int st = 0;
        FINISH_RUN(st);
        EXPECT_EQ(st, 0);
    }

    // The log lists every header in file order; the results, plot-data and
    // echo files name the files of Names.dat; every report has the date line
    // of the fixed clock.
    void check_log_and_headers(const std::vector<std::string>& headers, const std::string& title1) {
        const std::string log = folder.read_file("run.log");
        EXPECT_EQ(reading_lines(log), expected_reading_lines(headers)) << log;
        EXPECT_NE(log.find("\n            " + pad80(title1) + "\n"), std::string::npos) << log;

        const std::string block = "     Path to file locations      : " + folder.dir() + "/\n" +
                                  "     Name of input data file     : run.inp\n"
                                  "     Name of output echo file    : run.echo\n"
                                  "     Name of output results file : run.out\n"
                                  "     Name of output summary file : run.sum\n"
                                  "     Name of plot output file    : run.plot\n"
                                  "     Name of runtime file        : run.log\n";
        for (const char* file : {"run.out", "run.pdat", "run.echo"}) {
            const std::string text = folder.read_file(file);
            const std::size_t at = text.find(block);
            EXPECT_NE(at, std::string::npos) << file << ":\n" << text;
            EXPECT_EQ(text.rfind("     " + std::string(73, '='), at), at - 5 - 73 - 3) << file;
        }
        for (const char* file : {"run.log", "run.out", "run.pdat", "run.echo", "run.sum"}) {
            EXPECT_NE(folder.read_file(file).find(DATE_LINE), std::string::npos) << file;
        }
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    }

    RunFolder folder;
};

TEST_F(Examples, TwoDimensionalExampleAsReadAndConverted) {
    ASSERT_NO_FATAL_FAILURE(prepare("example2d.inp"));
    ASSERT_NO_FATAL_FAILURE(open_and_read());
    check_slots("example2d.inp", NUMBERS_2D, TEXTS_2D, false);
    // What no word of the file gives: the title words, the movement of the
    // group without its record, and the sections a 2D run leaves empty.
    EXPECT_EQ(RUN_TITLE(0), "END ");
    EXPECT_EQ(RUN_TITLE(1), "EXAM");
    EXPECT_EQ(RUN_TITLE(21), "ENGL");
    EXPECT_EQ(GROUP_MOVEMENT_YZ(1), 1.0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(2), 1.0);
    EXPECT_EQ(PILE_GROUP_INPUT.NUM_GROUPS_3D, 0);
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_TR_GEN, 0);
    EXPECT_EQ(SECTION_MPHI_INPUT.SMPHI_ITEM_2(1), 0);
    EXPECT_EQ(SECTION_MPHI_INPUT.SMPHI_NPTS2(1, 0), 0);
    EXPECT_EQ(SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS, 0);

    convert();

    check_slots("example2d.inp", NUMBERS_2D, TEXTS_2D, true);
    EXPECT_EQ(PILE_GEOM.NPILE, 4);
    EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_SECT_FROM(1, 0), 0.0);

    finish();
    check_log_and_headers(HEADERS_2D,
                          "EXAMPLE 2D: BRIDGE BENT ON FOUR ROWS OF DRIVEN STEEL PIPE PILES");
}

TEST_F(Examples, ThreeDimensionalExampleAsReadAndConverted) {
    ASSERT_NO_FATAL_FAILURE(prepare("example3d.inp"));
    ASSERT_NO_FATAL_FAILURE(open_and_read());
    check_slots("example3d.inp", NUMBERS_3D, TEXTS_3D, false);
    EXPECT_EQ(RUN_TITLE(21), "SI U");
    EXPECT_EQ(PILE_GROUP_INPUT.NUM_GROUPS_2D, 0);
    EXPECT_EQ(CURVE_FILE_OPTIONS.CURVE_FILE_PARAM, 0);  // no curve-file section
    EXPECT_EQ(PY_CURVE_TABLE.PYC_NSETS, 0);             // set by the conversion
    const SoilMovementInput& v = SOIL_MOVEMENT_INPUT;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(v.SOILMOVE_Y_INPUT(k), v.SOILMOVE_Y(k)) << k;
        EXPECT_EQ(v.SOILMOVE_Z_INPUT(k), v.SOILMOVE_Z(k)) << k;
    }

    convert();

    check_slots("example3d.inp", NUMBERS_3D, TEXTS_3D, true);
    EXPECT_EQ(PILE_GEOM.NPILE, 6);
    EXPECT_EQ(PY_CURVE_TABLE.PYC_NSETS, 1);

    finish();
    check_log_and_headers(HEADERS_3D,
                          "EXAMPLE 3D: SIX-PILE GROUP UNDER A BRIDGE PIER, FOUR BATTERED CORNER PILES");
}

TEST_F(Examples, EachExampleRunsThroughTheEntry) {
    // Both examples are analysed to their last table.
    for (const auto& e : {std::pair{"example2d.inp", &HEADERS_2D}, std::pair{"example3d.inp", &HEADERS_3D}}) {
        SCOPED_TRACE(e.first);
        ASSERT_NO_FATAL_FAILURE(prepare(e.first));
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED);
        const std::string log = folder.read_file("run.log");
        EXPECT_EQ(reading_lines(log), expected_reading_lines(*e.second)) << log;
        EXPECT_NE(log.find("     ANALYSIS COMPLETED\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        EXPECT_NE(folder.read_file("run.out").find("* TABLE M *"), std::string::npos);
    }
    // Every loading of the 3D example is solved for its whole load.
    const std::string stat = folder.read_file("run.stat");
    std::size_t count = 0;
    for (std::size_t at = stat.find("    1 ANALYSIS COMPLETED\n"); at != std::string::npos;
         at = stat.find("    1 ANALYSIS COMPLETED\n", at + 1))
        ++count;
    EXPECT_EQ(count, 3u) << stat;
}

// The flexible-cap example: the 3D example's group under a concrete plate,
// its one load case solved in full, the piles reported as a rigid cap's
// (TABLE L with the plate at the origin and the line on the plate's reports,
// TABLE M with its six piles), and the plate log's closing tables as in
// expected/example3d_plate.plog, which expected/example3d_plate_check.py
// checks for symmetry, equilibrium and the plate's sag.
TEST_F(Examples, FlexibleCapExampleRunsThroughTheEntry) {
    ASSERT_NO_FATAL_FAILURE(prepare("example3d_plate.inp"));
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED);
    const std::string log = folder.read_file("run.log");
    EXPECT_EQ(reading_lines(log), expected_reading_lines(HEADERS_3D)) << log;
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    EXPECT_NE(folder.read_file("run.stat").find("LOAD CASE :     1\n      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS "
                                                "COMPLETED\n"),
              std::string::npos);
    const std::string out = folder.read_file("run.out");
    EXPECT_NE(out.find("\n          FLEXIBLE CAP: DISPLACEMENT OF THE PLATE AT THE ORIGIN; PLATE REPORTS IN run.pech, "
                       "run.pstp AND run.plog\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("* TABLE M *"), std::string::npos);
    EXPECT_NE(out.find("       * PILE GROUP *     6\n"), std::string::npos);
    const std::string plog = folder.read_file("run.plog");
    const std::size_t tail = plog.rfind(" PLATE AT CAP ORIGIN, CAP AXES\n");
    ASSERT_NE(tail, std::string::npos) << plog;
    EXPECT_EQ(plog.substr(tail),
              READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/expected/example3d_plate.plog"));
}

}  // namespace
