// Pieces shared by Tables H and I (axial and torsion curves): the check of
// the piles' curve references, the echo of a curve point and the storing and
// printing of a generated curve.
// Reads: INPUT_PLACES, PILE_GEOM, SOIL_LAYER_INPUT; writes: none.
#pragma once

#include "base/farray.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_group_input.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "soil/axial/ls_curve.h"

// Checks the curve references REF(p) of piles 1..NPILE before any curve is
// generated. A positive reference must name one of USER_COUNT user curves;
// 0 asks for generated curve GEN(p), which needs soil layers in the input and
// an entry 1..GEN_COUNT of the generation list. The first pile that fails
// sets STATUS to the input-value error, with detail lines naming the group
// row (pile p is group row p), the place in the input data file of the value
// at fault (value REF_VALUE or GEN_VALUE of the row's integers), its
// reference and KIND (e.g. "AXIAL LOAD-SETTLEMENT CURVE"); returns false
// then.
bool CHECK_PILE_CURVE_REFS(int& STATUS, const char* KIND, const FArray<int, PILE_ARRAY_DIM>& REF,
                           const FArray<int, PILE_ARRAY_DIM>& GEN, int USER_COUNT, int GEN_COUNT, int REF_VALUE,
                           int GEN_VALUE);

// True when some pile 1..NPILE has the curve reference 0 (a generated curve).
bool ANY_GENERATED_CURVE_REF(const FArray<int, PILE_ARRAY_DIM>& REF);

// One point line of the echo: 10 blanks, the abscissa, 9 blanks and the
// force (or torque) scaled for printing.
void ECHO_CURVE_POINT(double x, double force);

// Stores one half of generated curve e from a generator's N points, both
// positive and from the smallest movement up: MODE 1 (uplift) reversed and
// negated into points 1..N, MODE 2 into points N+2..2N+1.
template <class Table>
void STORE_GENERATED_HALF(int MODE, int e, int N, const LS_HALF_ARRAY& FORCE, const LS_HALF_ARRAY& MOVE,
                          Table& DISP, Table& LOAD) {
    for (int j = 1; j <= N; ++j) {
        if (MODE == 1) {
            DISP(e, j) = -MOVE(N - j + 1);
            LOAD(e, j) = -FORCE(N - j + 1);
        } else {
            DISP(e, N + 1 + j) = MOVE(j);
            LOAD(e, N + 1 + j) = FORCE(j);
        }
    }
}

// Generated curve e of NPTS points in the echo (after its CURVE line and
// column heading) and on the plot output file, as stored.
template <class Table>
void WRITE_GENERATED_CURVE(int e, int NPTS, Table& DISP, Table& LOAD) {
    for (int k = 1; k <= NPTS; ++k) ECHO_CURVE_POINT(DISP(e, k), LOAD(e, k));
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(5X,3I5)", e, e, NPTS);
    for (int k = 1; k <= NPTS; ++k) {
        WRITE_BLANKS(PLOT_OUTPUT_FILE, 10);
        WRITE_INT_FIELD(PLOT_OUTPUT_FILE, 5, k);
        WRITE_BLANKS(PLOT_OUTPUT_FILE, 11);
        WRITE_REAL_FIELD(PLOT_OUTPUT_FILE, 15, 8, LOAD(e, k));
        WRITE_BLANKS(PLOT_OUTPUT_FILE, 9);
        WRITE_REAL_FIELD(PLOT_OUTPUT_FILE, 15, 8, DISP(e, k));
        END_OUTPUT_LINE(PLOT_OUTPUT_FILE);
    }
}
