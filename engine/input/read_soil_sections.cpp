// Sections 9 to 20 of the input data file: the soil layers, the printed p-y
// curve requests, the generation lists and the sections that the control
// record switches on. A section whose condition is false is absent, header
// line included.
#include <cstdio>

#include "input/input_sections.h"
#include "input/soil_section_readers.h"
#include "model/cross_section_input.h"
#include "model/curve_gen_lists.h"
#include "model/input_control_record.h"
#include "model/pile_group_input.h"
#include "model/py_requests.h"
#include "model/soil_layer_input.h"
#include "model/soil_model_codes.h"

void READ_SOIL_SECTIONS(int& STATUS) {
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    READ_SOIL_LAYER_SECTION(STATUS);
    if (STATUS != 0) return;
    if (c.PY_PRINT_FLAG == 1) {
        READ_PY_PRINT_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    if (c.PY_INPUT_FLAG == 1) {
        READ_PY_INPUT_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    READ_LS_GEN_SECTION(STATUS);
    if (STATUS != 0) return;
    if (c.ANALYSIS_DIM == 3) {
        READ_TR_GEN_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    if (c.USER_LS_FLAG == 1) {
        READ_USER_LS_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    if (c.USER_TR_FLAG == 1) {
        READ_USER_TR_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    if (c.USER_MPHI_FLAG > 0) {
        READ_USER_MPHI_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    if (CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS > 0) {
        READ_SECTION_MPHI_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    if (c.PY_MODIFIER_FLAG == 1) {
        READ_PY_MODIFIER_SECTION(STATUS);
        if (STATUS != 0) return;
    }
    READ_SOIL_MOVEMENT_SECTION(STATUS);
    if (STATUS != 0) return;
    if (c.CURVE_FILE_FLAG == 1) READ_CURVE_FILE_SECTION(STATUS);
}

bool CHECK_COUNT_NOT_ZERO(int& STATUS, const char* what, int value) {
    char why[80];
    std::snprintf(why, sizeof why, "IT IS %d; IT MUST BE AT LEAST 1", value);
    return INPUT_CHECK_VALUE(STATUS, what, value >= 1, why);
}

bool CHECK_PILE_NUMBER(int& STATUS, const char* what, int pile) {
    const int rows = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3 ? PILE_GROUP_INPUT.NUM_GROUPS_3D
                                                            : PILE_GROUP_INPUT.NUM_GROUPS_2D;
    char why[120];
    std::snprintf(why, sizeof why, "IT IS %d; IT MUST NAME A GROUP ROW FROM 1 TO %d", pile, rows);
    return INPUT_CHECK_VALUE(STATUS, what, pile >= 1 && pile <= rows, why);
}

namespace {

// The p-y curve of a weak rock starts on a line of slope Kir (its rock
// modulus times a factor) and goes on as a power of y / (krm D): with a rock
// modulus or a krm of 0 it has neither, and the point where the two meet
// divides by zero. The values vary linearly from the top row to the bottom
// row (a row not given holds 0), so both rows must hold them above 0. The
// record named is the last one of the layer.
bool check_weak_rock_layer(int& STATUS, int i) {
    const SoilLayerInput& s = SOIL_LAYER_INPUT;
    if (s.LAYER_SOIL_MODEL(i) != SOIL_WEAK_ROCK) return true;
    static constexpr struct {
        int value;
        const char* name;
    } needed[] = {{5, "YOUNG'S MODULUS OF THE ROCK"}, {6, "KRM"}};
    for (const auto& n : needed) {
        for (int r = 1; r <= MAX_LAYER_ROWS; ++r) {
            const double v = s.LAYER_DATA(i, layer_value_column(r, n.value));
            if (v > 0.0) continue;
            const bool given = r <= s.LAYER_NROWS(i) && n.value <= s.LAYER_NVALS(i);
            char why[240];
            std::snprintf(why, sizeof why,
                          "%s (VALUE %d) IS %g AT THE %s OF THE LAYER%s; A WEAK ROCK NEEDS IT ABOVE 0 AT ITS TOP AND "
                          "ITS BOTTOM",
                          n.name, n.value, v, r == 1 ? "TOP" : "BOTTOM", given ? "" : " (NOT GIVEN)");
            return INPUT_CHECK_VALUE(STATUS, INPUT_WHAT("SOIL LAYER %d (WEAK ROCK, SOIL MODEL 9)", i), false, why);
        }
    }
    return true;
}

}  // namespace

void READ_SOIL_LAYER_SECTION(int& STATUS) {
    SoilLayerInput& s = SOIL_LAYER_INPUT;
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 9, SOIL LAYERS (ALWAYS PRESENT)")) return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF SOIL LAYERS", s.NUM_SOIL_LAYERS_IN, MAX_SOIL_LAYERS_IN)) return;
    int depths_line_above = 0;  // the line of the depths of the layer before
    for (int i = 1; i <= s.NUM_SOIL_LAYERS_IN; ++i) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("LABEL AND SOIL MODEL OF SOIL LAYER %d", i), s.LAYER_ITEM_1(i),
                          s.LAYER_SOIL_MODEL(i)))
            return;
        const char* what_depths = INPUT_WHAT("DEPTHS OF SOIL LAYER %d", i);
        if (!INPUT_RECORD(STATUS, what_depths, s.LAYER_DATA(i, LAYER_TOP_COLUMN), s.LAYER_DATA(i, LAYER_BOTTOM_COLUMN)))
            return;
        const int depths_line = INPUT_VALUE_PLACE(1).LINE;
        if (!CHECK_SOIL_LAYER_DEPTHS(STATUS, i, what_depths, depths_line, depths_line_above)) return;
        depths_line_above = depths_line;
        int nrows = s.LAYER_NROWS(i);
        int nvals = s.LAYER_NVALS(i);
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("ROWS AND VALUES PER ROW OF SOIL LAYER %d", i), nrows, nvals)) return;
        if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF VALUE ROWS OF SOIL LAYER %d", i), nrows, MAX_LAYER_ROWS))
            return;
        // A count of 0 or below means that no value records follow; only a
        // count above the row's slots is an error.
        if (nvals > MAX_LAYER_VALUES &&
            !INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF VALUES PER ROW OF SOIL LAYER %d", i), nvals,
                               MAX_LAYER_VALUES))
            return;
        s.LAYER_NROWS(i) = nrows;
        s.LAYER_NVALS(i) = nvals;
        for (int r = 1; r <= nrows && nvals > 0; ++r) {
            FreeItem items[MAX_LAYER_VALUES];
            for (int k = 1; k <= nvals; ++k) items[k - 1] = free_item(s.LAYER_DATA(i, layer_value_column(r, k)));
            if (!INPUT_RECORD_ITEMS(STATUS, INPUT_WHAT("VALUE ROW %d OF SOIL LAYER %d", r, i), items, nvals)) return;
        }
        if (!check_weak_rock_layer(STATUS, i)) return;
    }
}

void READ_PY_PRINT_SECTION(int& STATUS) {
    PyRequests& q = PY_REQUESTS;
    if (!INPUT_SECTION_HEADER(
            STATUS, "SECTION 10, PRINTED P-Y CURVES (PRESENT BECAUSE ITEM 11 OF THE CONTROL RECORD IS 1)"))
        return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF PRINTED P-Y CURVES", q.NUM_PY_REQUESTS, MAX_PY_REQUESTS)) return;
    for (int i = 1; i <= q.NUM_PY_REQUESTS; ++i) {
        int pile = q.PYREQ_PILE(i);
        const char* what = INPUT_WHAT("PILE AND DEPTH OF PRINTED P-Y CURVE %d", i);
        if (!INPUT_RECORD(STATUS, what, pile, q.PYREQ_DEPTH(i))) return;
        if (!CHECK_PILE_NUMBER(STATUS, what, pile)) return;
        q.PYREQ_PILE(i) = pile;
        // A count of 0 or below means that no deflection record follows.
        const char* what_ny = INPUT_WHAT("NUMBER OF DEFLECTIONS OF PRINTED P-Y CURVE %d", i);
        int ny = q.PYREQ_NY(i);
        if (!INPUT_RECORD(STATUS, what_ny, ny)) return;
        if (ny > MAX_PY_REQUEST_Y && !INPUT_CHECK_COUNT(STATUS, what_ny, ny, MAX_PY_REQUEST_Y)) return;
        q.PYREQ_NY(i) = ny;
        if (ny <= 0) continue;
        FreeItem items[MAX_PY_REQUEST_Y];
        for (int k = 1; k <= ny; ++k) items[k - 1] = free_item(q.PYREQ_Y(i, k));
        const char* what_y = INPUT_WHAT("DEFLECTIONS OF PRINTED P-Y CURVE %d", i);
        if (!INPUT_RECORD_ITEMS(STATUS, what_y, items, ny)) return;
        // The p-y laws are written for deflections of 0 or more (the pile
        // analyses pass them |y|); a negative one would print no curve of
        // the soil.
        for (int k = 1; k <= ny; ++k) {
            char why[80];
            std::snprintf(why, sizeof why, "VALUE %d IS NEGATIVE; A DEFLECTION MUST BE 0 OR MORE", k);
            if (!INPUT_CHECK_VALUE(STATUS, what_y, q.PYREQ_Y(i, k) >= 0.0, why)) return;
        }
    }
}

namespace {

// One generation list: a count, then one record per entry naming a pile.
void read_gen_list(int& STATUS, const char* section, const char* name, int& count,
                   FArray<int, MAX_GEN_LIST_ENTRIES>& pile) {
    if (!INPUT_SECTION_HEADER(STATUS, section)) return;
    char what[120];
    std::snprintf(what, sizeof what, "NUMBER OF %sS", name);
    if (!READ_COUNT_RECORD(STATUS, what, count, MAX_GEN_LIST_ENTRIES)) return;
    for (int e = 1; e <= count; ++e) {
        std::snprintf(what, sizeof what, "PILE OF %s %d", name, e);
        int p = pile(e);
        if (!INPUT_RECORD(STATUS, what, p)) return;
        if (!CHECK_PILE_NUMBER(STATUS, what, p)) return;
        pile(e) = p;
    }
}

}  // namespace

void READ_LS_GEN_SECTION(int& STATUS) {
    read_gen_list(STATUS, "SECTION 12, LOAD-SETTLEMENT CURVES TO GENERATE (ALWAYS PRESENT)",
                  "GENERATED LOAD-SETTLEMENT CURVE", CURVE_GEN_LISTS.NUM_LS_GEN, CURVE_GEN_LISTS.LS_GEN_PILE);
}

void READ_TR_GEN_SECTION(int& STATUS) {
    read_gen_list(STATUS,
                  "SECTION 13, TORQUE-ROTATION CURVES TO GENERATE (PRESENT BECAUSE ITEM 2 OF THE CONTROL RECORD IS "
                  "3)",
                  "GENERATED TORQUE-ROTATION CURVE", CURVE_GEN_LISTS.NUM_TR_GEN, CURVE_GEN_LISTS.TR_GEN_PILE);
}
