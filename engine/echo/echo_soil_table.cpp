// Table F of the echo: one block per soil layer with its soil model in words
// and its values at the top and at the bottom of the layer. Where the input
// gives zero for k, e50 or the ultimate side friction or tip resistance, the
// table shows the value the program estimates in its place, marked by a
// letter, and a legend of the letters used closes the table. The estimates
// are shown only: SOIL_PROFILE keeps the input values.

#include "echo/echo_soil_table_lines.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "soil/axial/unit_resistance.h"
#include "soil/lateral/default_soil_params.h"

namespace {

using namespace soil_table;

// What the piles say about the estimates of the axial resistances.
struct PileFacts {
    bool driven = false;     // some pile is a driven pile (method 1)
    bool drilled = false;    // some pile is a drilled shaft (method 2)
    bool generated = false;  // some pile has a generated load-settlement curve
};

PileFacts scan_piles() {
    const PileGeom& g = PILE_GEOM;
    PileFacts f;
    for (int p = 1; p <= g.NPILE; ++p) {
        const int method = PILE_SECTIONS.AXIAL_PILE_METHOD(g.PILE_PROPERTY(p));
        if (method == 1) f.driven = true;
        if (method == 2) f.drilled = true;
        if (g.PILE_LS_CURVE(p) == 0) f.generated = true;
    }
    return f;
}

// True when the tip of some pile (head coordinate plus pile length, batter
// ignored) lies within the layer, both ends included.
bool tip_in_layer(int L) {
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        const double tip = g.PILE_HEAD_X(p) + PILE_SECTIONS.SECT_TYPE_LENGTH(g.PILE_PROPERTY(p));
        if (tip >= LAYER_TOP_DEPTH(L) && tip <= LAYER_BOTTOM_DEPTH(L)) return true;
    }
    return false;
}

// An elastic subgrade with a strength at either point transfers at most that
// stress.
bool has_max_stress(int L) {
    const SoilProfile& s = SOIL_PROFILE;
    return s.PROFILE_STRENGTH(2 * L - 1) > 0.0 || s.PROFILE_STRENGTH(2 * L) > 0.0;
}

void write_model_line(int L) {
    switch (SOIL_MODEL_CODE(L)) {
        case SOIL_SOFT_CLAY:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A SOFT CLAY')");
            break;
        case SOIL_STIFF_CLAY_FREE_WATER:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A STIFF CLAY WITH FREE WATER')");
            break;
        case SOIL_STIFF_CLAY_NO_WATER:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A STIFF CLAY WITHOUT FREE WATER')");
            break;
        case SOIL_SAND:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A SAND')");
            break;
        case SOIL_USER_PY_CURVES:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER')");
            break;
        case SOIL_VUGGY_LIMESTONE:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE LAYER IS A VUGGY LIMESTONE')");
            break;
        case SOIL_SILT:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A SILT')");
            break;
        case SOIL_API_SAND:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A SAND USING API CRITERIA')");
            break;
        case SOIL_WEAK_ROCK:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE LAYER IS A WEAK ROCK')");
            break;
        case SOIL_STIFF_CLAY_NO_WATER_K:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A STIFF CLAY WITHOUT FREE WATER,',' USING INITIAL K VALUE')");
            break;
        case SOIL_LIQUEFIED_SAND:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A LIQUEFIED SAND')");
            break;
        case SOIL_ELASTIC_SUBGRADE:
            if (has_max_stress(L)) {
                WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS AN ELASTIC SUBGRADE WITH MAXIMUM STRESS',' TRANSFER')");
            } else {
                WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS AN ELASTIC SUBGRADE')");
            }
            break;
        case SOIL_SOFT_CLAY_USER_J:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A SOFT CLAY WITH USER DEFINED J')");
            break;
        case SOIL_MOD_SOFT_CLAY_K:
            WRITE_LAYOUT(ECHO_FILE, "(9X,'THE SOIL IS A MOD. SOFT CLAY WITH INITIAL K VALUE')");
            break;
        default:
            break;  // no model line
    }
}

// The subgrade modulus line(s) of codes 2, 4, 7, 8, 10 and 14: the static
// modulus, and for the clays and silt a second line with the cyclic one.
void write_modulus_lines(int L, Marks& marks) {
    const SoilProfile& s = SOIL_PROFILE;
    const int code = SOIL_MODEL_CODE(L);
    const int iunit = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
    const int t = 2 * L - 1;
    const int b = 2 * L;
    double kt1 = 0.0, kt2 = 0.0, kb1 = 0.0, kb2 = 0.0;
    int et = 0, eb = 0, ktwo = 0;
    K_INPUT_OR_DEFAULT(s.PROFILE_STRENGTH(t), s.PROFILE_PHI(t), s.PROFILE_GAMMA(t), s.PROFILE_K(t), kt1, kt2, iunit,
                       code, et, ktwo);
    K_INPUT_OR_DEFAULT(s.PROFILE_STRENGTH(b), s.PROFILE_PHI(b), s.PROFILE_GAMMA(b), s.PROFILE_K(b), kb1, kb2, iunit,
                       code, eb, ktwo);

    WRITE_LAYOUT(ECHO_FILE, "(8X,' P-Y SUBGRADE MODULUS          ',$)");
    write_modulus_unit(UNIT_LABELS.UL_LEN2);
    if (et == 0 && eb == 0) {
        write_pair(force_out(s.PROFILE_K(t)), nullptr, force_out(s.PROFILE_K(b)), nullptr);
        return;
    }
    write_pair(force_out(kt1), et != 0 ? MARK_K : nullptr, force_out(kb1), eb != 0 ? MARK_K : nullptr);
    marks.K = true;
    if (K_STATIC_AND_CYCLIC.has(code)) {
        write_second_line(et != 0, force_out(kt2), eb != 0, force_out(kb2), MARK_C);
        marks.C = true;
    }
}

// The e50 line of the clays and silt (e50 has no unit).
void write_e50_line(int L, Marks& marks) {
    const SoilProfile& s = SOIL_PROFILE;
    const int code = SOIL_MODEL_CODE(L);
    const int iunit = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
    const int t = 2 * L - 1;
    const int b = 2 * L;
    double et50 = 0.0, eb50 = 0.0;
    int et = 0, eb = 0;
    E50_INPUT_OR_DEFAULT(s.PROFILE_STRENGTH(t), s.PROFILE_E50(t), et50, iunit, code, et);
    E50_INPUT_OR_DEFAULT(s.PROFILE_STRENGTH(b), s.PROFILE_E50(b), eb50, iunit, code, eb);

    WRITE_LAYOUT(ECHO_FILE, "(8X,' STRAIN AT 50% STRESS          ',$)");
    WRITE_LAYOUT(ECHO_FILE, "(8X,'    ',$)");
    if (et == 0 && eb == 0) {
        write_pair(s.PROFILE_E50(t), nullptr, s.PROFILE_E50(b), nullptr);
        return;
    }
    write_pair(et != 0 ? et50 : s.PROFILE_E50(t), et != 0 ? MARK_E : nullptr, eb != 0 ? eb50 : s.PROFILE_E50(b),
               eb != 0 ? MARK_E : nullptr);
    marks.E = true;
}

// The plain property lines that precede the subgrade modulus.
void write_upper_lines(int L) {
    const SoilProfile& s = SOIL_PROFILE;
    const UnitLabels& ul = UNIT_LABELS;
    const int code = SOIL_MODEL_CODE(L);
    const int t = 2 * L - 1;
    const int b = 2 * L;

    WRITE_LAYOUT(ECHO_FILE, "(8X,' X COORDINATE                  ',$)");
    WRITE_LAYOUT(ECHO_FILE, "(7X,'(',A2,') ',$)", ul.UL_COORD2);
    write_pair(in_feet(LAYER_TOP_DEPTH(L)), nullptr, in_feet(LAYER_BOTTOM_DEPTH(L)), nullptr);

    WRITE_LAYOUT(ECHO_FILE, "(8X,' EFFECTIVE UNIT WEIGHT         ',$)");
    write_modulus_unit(ul.UL_COORD2);
    write_pair(per_cubic_foot(s.PROFILE_GAMMA(t)), nullptr, per_cubic_foot(s.PROFILE_GAMMA(b)), nullptr);

    if (COHESION_AND_E50.has(code)) {
        WRITE_LAYOUT(ECHO_FILE, "(8X,' UNDRAINED COHESION, C         ',$)");
        write_stress_unit(ul.UL_COORD2);
        write_pair(per_square_foot(s.PROFILE_STRENGTH(t)), nullptr, per_square_foot(s.PROFILE_STRENGTH(b)), nullptr);
    }
    if (ROCK_STRENGTH.has(code)) {
        WRITE_LAYOUT(ECHO_FILE, "(8X,' UNIAXIAL COMPRESSIVE STRENGTH ',$)");
        write_stress_unit(ul.UL_LEN2);
        write_pair(force_out(s.PROFILE_STRENGTH(t)), nullptr, force_out(s.PROFILE_STRENGTH(b)), nullptr);
    }
    if (FRICTION_ANGLE.has(code)) {
        const double pi = NUMERIC_CONSTANTS.PI;
        WRITE_LAYOUT(ECHO_FILE, "(8X,' FRICTION ANGLE                ',$)");
        WRITE_LAYOUT(ECHO_FILE, "(2X,'(DEGREES) ',$)");
        write_pair(s.PROFILE_PHI(t) * 180.0 / pi, nullptr, s.PROFILE_PHI(b) * 180.0 / pi, nullptr);
    }
}

// The rock, elastic-subgrade and J lines that follow the e50 line.
void write_lower_lines(int L) {
    const SoilProfile& s = SOIL_PROFILE;
    const UnitLabels& ul = UNIT_LABELS;
    const int code = SOIL_MODEL_CODE(L);
    const int t = 2 * L - 1;
    const int b = 2 * L;

    if (code == SOIL_WEAK_ROCK) {
        WRITE_LAYOUT(ECHO_FILE, "(8X,' YOUNG MODULUS,ER              ',$)");
        write_stress_unit(ul.UL_LEN2);
        write_pair(force_out(s.PROFILE_ROCK_MODULUS(t)), nullptr, force_out(s.PROFILE_ROCK_MODULUS(b)), nullptr);
        WRITE_LAYOUT(ECHO_FILE, "(8X,' KRM                           ',$)");
        WRITE_LAYOUT(ECHO_FILE, "(8X,'    ',$)");
        write_pair(s.PROFILE_E50(t), nullptr, s.PROFILE_E50(b), nullptr);
        WRITE_LAYOUT(ECHO_FILE, "(8X,' RQD                           ',$)");
        WRITE_LAYOUT(ECHO_FILE, "(8X,'(%) ',$)");
        write_pair(s.PROFILE_J(t), nullptr, s.PROFILE_J(b), nullptr);
    }
    if (code == SOIL_ELASTIC_SUBGRADE) {
        if (has_max_stress(L)) {
            WRITE_LAYOUT(ECHO_FILE, "(8X,' MAXIMUM STRESS TRANSFER       ',$)");
            write_stress_unit(ul.UL_COORD2);
            write_pair(per_square_foot(s.PROFILE_STRENGTH(t)), nullptr, per_square_foot(s.PROFILE_STRENGTH(b)),
                       nullptr);
        }
        WRITE_LAYOUT(ECHO_FILE, "(8X,' ELASTIC SUBGRADE MODULUS      ',$)");
        write_modulus_unit(ul.UL_LEN2);
        write_pair(force_out(s.PROFILE_K(t)), nullptr, force_out(s.PROFILE_K(b)), nullptr);
    }
    if (J_FACTOR_GIVEN.has(code)) {
        WRITE_LAYOUT(ECHO_FILE, "(8X,' J FACTOR                      ',$)");
        WRITE_LAYOUT(ECHO_FILE, "(8X,'    ',$)");
        write_pair(s.PROFILE_J(t), nullptr, s.PROFILE_J(b), nullptr);
    }
}

// The side friction and tip resistance lines. The estimates exist only when
// some pile's load-settlement curve is generated; a failing profile lookup
// returns with STATUS set before either line is written.
void write_resistance_lines(int L, const PileFacts& piles, Marks& marks, int& STATUS) {
    const SoilProfile& s = SOIL_PROFILE;
    const int code = SOIL_MODEL_CODE(L);
    PointResistance side_t, side_b, tip_t, tip_b;
    if (piles.generated) {
        COMPUTE_UNIT_RESISTANCE(code, LAYER_TOP_DEPTH(L), side_t.estimated, side_t.driven, side_t.drilled,
                                tip_t.estimated, tip_t.driven, tip_t.drilled, STATUS);
        if (STATUS != 0) return;
        COMPUTE_UNIT_RESISTANCE(code, LAYER_BOTTOM_DEPTH(L), side_b.estimated, side_b.driven, side_b.drilled,
                                tip_b.estimated, tip_b.driven, tip_b.drilled, STATUS);
        if (STATUS != 0) return;
    }

    WRITE_LAYOUT(ECHO_FILE, "(8X,' ULTIMATE UNIT SIDE FRICTION   ',$)");
    write_stress_unit(UNIT_LABELS.UL_COORD2);
    write_resistance(s.PROFILE_SIDE_MAX(2 * L - 1), side_t, s.PROFILE_SIDE_MAX(2 * L), side_b, piles.driven,
                     piles.drilled, ResistanceMarks{MARK_P, MARK_S, &marks.P, &marks.S});

    // Tip estimates concern only the layers that hold a pile tip.
    if (!tip_in_layer(L)) tip_t.estimated = tip_b.estimated = 0;
    WRITE_LAYOUT(ECHO_FILE, "(8X,' ULTIMATE UNIT TIP RESISTANCE  ',$)");
    write_stress_unit(UNIT_LABELS.UL_COORD2);
    write_resistance(s.PROFILE_TIP_MAX(2 * L - 1), tip_t, s.PROFILE_TIP_MAX(2 * L), tip_b, piles.driven,
                     piles.drilled, ResistanceMarks{MARK_R, MARK_T, &marks.R, &marks.T});
}

void write_notes(const Marks& m) {
    if (!(m.E || m.K || m.C || m.P || m.S || m.R || m.T)) return;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,5X,'  Notes :  Program estimated values for listed parameters',/,5X,'           if zero input "
                 "values were entered:')");
    if (m.E) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (E) STRAIN AT 50% STRESS')");
    if (m.K) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (K) P-Y SUBGRADE MODULUS for Static Loading')");
    if (m.C) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (C) P-Y SUBGRADE MODULUS for Cyclic Loading')");
    if (m.P) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (P) ULTIMATE UNIT SIDE FRICTION for ','Driven Piles')");
    if (m.S) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (S) ULTIMATE UNIT SIDE FRICTION for ','Drilled Shafts')");
    if (m.R) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (R) ULTIMATE UNIT TIP RESISTANCE for ','Driven Piles')");
    if (m.T) WRITE_LAYOUT(ECHO_FILE, "(5X,'           (T) ULTIMATE UNIT TIP RESISTANCE for ','Drilled Shafts')");
}

}  // namespace

void ECHO_SOIL_TABLE(int& STATUS) {
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE F *   SOIL DATA')");
    const int n = NUM_SOIL_LAYERS;
    if (n <= 0) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  NO SOIL LAYERS DEFINED')");
        return;
    }

    WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'SOILS INFORMATION')");
    WRITE_LAYOUT(ECHO_FILE, "(/,8X,' GROUND SURFACE          =',$)");
    WRITE_REAL_FIELD(ECHO_FILE, 13, 5, in_feet(LAYER_TOP_DEPTH(1)));
    WRITE_LAYOUT(ECHO_FILE, "(' ',A3)", UNIT_LABELS.UL_COORD);
    if (n <= 9) {
        WRITE_LAYOUT(ECHO_FILE, "(/,9X,I1,' LAYER(S) OF SOIL')", n);
    } else {
        // Two digits, ending in the column of the single digit.
        WRITE_LAYOUT(ECHO_FILE, "(/,8X,I2,' LAYER(S) OF SOIL')", n);
    }

    const PileFacts piles = scan_piles();
    Marks marks;
    for (int L = 1; L <= n; ++L) {
        const int code = SOIL_MODEL_CODE(L);
        WRITE_LAYOUT(ECHO_FILE, "(/,9X,'LAYER',I3)", L);
        write_model_line(L);
        WRITE_LAYOUT(ECHO_FILE, "(9X,'                              ',15X,' TOP OF LAYER    BOTTOM OF LAYER ')");
        write_upper_lines(L);
        if (K_DEFAULT.has(code)) write_modulus_lines(L, marks);
        if (COHESION_AND_E50.has(code)) write_e50_line(L, marks);
        write_lower_lines(L);
        write_resistance_lines(L, piles, marks, STATUS);
        if (STATUS != 0) return;
    }
    write_notes(marks);
}
