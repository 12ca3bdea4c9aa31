// Table H: the user axial load-displacement curves copied into the table the
// analyses read, the pile-head load-settlement curves generated from the
// soil profile for the entries of the generation list, and the piles' curve
// references (q > 0 user curve q, -e generated curve e).
#include "echo/echo_curve_tables.h"
#include "echo/echo_steps.h"
#include "model/axial_ls_curve.h"
#include "model/curve_gen_lists.h"
#include "model/gen_ls_table.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/soil_layer_input.h"
#include "model/unit_labels.h"
#include "model/user_ls_curves.h"
#include "model/user_ls_table.h"

namespace {

const char* const CURVE_LINE = "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)";
const char* const COLUMN_HEADING = "(7X,'DISPLACEMENT,',A3,7X,'AXIAL LOAD,',A3)";

void build_user_curves() {
    UserLsTable& t = USER_LS_TABLE;
    const UserLsCurves& in = USER_LS_CURVES;
    const UnitLabels& ul = UNIT_LABELS;
    t.USER_LS_COUNT = in.NUM_USER_LS;
    if (t.USER_LS_COUNT < 1) return;
    for (int q = 1; q <= t.USER_LS_COUNT; ++q) {
        t.USER_LS_NPTS(q) = in.ULS_NPTS(q);
        for (int k = 1; k <= t.USER_LS_NPTS(q); ++k) {
            t.USER_LS_DISP(q, k) = in.ULS_DISP(q, k);
            t.USER_LS_LOAD(q, k) = in.ULS_LOAD(q, k);
        }
    }
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'USER DEFINED',' AXIAL LOAD-DISPLACEMENT CURVES')");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF CURVES',I3)", t.USER_LS_COUNT);
    for (int q = 1; q <= t.USER_LS_COUNT; ++q) {
        WRITE_LAYOUT(ECHO_FILE, CURVE_LINE, q, t.USER_LS_NPTS(q));
        WRITE_LAYOUT(ECHO_FILE, COLUMN_HEADING, ul.UL_LEN, ul.UL_FORCE_OUT);
        for (int k = 1; k <= t.USER_LS_NPTS(q); ++k) ECHO_CURVE_POINT(t.USER_LS_DISP(q, k), t.USER_LS_LOAD(q, k));
    }
}

// Both halves of every curve of the generation list; false with STATUS set
// when a generator fails (the curves before it stay stored).
bool generate_curves(int& STATUS) {
    GenLsTable& t = GEN_LS_TABLE;
    for (int e = 1; e <= t.NUM_GEN_LS; ++e) {
        const int P = t.LS_GEN_PILE_COPY(e);
        int n = 0;
        for (int MODE = 1; MODE <= 2; ++MODE) {
            LS_HALF_ARRAY load, move;
            COMPUTE_AXIAL_LS_CURVE(PILE_GEOM.PILE_PROPERTY(P), MODE, e, P, STATUS, n, load, move);
            if (STATUS != 0) return false;
            t.GEN_LS_NPTS(e) = 2 * n + 1;
            STORE_GENERATED_HALF(MODE, e, n, load, move, t.GEN_LS_DISP, t.GEN_LS_LOAD);
        }
        t.GEN_LS_DISP(e, n + 1) = 0.0;
        t.GEN_LS_LOAD(e, n + 1) = 0.0;
    }
    return true;
}

void echo_generated_curves() {
    GenLsTable& t = GEN_LS_TABLE;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'AXIAL LOAD-DISPLACEMENT CURVES',' GENERATED INTERNALLY ')");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF CURVES',I3)", t.NUM_GEN_LS);
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(5X,'* AXIAL LOAD-DISPLACEMENT CURVES *')");
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(5X,I5)", t.NUM_GEN_LS);
    for (int e = 1; e <= t.NUM_GEN_LS; ++e) {
        WRITE_LAYOUT(ECHO_FILE, CURVE_LINE, e, t.GEN_LS_NPTS(e));
        WRITE_LAYOUT(ECHO_FILE, COLUMN_HEADING, ul.UL_LEN, ul.UL_FORCE_OUT);
        WRITE_GENERATED_CURVE(e, t.GEN_LS_NPTS(e), t.GEN_LS_DISP, t.GEN_LS_LOAD);
    }
}

}  // namespace

void BUILD_AXIAL_CURVES(int& STATUS) {
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE H *   AXIAL LOAD VS DISPLACEMENT ')");
    if (INPUT_CONTROL_RECORD.USER_LS_FLAG == 1) build_user_curves();

    PileGeom& g = PILE_GEOM;
    const CurveGenLists& lists = CURVE_GEN_LISTS;
    if (!CHECK_PILE_CURVE_REFS(STATUS, "AXIAL LOAD-SETTLEMENT CURVE", g.PILE_LS_CURVE, g.PILE_LS_GEN_CURVE,
                               USER_LS_TABLE.USER_LS_COUNT, lists.NUM_LS_GEN, GROUP2D_LS_CURVE,
                               INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2 ? GROUP2D_LS_GEN_CURVE : GROUP3D_LS_GEN_CURVE))
        return;
    // Curves are generated only for a profile with soil layers and when some
    // pile asks for one.
    if (SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN < 1 || !ANY_GENERATED_CURVE_REF(g.PILE_LS_CURVE)) return;

    GenLsTable& t = GEN_LS_TABLE;
    for (int e = 1; e <= lists.NUM_LS_GEN; ++e) t.LS_GEN_PILE_COPY(e) = lists.LS_GEN_PILE(e);
    t.NUM_GEN_LS = lists.NUM_LS_GEN;
    for (int p = 1; p <= g.NPILE; ++p) {
        if (g.PILE_LS_CURVE(p) == 0) g.PILE_LS_CURVE(p) = -g.PILE_LS_GEN_CURVE(p);
    }
    NUM_LS_POINTS = 19;
    if (!generate_curves(STATUS)) return;
    echo_generated_curves();
}
