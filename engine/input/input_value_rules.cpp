#include "input/input_value_rules.h"

#include <cstdio>

#include "model/cap_input.h"
#include "model/cross_section_input.h"
#include "model/dist_load_sets.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "model/py_modifier_table.h"
#include "model/soil_layer_input.h"
#include "model/soil_model_codes.h"
#include "model/user_ls_curves.h"
#include "model/user_tr_curves.h"

namespace {

enum class Rule : unsigned char {
    // Refused below 0: the quantity is never negative, and a 0 keeps the
    // meaning the record gives it ("not given", "estimated", "none").
    NOT_NEGATIVE,
    // The value never has the sign opposite to the next value of its record
    // (a load and its displacement, a torque and its rotation): the curve
    // resists the motion. Either may be 0.
    SIGN_OF_NEXT,
};

// Where the rule's values are stored.
enum class Field : unsigned char {
    CAP_SIZE,            // column = 1 length, 2 width, 3 thickness
    GROUP2D_REAL_A,      // column of every row
    GROUP3D_REAL_A,      //
    PROP_SECT_FROM,      // every section of every property
    PROP_SECT_TO,        //
    DLSET_DEPTH,         // every point of every set
    XSEC_ELASTIC,        // column at the top and, for columns 1 to 18, column + 18 at the bottom
    XSEC_NL_REAL,        // column of every section
    LAYER_VALUE,         // value `column` of both rows of every layer
    ULS_LOAD,            // every point of every curve
    UTR_TORQUE,          //
    PYMOD_PMULT,         // every row of every set
    PYMOD_YMULT,         //
};

// The soil models of the layers a rule of a layer value holds for: the
// models that read the value as a magnitude, with no meaning below 0. A
// model that estimates the value when it is 0 or less (k, e50, the side
// friction and tip resistance of most models), reads "0 or less" as "none"
// (the maximum stress transfer of the elastic subgrade) or does not read the
// value at all takes it with any sign. `other_codes`: the rule also holds
// for a code outside 1 to 14 (such a layer has the soft clay's p-y curve and
// the elastic subgrade's side friction and tip resistance).
struct LayerModels {
    SoilCodeSet codes;
    bool other_codes;
    bool has(int code) const {
        return code >= SOIL_MODEL_CODE_FIRST && code <= SOIL_MODEL_CODE_LAST ? codes.has(code) : other_codes;
    }
};

constexpr LayerModels EVERY_LAYER{ALL_SOIL_MODEL_CODES, true};

struct ValueRule {
    Field field;
    int column;
    const char* quantity;  // as messages and docs/input.md name it
    Rule rule;
    LayerModels models = EVERY_LAYER;  // LAYER_VALUE only
};

// The models that read each layer value as a magnitude.
// Unit weight: every model (the average from the surface down).
// Strength: the undrained cohesion of the clays and the silt, the uniaxial
// strength of the rocks; sand, user curves and the liquefied sand do not
// read it, the elastic subgrade reads 0 or less as "no maximum stress".
constexpr LayerModels STRENGTH_READERS{
    SOIL_CODES(SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_FREE_WATER, SOIL_STIFF_CLAY_NO_WATER, SOIL_VUGGY_LIMESTONE, SOIL_SILT,
               SOIL_WEAK_ROCK, SOIL_STIFF_CLAY_NO_WATER_K, SOIL_SOFT_CLAY_USER_J, SOIL_MOD_SOFT_CLAY_K),
    true};
// Friction angle: the sands and the silt (the elastic subgrade's tip rules
// take any angle below 1e-4 radian as no friction, as 0).
constexpr LayerModels FRICTION_READERS{SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND), false};
// k: the elastic subgrade uses its modulus as given; the models with an
// initial k estimate it when it is 0 or less.
constexpr LayerModels SUBGRADE_MODULUS_READERS{SOIL_CODES(SOIL_ELASTIC_SUBGRADE), false};
constexpr LayerModels WEAK_ROCK_ONLY{SOIL_CODES(SOIL_WEAK_ROCK), false};
// e50: the clays and the silt estimate it when it is 0 or less; the elastic
// subgrade (and a code outside 1 to 14) has no estimate, and a tip in it that
// bears as clay takes its e50 as given.
constexpr LayerModels E50_AS_GIVEN{SOIL_CODES(SOIL_ELASTIC_SUBGRADE), true};
constexpr LayerModels J_FACTOR_READERS{J_FACTOR_GIVEN, false};
// Side friction and tip resistance: every model estimates them when they are
// below 1e-10, but the user curves and the elastic subgrade take the side
// friction as given, and the elastic subgrade its tip resistance.
constexpr LayerModels SIDE_AS_GIVEN_READERS{SIDE_AS_GIVEN, true};
constexpr LayerModels TIP_AS_GIVEN{SOIL_CODES(SOIL_ELASTIC_SUBGRADE), true};

// Every stored real whose sign the physical quantity fixes. A field that
// is not listed keeps whatever sign it is given.
constexpr ValueRule VALUE_RULES[] = {
    // Pile cap (the flexible cap's plate record checks its own modulus). An
    // equivalent diameter of 0 or less is none (the cap's width is used), and
    // the three values of the embedded cap's own model are only echoed: both
    // keep any sign.
    {Field::CAP_SIZE, 1, "THE CAP LENGTH", Rule::NOT_NEGATIVE},
    {Field::CAP_SIZE, 2, "THE CAP WIDTH", Rule::NOT_NEGATIVE},
    {Field::CAP_SIZE, 3, "THE CAP THICKNESS", Rule::NOT_NEGATIVE},
    // Distributed load sets: the points lie along the pile from its head.
    {Field::DLSET_DEPTH, 0, "THE DISTANCE ALONG THE PILE FROM ITS HEAD", Rule::NOT_NEGATIVE},
    // Pile group rows.
    {Field::GROUP2D_REAL_A, GROUP2D_SPRING, "THE ROTATIONAL SPRING OF THE HEAD", Rule::NOT_NEGATIVE},
    {Field::GROUP2D_REAL_A, GROUP2D_SPACING, "THE SPACING OF THE ROW", Rule::NOT_NEGATIVE},
    {Field::GROUP2D_REAL_A, GROUP2D_P_FACTOR, "THE P-MULTIPLIER", Rule::NOT_NEGATIVE},
    {Field::GROUP2D_REAL_A, GROUP2D_Y_FACTOR, "THE Y-MULTIPLIER", Rule::NOT_NEGATIVE},
    {Field::GROUP3D_REAL_A, GROUP3D_SPRING_Z, "THE ROTATIONAL SPRING SPZ OF THE HEAD", Rule::NOT_NEGATIVE},
    {Field::GROUP3D_REAL_A, GROUP3D_SPRING_Y, "THE ROTATIONAL SPRING SPY OF THE HEAD", Rule::NOT_NEGATIVE},
    {Field::GROUP3D_REAL_A, GROUP3D_P_FACTOR_Y, "THE P-MULTIPLIER ALONG Y", Rule::NOT_NEGATIVE},
    {Field::GROUP3D_REAL_A, GROUP3D_Y_FACTOR_Y, "THE Y-MULTIPLIER ALONG Y", Rule::NOT_NEGATIVE},
    {Field::GROUP3D_REAL_A, GROUP3D_P_FACTOR_Z, "THE P-MULTIPLIER ALONG Z", Rule::NOT_NEGATIVE},
    {Field::GROUP3D_REAL_A, GROUP3D_Y_FACTOR_Z, "THE Y-MULTIPLIER ALONG Z", Rule::NOT_NEGATIVE},
    // Pile properties: the sections lie along the pile from its head (the
    // length itself must be above 0, checked with its record).
    {Field::PROP_SECT_FROM, 0, "THE START OF A SECTION ALONG THE PILE", Rule::NOT_NEGATIVE},
    {Field::PROP_SECT_TO, 0, "THE END OF A SECTION ALONG THE PILE", Rule::NOT_NEGATIVE},
    // Elastic values of a cross section (top and bottom); a value the
    // section does not give is 0, and a moment of inertia of 0 is
    // estimated from the diameter.
    {Field::XSEC_ELASTIC, XSEC_DIAMETER, "THE EXTERNAL OR EQUIVALENT DIAMETER", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_INNER_DIAMETER, "THE INTERNAL DIAMETER", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_OUTER_WIDTH, "THE EXTERNAL WIDTH", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_OUTER_DEPTH, "THE EXTERNAL DEPTH", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_INNER_WIDTH, "THE INTERNAL WIDTH", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_INNER_DEPTH, "THE INTERNAL DEPTH", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_FLANGE_THICKNESS, "THE FLANGE THICKNESS", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_WEB_THICKNESS, "THE WEB THICKNESS", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_SHEAR_MODULUS, "THE SHEAR MODULUS G", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_AREA, "THE AREA", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_IZ, "THE MOMENT OF INERTIA IZ", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_IY, "THE MOMENT OF INERTIA IY", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_GJ, "THE TORSIONAL RIGIDITY GJ", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_MN, "THE NOMINAL MOMENT CAPACITY MN", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_VN, "THE NOMINAL SHEAR CAPACITY VN", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_YOUNG_MODULUS, "YOUNG'S MODULUS E", Rule::NOT_NEGATIVE},
    {Field::XSEC_ELASTIC, XSEC_AISC_WALL, "THE WALL THICKNESS", Rule::NOT_NEGATIVE},
    // Dimensions and materials of a nonlinear cross section.
    {Field::XSEC_NL_REAL, XSEC_NL_WIDTH, "THE EXTERNAL WIDTH (R1)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_DEPTH, "THE EXTERNAL DEPTH (R2)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_DIAMETER, "THE EXTERNAL DIAMETER (R3)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_VOID_DIAMETER, "THE VOID DIAMETER (R4)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_CHAMFER, "THE CORNER CHAMFER (R5)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_WEB_THICKNESS, "THE WEB THICKNESS (R6)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_FLANGE_THICKNESS, "THE FLANGE THICKNESS (R7)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_CASING_DIAMETER, "THE CASING DIAMETER (R8)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_CASING_THICKNESS, "THE CASING THICKNESS (R9)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STEEL_DIAMETER, "THE STEEL DIAMETER (R10)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STEEL_THICKNESS, "THE STEEL THICKNESS (R11)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_CONCRETE_FC, "THE CONCRETE STRENGTH F'C (R12)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STEEL_MODULUS, "THE STEEL MODULUS ES (R13)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STEEL_FY, "THE STEEL YIELD STRENGTH FY (R14)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_BAR_AREA, "THE AREA OF ONE BAR (R17)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_BAR_DIAMETER, "THE BAR DIAMETER (R18)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_BAR_MODULUS, "THE BAR MODULUS (R20)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_BAR_FY, "THE BAR YIELD STRENGTH (R21)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STRAND_AREA, "THE AREA OF ONE STRAND (R26)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STRAND_DIAMETER, "THE STRAND DIAMETER (R27)", Rule::NOT_NEGATIVE},
    {Field::XSEC_NL_REAL, XSEC_NL_STRAND_FU, "THE ULTIMATE STRENGTH OF THE STRAND (R29)", Rule::NOT_NEGATIVE},
    // Soil layers: values 1 to 9 of both rows, by the layer's soil model.
    {Field::LAYER_VALUE, LAYER_VALUE_GAMMA, "THE EFFECTIVE UNIT WEIGHT", Rule::NOT_NEGATIVE},
    {Field::LAYER_VALUE, LAYER_VALUE_STRENGTH, "THE STRENGTH", Rule::NOT_NEGATIVE, STRENGTH_READERS},
    {Field::LAYER_VALUE, LAYER_VALUE_PHI, "THE FRICTION ANGLE", Rule::NOT_NEGATIVE, FRICTION_READERS},
    {Field::LAYER_VALUE, LAYER_VALUE_K, "THE SUBGRADE MODULUS K", Rule::NOT_NEGATIVE, SUBGRADE_MODULUS_READERS},
    {Field::LAYER_VALUE, LAYER_VALUE_ROCK_MODULUS, "YOUNG'S MODULUS OF THE ROCK", Rule::NOT_NEGATIVE, WEAK_ROCK_ONLY},
    {Field::LAYER_VALUE, LAYER_VALUE_E50, "KRM OF THE WEAK ROCK", Rule::NOT_NEGATIVE, WEAK_ROCK_ONLY},
    {Field::LAYER_VALUE, LAYER_VALUE_E50, "E50", Rule::NOT_NEGATIVE, E50_AS_GIVEN},
    {Field::LAYER_VALUE, LAYER_VALUE_J, "RQD OF THE WEAK ROCK", Rule::NOT_NEGATIVE, WEAK_ROCK_ONLY},
    {Field::LAYER_VALUE, LAYER_VALUE_J, "THE J FACTOR", Rule::NOT_NEGATIVE, J_FACTOR_READERS},
    {Field::LAYER_VALUE, LAYER_VALUE_SIDE_MAX, "THE ULTIMATE UNIT SIDE FRICTION", Rule::NOT_NEGATIVE,
     SIDE_AS_GIVEN_READERS},
    {Field::LAYER_VALUE, LAYER_VALUE_TIP_MAX, "THE ULTIMATE UNIT TIP RESISTANCE", Rule::NOT_NEGATIVE, TIP_AS_GIVEN},
    // User axial and torsion curves.
    {Field::ULS_LOAD, 0, "THE LOAD OF A POINT MUST HAVE THE SIGN OF ITS DISPLACEMENT", Rule::SIGN_OF_NEXT},
    {Field::UTR_TORQUE, 0, "THE TORQUE OF A POINT MUST HAVE THE SIGN OF ITS ROTATION", Rule::SIGN_OF_NEXT},
    // P-y modification factors.
    {Field::PYMOD_PMULT, 0, "THE P-MULTIPLIER", Rule::NOT_NEGATIVE},
    {Field::PYMOD_YMULT, 0, "THE Y-MULTIPLIER", Rule::NOT_NEGATIVE},
};

// A run of stored reals, [begin, end).
struct Span {
    const double* begin = nullptr;
    const double* end = nullptr;
    bool holds(const void* p) const {
        const auto* d = static_cast<const double*>(p);
        return d >= begin && d < end;
    }
};

// Column c of a column-major array (all its rows), or the whole array when
// c is 0.
template <class T, int R, int C>
Span column_of(const FArray<T, R, C>& a, int c) {
    if (c == 0) return {a.data(), a.data() + a.size()};
    const double* first = &a(1, c);
    return {first, first + R};
}

Span element(const double& v) { return {&v, &v + 1}; }

// The stored reals of a rule: one span, or two (the bottom of a cross
// section, the second row of a soil layer).
int spans_of(const ValueRule& r, Span out[2]) {
    switch (r.field) {
        case Field::CAP_SIZE:
            out[0] = element(CAP_DIMENSIONS(r.column));
            return 1;
        case Field::GROUP2D_REAL_A:
            out[0] = column_of(PILE_GROUP_INPUT.GROUP2D_REAL_A, r.column);
            return 1;
        case Field::GROUP3D_REAL_A:
            out[0] = column_of(PILE_GROUP_INPUT.GROUP3D_REAL_A, r.column);
            return 1;
        case Field::PROP_SECT_FROM: {
            const auto& a = PILE_PROPERTY_INPUT.PROP_SECT_FROM;
            out[0] = {a.data(), a.data() + a.size()};
            return 1;
        }
        case Field::PROP_SECT_TO:
            out[0] = column_of(PILE_PROPERTY_INPUT.PROP_SECT_TO, 0);
            return 1;
        case Field::DLSET_DEPTH:
            out[0] = column_of(DIST_LOAD_SETS.DLSET_DEPTH, 0);
            return 1;
        case Field::XSEC_ELASTIC:
            out[0] = column_of(CROSS_SECTION_INPUT.XSEC_ELASTIC, r.column);
            if (r.column > XSEC_BOTTOM) return 1;
            out[1] = column_of(CROSS_SECTION_INPUT.XSEC_ELASTIC, XSEC_BOTTOM + r.column);
            return 2;
        case Field::XSEC_NL_REAL:
            out[0] = column_of(CROSS_SECTION_INPUT.XSEC_NL_REAL, r.column);
            return 1;
        case Field::LAYER_VALUE:
            out[0] = column_of(SOIL_LAYER_INPUT.LAYER_DATA, layer_value_column(1, r.column));
            out[1] = column_of(SOIL_LAYER_INPUT.LAYER_DATA, layer_value_column(2, r.column));
            return 2;
        case Field::ULS_LOAD:
            out[0] = column_of(USER_LS_CURVES.ULS_LOAD, 0);
            return 1;
        case Field::UTR_TORQUE:
            out[0] = column_of(USER_TR_CURVES.UTR_TORQUE, 0);
            return 1;
        case Field::PYMOD_PMULT:
            out[0] = column_of(PY_MODIFIER_TABLE.PYMOD_PMULT, 0);
            return 1;
        case Field::PYMOD_YMULT:
            out[0] = column_of(PY_MODIFIER_TABLE.PYMOD_YMULT, 0);
            return 1;
    }
    return 0;
}

// The soil model of the layer whose value is stored at p (a value of
// LAYER_DATA, column-major: the row is the layer).
int layer_model_of(const double* p) {
    const auto& a = SOIL_LAYER_INPUT.LAYER_DATA;
    const auto layer = int((p - a.data()) % MAX_SOIL_LAYERS_IN) + 1;
    return SOIL_LAYER_INPUT.LAYER_SOIL_MODEL(layer);
}

const ValueRule* rule_of(const void* stored) {
    for (const ValueRule& r : VALUE_RULES) {
        Span s[2];
        const int n = spans_of(r, s);
        for (int k = 0; k < n; ++k) {
            if (!s[k].holds(stored)) continue;
            if (r.field == Field::LAYER_VALUE && !r.models.has(layer_model_of(static_cast<const double*>(stored))))
                break;
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

bool INPUT_VALUE_RULE_HOLDS(const FreeItem* items, int nitems, int K, char* why, int why_size) {
    const FreeItem& item = items[K];
    if (item.kind != FreeItem::REAL) return true;
    const ValueRule* r = rule_of(item.p);
    if (!r) return true;
    const double v = *static_cast<const double*>(item.p);
    switch (r->rule) {
        case Rule::NOT_NEGATIVE:
            if (v >= 0.0) return true;
            std::snprintf(why, std::size_t(why_size), "VALUE %d OF THE RECORD IS %.6E; %s MUST BE 0 OR MORE", K + 1,
                          v, r->quantity);
            return false;
        case Rule::SIGN_OF_NEXT: {
            if (K + 1 >= nitems || items[K + 1].kind != FreeItem::REAL) return true;
            const double next = *static_cast<const double*>(items[K + 1].p);
            if (!((v < 0.0 && next > 0.0) || (v > 0.0 && next < 0.0))) return true;
            std::snprintf(why, std::size_t(why_size), "VALUE %d OF THE RECORD IS %.6E AND VALUE %d IS %.6E; %s",
                          K + 1, v, K + 2, next, r->quantity);
            return false;
        }
    }
    return true;
}
