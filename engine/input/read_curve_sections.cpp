// Sections 11, 14, 15, 18, 19 and 20 of the input data file: the user p-y,
// load-settlement and torque-rotation curves, the p-y modification factors,
// the free-field soil movement and the options of the curve file.
#include <cstdio>

#include "input/soil_section_readers.h"
#include "model/curve_file_options.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/py_modifier_table.h"
#include "model/soil_movement_input.h"
#include "model/user_ls_curves.h"
#include "model/user_tr_curves.h"

void READ_PY_INPUT_SECTION(int& STATUS) {
    InputPyCurves& c = INPUT_PY_CURVES;
    if (!INPUT_SECTION_HEADER(STATUS,
                              "SECTION 11, USER P-Y CURVES (PRESENT BECAUSE ITEM 5 OF THE CONTROL RECORD IS 1)"))
        return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF P-Y CURVE SETS", c.NUM_PY_SETS, MAX_PY_SETS)) return;
    for (int i = 1; i <= c.NUM_PY_SETS; ++i) {
        int ncurve = c.PYSET_NCURVE(i, PYSET_CURVE_COUNT);
        const char* what = INPUT_WHAT("LABEL AND NUMBER OF CURVES OF P-Y CURVE SET %d", i);
        if (!INPUT_RECORD(STATUS, what, c.PYSET_ITEM_1(i), ncurve)) return;
        if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF CURVES OF P-Y CURVE SET %d", i), ncurve, MAX_PY_DEPTHS))
            return;
        c.PYSET_NCURVE(i, PYSET_CURVE_COUNT) = ncurve;
        for (int j = 1; j <= ncurve; ++j) {
            if (!INPUT_RECORD(STATUS, INPUT_WHAT("DEPTH OF CURVE %d OF P-Y CURVE SET %d", j, i),
                              c.PYSET_P(i, j, PYSET_DEPTH_SLOT)))
                return;
            if (!READ_COUNT_RECORD(STATUS, INPUT_WHAT("NUMBER OF POINTS OF CURVE %d OF P-Y CURVE SET %d", j, i),
                                   c.PYSET_NCURVE(i, j), MAX_PY_POINTS))
                return;
            for (int k = 1; k <= c.PYSET_NCURVE(i, j); ++k) {
                if (!INPUT_RECORD(STATUS, INPUT_WHAT("POINT %d OF CURVE %d OF P-Y CURVE SET %d", k, j, i),
                                  c.PYSET_P(i, j, k), c.PYSET_Y(i, j, k)))
                    return;
            }
        }
    }
}

namespace {

// A section of user curves of two values per point (load and displacement,
// or torque and rotation): a count, then per curve a label and a point count
// followed by one record per point. A curve needs at least one point: the
// curve lookups take the force of its last point. The lookups interpolate
// between two points by the second value (MOTION), which divides by its
// step: it must increase from point to point.
template <class Items, class Values>
void read_user_curves(int& STATUS, const char* section, const char* kind, const char* MOTION, int& count, Items& item,
                      Items& npts, Values& first, Values& second) {
    if (!INPUT_SECTION_HEADER(STATUS, section)) return;
    char what[120];
    std::snprintf(what, sizeof what, "NUMBER OF %sS", kind);
    if (!READ_COUNT_RECORD(STATUS, what, count, MAX_USER_CURVES)) return;
    for (int i = 1; i <= count; ++i) {
        int n = npts(i);
        std::snprintf(what, sizeof what, "LABEL AND NUMBER OF POINTS OF %s %d", kind, i);
        if (!INPUT_RECORD(STATUS, what, item(i), n)) return;
        std::snprintf(what, sizeof what, "NUMBER OF POINTS OF %s %d", kind, i);
        if (!INPUT_CHECK_COUNT(STATUS, what, n, MAX_USER_CURVE_POINTS)) return;
        if (!CHECK_COUNT_NOT_ZERO(STATUS, what, n)) return;
        npts(i) = n;
        for (int k = 1; k <= n; ++k) {
            std::snprintf(what, sizeof what, "POINT %d OF %s %d", k, kind, i);
            if (!INPUT_RECORD(STATUS, what, first(i, k), second(i, k))) return;
            char why[160];
            std::snprintf(why, sizeof why,
                          "ITS %s IS NOT ABOVE THE %s OF POINT %d; IT MUST INCREASE FROM POINT TO POINT", MOTION,
                          MOTION, k - 1);
            if (k >= 2 && !INPUT_CHECK_VALUE(STATUS, what, second(i, k) > second(i, k - 1), why)) return;
        }
    }
}

}  // namespace

void READ_USER_LS_SECTION(int& STATUS) {
    UserLsCurves& c = USER_LS_CURVES;
    read_user_curves(STATUS,
                     "SECTION 14, USER LOAD-SETTLEMENT CURVES (PRESENT BECAUSE ITEM 6 OF THE CONTROL RECORD IS 1)",
                     "USER LOAD-SETTLEMENT CURVE", "DISPLACEMENT", c.NUM_USER_LS, c.ULS_ITEM_1, c.ULS_NPTS,
                     c.ULS_LOAD, c.ULS_DISP);
}

void READ_USER_TR_SECTION(int& STATUS) {
    UserTrCurves& c = USER_TR_CURVES;
    read_user_curves(STATUS,
                     "SECTION 15, USER TORQUE-ROTATION CURVES (PRESENT BECAUSE ITEM 7 OF THE CONTROL RECORD IS 1)",
                     "USER TORQUE-ROTATION CURVE", "ROTATION", c.NUM_USER_TR, c.UTR_ITEM_1, c.UTR_NPTS,
                     c.UTR_TORQUE, c.UTR_ROT);
}

void READ_PY_MODIFIER_SECTION(int& STATUS) {
    PyModifierTable& t = PY_MODIFIER_TABLE;
    if (!INPUT_SECTION_HEADER(
            STATUS, "SECTION 18, P-Y MODIFICATION FACTORS (PRESENT BECAUSE ITEM 18 OF THE CONTROL RECORD IS 1)"))
        return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF P-Y MODIFICATION SETS", t.NUM_PYMOD_SETS, MAX_PYMOD_SETS)) return;
    for (int i = 1; i <= t.NUM_PYMOD_SETS; ++i) {
        int n = t.PYMOD_NROWS(i);
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("LABEL AND NUMBER OF ROWS OF P-Y MODIFICATION SET %d", i),
                          t.PYMOD_ITEM_1(i), n))
            return;
        // The factor lookup compares a depth with the set's first and last
        // rows, so a set needs at least one row.
        const char* what = INPUT_WHAT("NUMBER OF ROWS OF P-Y MODIFICATION SET %d", i);
        if (!INPUT_CHECK_COUNT(STATUS, what, n, MAX_PYMOD_ROWS)) return;
        if (!CHECK_COUNT_NOT_ZERO(STATUS, what, n)) return;
        t.PYMOD_NROWS(i) = n;
        for (int r = 1; r <= n; ++r) {
            if (!INPUT_RECORD(STATUS, INPUT_WHAT("ROW %d OF P-Y MODIFICATION SET %d", r, i), t.PYMOD_DEPTH(i, r),
                              t.PYMOD_PMULT(i, r), t.PYMOD_YMULT(i, r)))
                return;
            // Every p-y spring at the row's depth is divided by its y-multiplier.
            if (!INPUT_CHECK_VALUE(STATUS, INPUT_WHAT("ROW %d OF P-Y MODIFICATION SET %d", r, i),
                                   t.PYMOD_YMULT(i, r) != 0.0, "ITS Y-MULTIPLIER IS 0; IT MUST NOT BE 0"))
                return;
        }
    }
}

void READ_SOIL_MOVEMENT_SECTION(int& STATUS) {
    SoilMovementInput& m = SOIL_MOVEMENT_INPUT;
    m.NUM_SOILMOVE_POINTS = 0;
    if (INPUT_CONTROL_RECORD.SOIL_MOVEMENT_FLAG != 1) return;
    if (!INPUT_SECTION_HEADER(
            STATUS, "SECTION 19, FREE-FIELD SOIL MOVEMENT (PRESENT BECAUSE ITEM 19 OF THE CONTROL RECORD IS 1)"))
        return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF SOIL MOVEMENT POINTS", m.NUM_SOILMOVE_POINTS, MAX_SOILMOVE_POINTS))
        return;
    for (int i = 1; i <= m.NUM_SOILMOVE_POINTS; ++i) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("SOIL MOVEMENT POINT %d", i), m.SOILMOVE_DEPTH(i), m.SOILMOVE_Y(i),
                          m.SOILMOVE_Z(i)))
            return;
    }
    for (int i = 1; i <= m.NUM_SOILMOVE_POINTS; ++i) {
        m.SOILMOVE_Y_INPUT(i) = m.SOILMOVE_Y(i);
        m.SOILMOVE_Z_INPUT(i) = m.SOILMOVE_Z(i);
    }
}

namespace {

// A list of the curve-file section: a count, then one record per value.
// A DEFLECTION_LIST is the y list of the p-y springs: the springs of a node
// are read between the points of the list and mirrored about the origin, so a
// count of 1 is refused and the values must be 0 or more and increase.
bool read_value_list(int& STATUS, const char* name, int& count, FArray<double, MAX_CURVE_FILE_Y>& value,
                     bool DEFLECTION_LIST) {
    char what[120];
    std::snprintf(what, sizeof what, "NUMBER OF VALUES OF THE %s", name);
    if (!READ_COUNT_RECORD(STATUS, what, count, MAX_CURVE_FILE_Y)) return false;
    if (DEFLECTION_LIST &&
        !INPUT_CHECK_VALUE(STATUS, what, count != 1, "IT IS 1; IT MUST BE 0 OR AT LEAST 2"))
        return false;
    for (int i = 1; i <= count; ++i) {
        std::snprintf(what, sizeof what, "VALUE %d OF THE %s", i, name);
        if (!INPUT_RECORD(STATUS, what, value(i))) return false;
        if (!DEFLECTION_LIST) continue;
        if (!INPUT_CHECK_VALUE(STATUS, what, value(i) >= 0.0, "IT IS NEGATIVE; A DEFLECTION MUST BE 0 OR MORE") ||
            !INPUT_CHECK_VALUE(STATUS, what, i == 1 || value(i) > value(i - 1),
                               "IT IS NOT GREATER THAN THE VALUE BEFORE IT; THE DEFLECTIONS MUST INCREASE"))
            return false;
    }
    return true;
}

}  // namespace

void READ_CURVE_FILE_SECTION(int& STATUS) {
    CurveFileOptions& o = CURVE_FILE_OPTIONS;
    if (!INPUT_SECTION_HEADER(STATUS,
                              "SECTION 20, CURVE FILE OPTIONS (PRESENT BECAUSE ITEM 20 OF THE CONTROL RECORD IS 1)"))
        return;
    const char* what = "CURVE FILE OPTIONS";
    if (!INPUT_RECORD(STATUS, what, o.CURVE_FILE_PARAM, o.CURVE_FILE_YLIST_FLAG, o.CURVE_FILE_LIST2_FLAG)) return;
    // The depth step of the curve file is the pile length divided by the
    // number of steps.
    if (!CHECK_COUNT_NOT_ZERO(STATUS, "NUMBER OF DEPTH STEPS OF THE CURVE FILE", o.CURVE_FILE_PARAM)) return;
    if (o.CURVE_FILE_YLIST_FLAG == 1 &&
        !read_value_list(STATUS, "CURVE FILE DEFLECTION LIST", o.CURVE_FILE_NY, o.CURVE_FILE_Y, true))
        return;
    if (o.CURVE_FILE_LIST2_FLAG == 1)
        read_value_list(STATUS, "CURVE FILE SECOND LIST", o.CURVE_FILE_N2, o.CURVE_FILE_LIST2, false);
}
