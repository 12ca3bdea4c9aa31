// Conversion of the input to internal units, on storage filled by hand.
#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "input/convert_input_units.h"
#include "model/cap_input.h"
#include "model/cross_section_input.h"
#include "model/dist_load_sets.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/load_case_table.h"
#include "model/pile_geom.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "model/py_curve_table.h"
#include "model/py_modifier_table.h"
#include "model/py_requests.h"
#include "model/soil_layer_input.h"
#include "model/soil_movement_input.h"
#include "run/run_steps.h"

namespace {

// One of everything that is converted, with the value v, in a run of the
// given unit system and dimension.
void fill_input(int unit_system, int dims, double v) {
    // The storage is global and the conversion works on it in place, so each fill starts from a
    // reset; the tests fill and convert more than once, and results of the earlier round must not
    // carry over.
    RESET_ALL_STORAGE();
    InputControlRecord& c = INPUT_CONTROL_RECORD;
    c.UNIT_SYSTEM = unit_system;
    c.ANALYSIS_DIM = dims;
    c.PY_PRINT_FLAG = c.PY_INPUT_FLAG = c.PY_MODIFIER_FLAG = c.SOIL_MOVEMENT_FLAG = 1;
    // The same v goes into every slot, so an expected value shows by itself which factor was
    // applied: from 2.0, a result of 24.0 means times 12 and 2.0 means left as read.
    CAP_DIMENSIONS.fill(v);
    CAP_EQ_DIAMETER = v;
    LoadCaseTable& t = LOAD_CASE_TABLE;
    t.NUM_LOAD_CASES = 1;
    t.CASE_NCONC(1) = 1;
    for (int k = 1; k <= 9; ++k) t.CASE_CONC_LOAD(1, 1, k) = v;
    t.CASE_SPEC_FLAG(1) = 1;
    for (int k = 1; k <= 3; ++k) t.CASE_SPEC_POINT(1, k) = v;
    DIST_LOAD_SETS.NUM_DLSETS = 1;
    DIST_LOAD_SETS.DLSET_NPTS(1) = 2;
    // Only the second of the two points is filled and checked, so a conversion that stopped after
    // the first point would be noticed.
    DIST_LOAD_SETS.DLSET_DEPTH(1, 2) = v;
    DIST_LOAD_SETS.DLSET_LOAD(1, 2) = v;
    PileGroupInput& g = PILE_GROUP_INPUT;
    // Exactly one group is counted, in the table that fits the dimension; both tables are filled
    // all the same.
    g.NUM_GROUPS_2D = dims == 2 ? 1 : 0;
    g.NUM_GROUPS_3D = dims == 3 ? 1 : 0;
    for (int k = 1; k <= 5; ++k) g.GROUP2D_REAL_A(1, k) = v;
    for (int k = 1; k <= 4; ++k) g.GROUP2D_REAL_B(1, k) = v;
    for (int k = 1; k <= 7; ++k) g.GROUP3D_REAL_B(1, k) = v;
    PilePropertyInput& p = PILE_PROPERTY_INPUT;
    p.NUM_PILE_PROPS = 1;
    p.PROP_NSECT(1) = 1;
    p.PROP_LENGTH(1) = p.PROP_SECT_FROM(1, 1) = p.PROP_SECT_TO(1, 1) = v;
    CrossSectionInput& x = CROSS_SECTION_INPUT;
    x.NUM_CROSS_SECTIONS = 1;
    for (int k = 1; k <= 37; ++k) x.XSEC_ELASTIC(1, k) = v;
    for (int k = 1; k <= 35; ++k) x.XSEC_NL_REAL(1, k) = v;
    // No number of bars is set in this function, yet the SI test expects the entry at index 100 to
    // be divided.
    x.XSEC_REBAR_XY(1, 2, 100) = v;
    x.XSEC_STRAND_XY(1, 1, 1) = v;
    SoilLayerInput& s = SOIL_LAYER_INPUT;
    s.NUM_SOIL_LAYERS_IN = 2;
    // The two layers differ in soil model because the same column can convert differently: column
    // 6 of layer 1 is divided by 12 twice, while in layer 2, with model 6, it stays.
    s.LAYER_SOIL_MODEL(1) = 1;
    s.LAYER_SOIL_MODEL(2) = 6;
    s.LAYER_NROWS(1) = 1;
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= LAYER_DATA_COLUMNS; ++k) s.LAYER_DATA(i, k) = v;
    PY_REQUESTS.NUM_PY_REQUESTS = 1;
    PY_REQUESTS.PYREQ_DEPTH(1) = v;
    INPUT_PY_CURVES.NUM_PY_SETS = 1;
    INPUT_PY_CURVES.PYSET_NCURVE(1, 0) = 1;
    // The last index starts at 0, and entry 0 is not treated like entry 1: the English test
    // expects 24.0 for the first and an unchanged 2.0 for the second.
    INPUT_PY_CURVES.PYSET_P(1, 1, 0) = v;
    INPUT_PY_CURVES.PYSET_P(1, 1, 1) = v;
    PY_MODIFIER_TABLE.NUM_PYMOD_SETS = 1;
    PY_MODIFIER_TABLE.PYMOD_NROWS(1) = 1;
    PY_MODIFIER_TABLE.PYMOD_DEPTH(1, 1) = v;
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 1;
    SOIL_MOVEMENT_INPUT.SOILMOVE_DEPTH(1) = v;
    SOIL_MOVEMENT_INPUT.SOILMOVE_Y_INPUT(1) = v;
}

TEST(ConvertInputUnits, EnglishMultipliesLengthsAndKeepsSections) {
    for (int system : {1, 3}) {  // any system but SI converts as English
        fill_input(system, 2, 2.0);
        CONVERT_INPUT_UNITS();
        EXPECT_EQ(CAP_DIMENSIONS(3), 24.0);
        EXPECT_EQ(CAP_EQ_DIAMETER, 24.0);
        const LoadCaseTable& t = LOAD_CASE_TABLE;
        EXPECT_EQ(t.CASE_CONC_LOAD(1, 1, 6), 2.0);  // moments are used as read
        EXPECT_EQ(t.CASE_CONC_LOAD(1, 1, 8), 24.0);
        EXPECT_EQ(t.CASE_CONC_LOAD(1, 1, 9), 2.0);  // Z only in three dimensions
        EXPECT_EQ(t.CASE_SPEC_POINT(1, 2), 24.0);
        EXPECT_EQ(t.CASE_SPEC_POINT(1, 3), 2.0);
        EXPECT_EQ(DIST_LOAD_SETS.DLSET_DEPTH(1, 2), 24.0);
        EXPECT_EQ(DIST_LOAD_SETS.DLSET_LOAD(1, 2), 2.0);
        // NPILE is not written by fill_input; the conversion is expected to leave it at 1 for the
        // single group, here in two dimensions and in the SI test in three. PYC_NSETS below is
        // likewise expected to match the one set filled in.
        EXPECT_EQ(PILE_GEOM.NPILE, 1);
        EXPECT_EQ(PILE_GROUP_INPUT.GROUP2D_REAL_A(1, 1), 2.0);
        EXPECT_EQ(PILE_GROUP_INPUT.GROUP2D_REAL_A(1, 2), 24.0);
        EXPECT_EQ(PILE_GROUP_INPUT.GROUP2D_REAL_B(1, 3), 2.0);  // slope angle
        EXPECT_EQ(PILE_GROUP_INPUT.GROUP2D_REAL_B(1, 4), 24.0);
        EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_SECT_TO(1, 1), 24.0);
        // Section values stay as read here, while the SI test expects this same column to be
        // divided by 1000.
        EXPECT_EQ(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 37), 2.0);
        EXPECT_EQ(CROSS_SECTION_INPUT.XSEC_NL_REAL(1, 17), 2.0);
        const SoilLayerInput& s = SOIL_LAYER_INPUT;
        EXPECT_EQ(s.LAYER_DATA(1, 2), 24.0);
        // EXPECT_EQ compares exactly, so the expected value repeats the division by 12 step by
        // step; a single division by 1728 could round differently in the last bit. Each division
        // stands for one power of length: three give about 0.001157 from 2.0, two give about
        // 0.01389.
        EXPECT_EQ(s.LAYER_DATA(1, 4), 2.0 / 12.0 / 12.0 / 12.0);  // second row of a one-row layer too
        EXPECT_EQ(s.LAYER_DATA(1, 6), 2.0 / 12.0 / 12.0);
        EXPECT_EQ(s.LAYER_DATA(2, 6), 2.0);  // rock keeps its second value
        EXPECT_EQ(s.LAYER_DATA(2, 5), 2.0);
        EXPECT_EQ(s.LAYER_DATA(2, 3), 2.0 / 12.0 / 12.0 / 12.0);
        EXPECT_EQ(s.LAYER_DATA(1, 7), 2.0);  // friction angle
        EXPECT_EQ(s.LAYER_DATA(2, 19), 2.0 / 12.0 / 12.0);
        EXPECT_EQ(s.LAYER_DATA(2, 20), 2.0 / 12.0 / 12.0);
        EXPECT_EQ(s.LAYER_DATA(2, 21), 2.0);
        EXPECT_EQ(PY_REQUESTS.PYREQ_DEPTH(1), 24.0);
        EXPECT_EQ(PY_CURVE_TABLE.PYC_NSETS, 1);
        EXPECT_EQ(INPUT_PY_CURVES.PYSET_P(1, 1, 0), 24.0);
        EXPECT_EQ(INPUT_PY_CURVES.PYSET_P(1, 1, 1), 2.0);
        EXPECT_EQ(PY_MODIFIER_TABLE.PYMOD_DEPTH(1, 1), 24.0);
        EXPECT_EQ(SOIL_MOVEMENT_INPUT.SOILMOVE_DEPTH(1), 24.0);
        EXPECT_EQ(SOIL_MOVEMENT_INPUT.SOILMOVE_Y_INPUT(1), 2.0);
    }
}

TEST(ConvertInputUnits, SiKeepsLengthsAndDividesSectionValues) {
    fill_input(2, 3, 5.0);
    CONVERT_INPUT_UNITS();
    EXPECT_EQ(CAP_DIMENSIONS(1), 5.0);
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 9), 5.0);
    EXPECT_EQ(PILE_GEOM.NPILE, 1);
    EXPECT_EQ(PILE_GROUP_INPUT.GROUP3D_REAL_B(1, 7), 5.0);
    const CrossSectionInput& x = CROSS_SECTION_INPUT;
    EXPECT_EQ(x.XSEC_ELASTIC(1, 8), 0.005);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 9), 5.0);  // not a dimension
    // The number of divisions by 1000 follows the power of length: one for a dimension (0.005),
    // two here (about 5e-6) and four for Iy (about 5e-12). They are written as a chain because the
    // comparison is exact.
    EXPECT_EQ(x.XSEC_ELASTIC(1, 10), 5.0 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 12), 5.0 / 1000.0 / 1000.0 / 1000.0 / 1000.0);  // Iy in 3D
    EXPECT_EQ(x.XSEC_ELASTIC(1, 30), 5.0 / 1000.0 / 1000.0 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 37), 0.005);  // wall thickness of a pipe or tube
    EXPECT_EQ(x.XSEC_NL_REAL(1, 28), 0.005);
    EXPECT_EQ(x.XSEC_NL_REAL(1, 26), 5.0 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_NL_REAL(1, 12), 5.0);
    EXPECT_EQ(x.XSEC_REBAR_XY(1, 2, 100), 0.005);
    EXPECT_EQ(x.XSEC_STRAND_XY(1, 1, 1), 0.005);
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 3), 5.0);

    // A new fill is needed because the first conversion has already replaced column 12 by about
    // 5e-12. Column 11 is checked beside it to show that the section was converted at all, so the
    // unchanged 5.0 in column 12 comes from the dimension and not from a skipped section.
    fill_input(2, 2, 5.0);  // Iy is not converted in two dimensions
    CONVERT_INPUT_UNITS();
    EXPECT_EQ(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 12), 5.0);
    EXPECT_EQ(CROSS_SECTION_INPUT.XSEC_ELASTIC(1, 11), 5.0 / 1000.0 / 1000.0 / 1000.0 / 1000.0);
}

}  // namespace
