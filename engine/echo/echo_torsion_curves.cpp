// Table I (three-dimensional runs): the user torque-rotation curves copied
// into the table the analyses read, the pile-head torque-rotation curves
// generated from the soil profile for the entries of the torsion generation
// list, and the piles' torsion curve references (q > 0 user curve q, -e
// generated curve e).
#include <string>

#include "echo/echo_curve_tables.h"
#include "echo/echo_steps.h"
#include "model/curve_gen_lists.h"
#include "model/gen_tr_table.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/run_error_detail.h"
#include "model/soil_layer_input.h"
#include "model/unit_labels.h"
#include "model/user_tr_curves.h"
#include "model/user_tr_table.h"
#include "soil/axial/torsion_curve.h"
#include "zorva.h"

namespace {

const char* const CURVE_LINE = "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)";
const char* const COLUMN_HEADING = "(9X,'ROT. ANGLE,','Rad.',5X,'TORS.MOMEN,',A3,A1,A2)";

void write_column_heading() {
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, COLUMN_HEADING, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2);
}

void build_user_curves() {
    UserTrTable& t = USER_TR_TABLE;
    const UserTrCurves& in = USER_TR_CURVES;
    t.USER_TR_COUNT = in.NUM_USER_TR;
    if (t.USER_TR_COUNT < 1) return;
    for (int q = 1; q <= t.USER_TR_COUNT; ++q) {
        t.USER_TR_NPTS(q) = in.UTR_NPTS(q);
        for (int k = 1; k <= t.USER_TR_NPTS(q); ++k) {
            t.USER_TR_ROT(q, k) = in.UTR_ROT(q, k);
            t.USER_TR_TORQUE(q, k) = in.UTR_TORQUE(q, k);
        }
    }
    // (The heading's layout ends in a sign-control item, which writes nothing.)
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'USER DEFINED TORQUE-ROTATION CURVE',S)");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF CURVES',I3)", t.USER_TR_COUNT);
    for (int q = 1; q <= t.USER_TR_COUNT; ++q) {
        WRITE_LAYOUT(ECHO_FILE, CURVE_LINE, q, t.USER_TR_NPTS(q));
        write_column_heading();
        for (int k = 1; k <= t.USER_TR_NPTS(q); ++k) ECHO_CURVE_POINT(t.USER_TR_ROT(q, k), t.USER_TR_TORQUE(q, k));
    }
}

// The generated table holds MAX_GEN_TR_CURVES curves; a longer list is an
// input error.
bool check_list_length(int& STATUS) {
    const int n = CURVE_GEN_LISTS.NUM_TR_GEN;
    if (n <= MAX_GEN_TR_CURVES) return true;
    STATUS = ZORVA_STATUS_INPUT_COUNT;
    ADD_ERROR_DETAIL("    TORQUE-ROTATION CURVES TO GENERATE: " + std::to_string(n) + " LISTED, AT MOST " +
                     std::to_string(MAX_GEN_TR_CURVES) + " CAN BE GENERATED");
    return false;
}

// Both halves of every curve of the generation list; false with STATUS set
// when a generator fails (the curves before it stay stored).
bool generate_curves(int& STATUS) {
    GenTrTable& t = GEN_TR_TABLE;
    for (int e = 1; e <= t.NUM_GEN_TR; ++e) {
        const int P = t.TR_GEN_PILE_COPY(e);
        int n = 0;
        for (int MODE = 1; MODE <= 2; ++MODE) {
            LS_HALF_ARRAY torque, twist;
            UNIT_FLUSH(RUNTIME_FILE);
            COMPUTE_TORSION_TR_CURVE(PILE_GEOM.PILE_PROPERTY(P), MODE, e, P, STATUS, n, torque, twist);
            if (STATUS != 0) return false;
            t.GEN_TR_NPTS(e) = 2 * n + 1;
            STORE_GENERATED_HALF(MODE, e, n, torque, twist, t.GEN_TR_ROT, t.GEN_TR_TORQUE);
        }
        t.GEN_TR_ROT(e, n + 1) = 0.0;
        t.GEN_TR_TORQUE(e, n + 1) = 0.0;
    }
    return true;
}

void echo_generated_curves() {
    GenTrTable& t = GEN_TR_TABLE;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'TORQUE-ROTATION CURVES',' GENERATED INTERNALLY ')");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF CURVES',I3)", t.NUM_GEN_TR);
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(5X,'* TORQUE-ROTATION CURVES *')");
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(5X,I5)", t.NUM_GEN_TR);
    for (int e = 1; e <= t.NUM_GEN_TR; ++e) {
        WRITE_LAYOUT(ECHO_FILE, CURVE_LINE, e, t.GEN_TR_NPTS(e));
        write_column_heading();
        WRITE_GENERATED_CURVE(e, t.GEN_TR_NPTS(e), t.GEN_TR_ROT, t.GEN_TR_TORQUE);
    }
}

}  // namespace

void BUILD_TORSION_CURVES(int& STATUS) {
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM != 3) return;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE I *   TORS. MOM. VS ANGLE ROT. ')");
    if (INPUT_CONTROL_RECORD.USER_TR_FLAG == 1) build_user_curves();

    PileGeom& g = PILE_GEOM;
    const CurveGenLists& lists = CURVE_GEN_LISTS;
    if (!CHECK_PILE_CURVE_REFS(STATUS, "TORQUE-ROTATION CURVE", g.PILE_TR_CURVE, g.PILE_TR_GEN_CURVE,
                               USER_TR_TABLE.USER_TR_COUNT, lists.NUM_TR_GEN, GROUP3D_TR_CURVE, GROUP3D_TR_GEN_CURVE))
        return;
    // Curves are generated only for a profile with soil layers and when some
    // pile asks for one.
    if (SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN < 1 || !ANY_GENERATED_CURVE_REF(g.PILE_TR_CURVE)) return;
    if (!check_list_length(STATUS)) return;

    GenTrTable& t = GEN_TR_TABLE;
    for (int e = 1; e <= lists.NUM_TR_GEN; ++e) t.TR_GEN_PILE_COPY(e) = lists.TR_GEN_PILE(e);
    t.NUM_GEN_TR = lists.NUM_TR_GEN;
    for (int p = 1; p <= g.NPILE; ++p) {
        if (g.PILE_TR_CURVE(p) == 0) g.PILE_TR_CURVE(p) = -g.PILE_TR_GEN_CURVE(p);
    }
    if (!generate_curves(STATUS)) return;
    echo_generated_curves();
}
