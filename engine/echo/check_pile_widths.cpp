// The widths that the soil springs and the generated axial and torsion curves
// divide by: every section of a pile that needs them has a positive diameter.
// Likewise the axial stiffness E A that the axial load distribution divides
// by, for the generated load-settlement curves and the loadings that follow
// the axial load along the piles.
#include <algorithm>
#include <string>

#include "echo/echo_steps.h"
#include "model/cross_section_input.h"
#include "model/curve_gen_lists.h"
#include "model/input_control_record.h"
#include "model/input_places.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/run_error_detail.h"
#include "model/soil_layer_input.h"
#include "zorva.h"

namespace {

// The first section of property t without a positive diameter, 0 when all have one.
int section_without_width(int t) {
    const PileSections& S = PILE_SECTIONS;
    if (t < 1 || t > SECTION_TYPE_SLOTS) return 0;
    for (int s = 1; s <= S.SECT_COUNT(t) && s <= MAX_TYPE_SECTIONS; ++s) {
        if (!(S.SECT_DIAM_TOP(t, s) > 0.0) || !(S.SECT_DIAM_BOT(t, s) > 0.0)) return s;
    }
    return 0;
}

// The first section of property t whose modulus or area is not positive, 0
// when every section has an axial stiffness.
int section_without_axial_stiffness(int t) {
    const PileSections& S = PILE_SECTIONS;
    if (t < 1 || t > SECTION_TYPE_SLOTS) return 0;
    for (int s = 1; s <= S.SECT_COUNT(t) && s <= MAX_TYPE_SECTIONS; ++s) {
        if (!(S.SECT_E_TOP(t, s) > 0.0) || !(S.SECT_E_BOT(t, s) > 0.0) || !(S.SECT_AREA_TOP(t, s) > 0.0) ||
            !(S.SECT_AREA_BOT(t, s) > 0.0))
            return s;
    }
    return 0;
}

// The value of the cross section that is zero: its diameter or its axial
// stiffness, and the record of an elastic section that gives it at the top
// of the section or at its bottom.
struct Lack {
    const char* what;
    bool axial;
    const char* top_record;
    int top_place;
    const char* bottom_record;
    int bottom_place;
};

constexpr Lack kDiameter{"ITS DIAMETER", false, "DIMENSIONS", XSEC_PLACE_TOP_DIMENSIONS, "BOTTOM DIMENSIONS",
                         XSEC_PLACE_BOTTOM_DIMENSIONS};
constexpr Lack kAxial{"ITS AXIAL STIFFNESS (MODULUS TIMES AREA)", true, "MATERIAL VALUES AND TAPER FLAG",
                      XSEC_PLACE_TOP_MATERIALS, "BOTTOM MATERIAL VALUES", XSEC_PLACE_BOTTOM_MATERIALS};

// Names the record of the cross section that gives the value (its place in
// the input data file) and the group row whose pile needs it.
bool fail(int& STATUS, int p, int s, const Lack& lack, const std::string& need) {
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int x = PILE_SECTIONS.SECT_XSEC(t, s);
    STATUS = ZORVA_STATUS_INPUT_VALUE;
    const PileSections& S = PILE_SECTIONS;
    const bool top = lack.axial ? !(S.SECT_E_TOP(t, s) > 0.0) || !(S.SECT_AREA_TOP(t, s) > 0.0)
                                : !(S.SECT_DIAM_TOP(t, s) > 0.0);
    const bool known = x >= 1 && x <= MAX_CROSS_SECTIONS;
    const InputPlace place =
        known ? INPUT_PLACES.CROSS_SECTION(x, top ? lack.top_place : lack.bottom_place) : InputPlace{};
    const bool nonlinear = known && CROSS_SECTION_INPUT.XSEC_NONLINEAR(x) == 1;
    const std::string record =
        nonlinear ? "ELASTIC VALUES OF NONLINEAR CROSS SECTION " + std::to_string(x)
                  : std::string(top ? lack.top_record : lack.bottom_record) + " OF CROSS SECTION " + std::to_string(x);
    if (place.LINE > 0) {
        ADD_INPUT_PLACE_DETAIL(place, record, "");
    } else {
        ADD_INPUT_PLACE_DETAIL(place, "CROSS SECTION " + std::to_string(x), "CROSS SECTIONS");
    }
    ADD_ERROR_DETAIL("    " + std::string(lack.what) + " IS ZERO, BUT GROUP ROW " + std::to_string(p) +
                     " (PILE PROPERTY " + std::to_string(t) + ", SECTION " + std::to_string(s) + ") NEEDS IT FOR " +
                     need);
    return false;
}

// True when some loading analysed follows the axial load along the piles.
bool any_axial_variation() {
    for (int i = 1; i <= LOAD_CASE_TABLE.NUM_LOAD_CASES && i <= MAX_LOAD_CASES; ++i)
        if (LOAD_CASE_TABLE.CASE_AXIAL_VAR_FLAG(i) > 0) return true;
    for (int i = 1; i <= LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS && i <= MAX_LOAD_COMBS; ++i)
        if (LOAD_COMBINATION_TABLE.COMB_AXIAL_VAR_FLAG(i) > 0) return true;
    return false;
}

}  // namespace

bool CHECK_PILE_WIDTHS(int& STATUS) {
    const PileGeom& g = PILE_GEOM;
    // Estimated reduction factors divide the spacings by the diameter of the
    // first section: that of pile 1, or of every pile when the average
    // diameter sets the spacing ratio.
    const int mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    if (mode == 1 || mode == 3) {
        const int last = INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG != 0 ? g.NPILE : std::min(g.NPILE, 1);
        for (int p = 1; p <= last; ++p) {
            const int t = PILE_GEOM.PILE_PROPERTY(p);
            if (t >= 1 && t <= SECTION_TYPE_SLOTS && !(PILE_SECTIONS.SECT_DIAM_TOP(t, 1) > 0.0))
                return fail(STATUS, p, 1, kDiameter, "THE ESTIMATED REDUCTION FACTORS OF CLOSELY SPACED PILES");
        }
    }
    const bool layers = SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN >= 1;
    if (!layers) return true;
    // Soil springs from the layers.
    for (int p = 1; p <= g.NPILE; ++p) {
        const bool user_py = INPUT_CONTROL_RECORD.PY_INPUT_FLAG == 1 && g.PILE_PY_SET(p) > 0;
        if (user_py) continue;
        const int s = section_without_width(g.PILE_PROPERTY(p));
        if (s != 0) return fail(STATUS, p, s, kDiameter, "ITS P-Y CURVES");
    }
    // Generated curves: every entry of a generation list is generated from
    // the sections of its pile when some pile asks for a generated curve.
    const CurveGenLists& lists = CURVE_GEN_LISTS;
    bool ls = false, tr = false;
    for (int p = 1; p <= g.NPILE; ++p) {
        ls = ls || g.PILE_LS_CURVE(p) == 0;
        tr = tr || (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3 && g.PILE_TR_CURVE(p) == 0);
    }
    for (int e = 1; ls && e <= lists.NUM_LS_GEN && e <= MAX_GEN_LIST_ENTRIES; ++e) {
        const int p = lists.LS_GEN_PILE(e);
        if (p < 1 || p > g.NPILE) continue;
        const int s = section_without_width(g.PILE_PROPERTY(p));
        if (s != 0) return fail(STATUS, p, s, kDiameter, "ITS GENERATED LOAD-SETTLEMENT CURVE");
        const int a = section_without_axial_stiffness(g.PILE_PROPERTY(p));
        if (a != 0) return fail(STATUS, p, a, kAxial, "ITS GENERATED LOAD-SETTLEMENT CURVE");
    }
    for (int e = 1; tr && e <= lists.NUM_TR_GEN && e <= MAX_GEN_LIST_ENTRIES; ++e) {
        const int p = lists.TR_GEN_PILE(e);
        if (p < 1 || p > g.NPILE) continue;
        const int s = section_without_width(g.PILE_PROPERTY(p));
        if (s != 0) return fail(STATUS, p, s, kDiameter, "ITS GENERATED TORQUE-ROTATION CURVE");
    }
    // The axial load distribution along every pile of a loading that asks for it.
    if (any_axial_variation()) {
        for (int p = 1; p <= g.NPILE; ++p) {
            const int a = section_without_axial_stiffness(g.PILE_PROPERTY(p));
            if (a != 0) return fail(STATUS, p, a, kAxial, "THE AXIAL LOAD ALONG THE PILE");
        }
    }
    return true;
}
