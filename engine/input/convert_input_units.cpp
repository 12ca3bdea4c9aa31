// Conversion of the input, once after reading, to the internal units: feet to
// inches and per square or cubic foot to per square or cubic inch in English
// units; millimetres (and their squares and fourth powers) of the cross
// sections to metres in SI.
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
#include "model/soil_model_codes.h"
#include "model/soil_movement_input.h"
#include "model/unit_scaling.h"

namespace {

// x := f(x) for one of the scaling functions.
template <class F>
void conv(F f, double& x) {
    x = f(x);
}

void convert_loads(int dims) {
    LoadCaseTable& t = LOAD_CASE_TABLE;
    for (int i = 1; i <= t.NUM_LOAD_CASES; ++i) {
        for (int j = 1; j <= t.CASE_NCONC(i); ++j) {
            for (int k = CASE_CONC_X; k < CASE_CONC_X + dims; ++k) conv(CONV_MUL12, t.CASE_CONC_LOAD(i, j, k));
        }
        if (CASE_HAS_POINT_OF_DEFINITION(i)) {
            for (int k = CASE_SPEC_X; k < CASE_SPEC_X + dims; ++k) conv(CONV_MUL12, t.CASE_SPEC_POINT(i, k));
        }
    }
    DistLoadSets& d = DIST_LOAD_SETS;
    for (int i = 1; i <= d.NUM_DLSETS; ++i) {
        for (int j = 1; j <= d.DLSET_NPTS(i); ++j) conv(CONV_MUL12, d.DLSET_DEPTH(i, j));
    }
}

void convert_piles(int dims) {
    PileGroupInput& g = PILE_GROUP_INPUT;
    if (dims == 2) {
        PILE_GEOM.NPILE = g.NUM_GROUPS_2D;
        for (int i = 1; i <= g.NUM_GROUPS_2D; ++i) {
            conv(CONV_MUL12, g.GROUP2D_REAL_A(i, GROUP2D_SPACING));
            conv(CONV_MUL12, g.GROUP2D_REAL_B(i, GROUP2D_HEAD_X));
            conv(CONV_MUL12, g.GROUP2D_REAL_B(i, GROUP2D_HEAD_Y));
            conv(CONV_MUL12, g.GROUP2D_REAL_B(i, GROUP2D_GROUND));
        }
    } else {
        PILE_GEOM.NPILE = g.NUM_GROUPS_3D;
        for (int i = 1; i <= g.NUM_GROUPS_3D; ++i) {
            for (int k = 1; k <= 3; ++k) conv(CONV_MUL12, g.GROUP3D_REAL_B(i, k));
            conv(CONV_MUL12, g.GROUP3D_REAL_B(i, GROUP3D_GROUND));
        }
    }
    PilePropertyInput& p = PILE_PROPERTY_INPUT;
    for (int i = 1; i <= p.NUM_PILE_PROPS; ++i) {
        conv(CONV_MUL12, p.PROP_LENGTH(i));
        for (int j = 1; j <= p.PROP_NSECT(i); ++j) {
            conv(CONV_MUL12, p.PROP_SECT_FROM(i, j));
            conv(CONV_MUL12, p.PROP_SECT_TO(i, j));
        }
    }
}

void convert_cross_sections(int dims) {
    CrossSectionInput& x = CROSS_SECTION_INPUT;
    for (int i = 1; i <= x.NUM_CROSS_SECTIONS; ++i) {
        // The dimensions, from the diameter to the web thickness, at the top and the bottom.
        for (int c = XSEC_DIAMETER; c <= XSEC_WEB_THICKNESS; ++c) {
            conv(CONV_DIV1E3, x.XSEC_ELASTIC(i, c));
            conv(CONV_DIV1E3, x.XSEC_ELASTIC(i, XSEC_BOTTOM + c));
        }
        // The wall thickness of a pipe or tube is a dimension like the others.
        conv(CONV_DIV1E3, x.XSEC_ELASTIC(i, XSEC_AISC_WALL));
        conv(CONV_DIV1E6, x.XSEC_ELASTIC(i, XSEC_AREA));
        conv(CONV_DIV1E6, x.XSEC_ELASTIC(i, XSEC_BOTTOM + XSEC_AREA));
        conv(CONV_DIV1E12, x.XSEC_ELASTIC(i, XSEC_IZ));
        conv(CONV_DIV1E12, x.XSEC_ELASTIC(i, XSEC_BOTTOM + XSEC_IZ));
        if (dims != 2) {
            conv(CONV_DIV1E12, x.XSEC_ELASTIC(i, XSEC_IY));
            conv(CONV_DIV1E12, x.XSEC_ELASTIC(i, XSEC_BOTTOM + XSEC_IY));
        }
        // Lengths, then areas; columns 19, 22, 23, 24 and 28 are kept as read
        // and converted as the lengths or the areas beside them.
        for (int c = XSEC_NL_WIDTH; c <= XSEC_NL_STEEL_THICKNESS; ++c) conv(CONV_DIV1E3, x.XSEC_NL_REAL(i, c));
        for (int c : {XSEC_NL_BAR_DIAMETER, 19, 23, 24, XSEC_NL_STRAND_DIAMETER, 28})
            conv(CONV_DIV1E3, x.XSEC_NL_REAL(i, c));
        for (int c : {XSEC_NL_BAR_AREA, 22, XSEC_NL_STRAND_AREA}) conv(CONV_DIV1E6, x.XSEC_NL_REAL(i, c));
        for (int k = 1; k <= MAX_SECTION_POINTS; ++k) {
            for (int a = 1; a <= 2; ++a) {
                conv(CONV_DIV1E3, x.XSEC_REBAR_XY(i, a, k));
                conv(CONV_DIV1E3, x.XSEC_STRAND_XY(i, a, k));
            }
        }
    }
}

void convert_soil() {
    SoilLayerInput& s = SOIL_LAYER_INPUT;
    for (int i = 1; i <= s.NUM_SOIL_LAYERS_IN; ++i) {
        conv(CONV_MUL12, s.LAYER_DATA(i, LAYER_TOP_COLUMN));
        conv(CONV_MUL12, s.LAYER_DATA(i, LAYER_BOTTOM_COLUMN));
        // Both value rows, whatever the number of rows given.
        for (int r = 1; r <= 2; ++r) {
            conv(CONV_DIV1728, s.LAYER_DATA(i, layer_value_column(r, LAYER_VALUE_GAMMA)));
            // The second value of weak and strong rock is not a stress per area.
            if (!ROCK_STRENGTH.has(s.LAYER_SOIL_MODEL(i)))
                conv(CONV_DIV144, s.LAYER_DATA(i, layer_value_column(r, LAYER_VALUE_STRENGTH)));
            conv(CONV_DIV144, s.LAYER_DATA(i, layer_value_column(r, LAYER_VALUE_SIDE_MAX)));
            conv(CONV_DIV144, s.LAYER_DATA(i, layer_value_column(r, LAYER_VALUE_TIP_MAX)));
        }
    }
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    if (c.PY_PRINT_FLAG == 1) {
        for (int i = 1; i <= PY_REQUESTS.NUM_PY_REQUESTS; ++i) conv(CONV_MUL12, PY_REQUESTS.PYREQ_DEPTH(i));
    }
    if (c.PY_INPUT_FLAG == 1) {
        InputPyCurves& u = INPUT_PY_CURVES;
        PY_CURVE_TABLE.PYC_NSETS = u.NUM_PY_SETS;
        for (int i = 1; i <= u.NUM_PY_SETS; ++i) {
            for (int j = 1; j <= u.PYSET_NCURVE(i, PYSET_CURVE_COUNT); ++j)
                conv(CONV_MUL12, u.PYSET_P(i, j, PYSET_DEPTH_SLOT));
        }
    }
    if (c.PY_MODIFIER_FLAG == 1) {
        PyModifierTable& m = PY_MODIFIER_TABLE;
        for (int i = 1; i <= m.NUM_PYMOD_SETS; ++i) {
            for (int r = 1; r <= m.PYMOD_NROWS(i); ++r) conv(CONV_MUL12, m.PYMOD_DEPTH(i, r));
        }
    }
    if (c.SOIL_MOVEMENT_FLAG == 1) {
        SoilMovementInput& m = SOIL_MOVEMENT_INPUT;
        for (int i = 1; i <= m.NUM_SOILMOVE_POINTS; ++i) conv(CONV_MUL12, m.SOILMOVE_DEPTH(i));
    }
}

}  // namespace

void CONVERT_INPUT_UNITS() {
    for (int k = 1; k <= 3; ++k) conv(CONV_MUL12, CAP_DIMENSIONS(k));
    conv(CONV_MUL12, CAP_EQ_DIAMETER);
    const int dims = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2 ? 2 : 3;
    convert_loads(dims);
    convert_piles(dims);
    convert_cross_sections(dims);
    convert_soil();
}
