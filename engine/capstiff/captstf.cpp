// The equivalent stiffness matrix of the foundation at the cap origin: the
// head stiffness of every pile, rebuilt from its secant springs, carried to
// the origin and summed over the piles.
//
// The piles run in a parallel loop. Each pile's matrix and its block of the
// cap stiffness data file go into the pile's own slot; after the loop the
// blocks are written and the matrices summed in pile order, so the file and
// the sum have the same bytes for every thread count.
#include "capstiff/captstf.h"

#include <algorithm>
#include <string>
#include <vector>

#include "capstiff/estimation_report.h"
#include "capstiff/pile_head_stiffness.h"
#include "threads/team_loop.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/stiffness_points.h"
#include "model/target_deflection_state.h"
#include "model/thread_count.h"
#include "model/unit_scaling.h"
#include "model/run_storage_fault.h"
#include "pile/pile_transforms.h"
#include "report/field_writers.h"

namespace {

// Per pile: its stiffness at the origin, its lines of the data file and the
// conditions of its head stiffness.
FArray<double, 6, 6, PILE_ARRAY_DIM> PILE_ORIGIN_STIFFNESS;
std::vector<std::string> PILE_BLOCKS;
std::vector<int> PILE_CONDITIONS;

// C = A B, the leading n by n blocks.
template <int N>
void multiply(const FArray<double, N, N>& A, const FArray<double, N, N>& B, FArray<double, N, N>& C) {
    for (int j = 1; j <= N; ++j) {
        for (int i = 1; i <= N; ++i) {
            double s = 0.0;
            for (int k = 1; k <= N; ++k) s += A(i, k) * B(k, j);
            C(i, j) = s;
        }
    }
}

// FORCE_TRANSFER x PILE_TO_CAP_ROTATION x KP x CAP_TO_PILE_ROTATION x
// DISP_TRANSFER, formed from the left.
template <int N>
void to_origin(const FArray<double, N, N>& force, const FArray<double, N, N>& p2c, const FArray<double, N, N>& KP,
               const FArray<double, N, N>& c2p, const FArray<double, N, N>& disp, FArray<double, N, N>& out) {
    FArray<double, N, N> a, b, c;
    multiply(p2c, KP, a);
    multiply(a, c2p, b);
    multiply(force, b, c);
    multiply(c, disp, out);
}

void one_pile_2d(int p, int AXFLAG) {
    PileTransform2D force, p2c, disp, c2p;
    PILE_TRANSFORMS_2D(p, force, p2c, disp, c2p);
    HeadStiffness2D KP;
    PILE_CONDITIONS[std::size_t(p)] = PILE_HEAD_STIFF_2D_TO(p, AXFLAG, KP, PILE_BLOCKS[std::size_t(p)]);
    FArray<double, 3, 3> origin;
    to_origin(force, p2c, KP, c2p, disp, origin);
    const double rows = PILE_GEOM.PILE_ROW_COUNT(p);
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) PILE_ORIGIN_STIFFNESS(i, j, p) = i <= 3 && j <= 3 ? origin(i, j) * rows : 0.0;
}

void one_pile_3d(int p, int AXFLAG) {
    PileTransform3D force, disp, p2c, c2p;
    BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
    HeadStiffness3D KP;
    PILE_CONDITIONS[std::size_t(p)] = GET_PILE_HEAD_STIFFNESS_3D_TO(p, AXFLAG, KP, PILE_BLOCKS[std::size_t(p)]);
    FArray<double, 6, 6> origin;
    to_origin(force, p2c, KP, c2p, disp, origin);
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) PILE_ORIGIN_STIFFNESS(i, j, p) = origin(i, j);
}

// The matrix row by row on a report file, in output force units.
void report_rows(int unit, int n, const CapStiffnessMatrix& K, int i) {
    WRITE_BLANKS(unit, 2);
    WRITE_INT_FIELD(unit, 5, i);
    for (int j = 1; j <= n; ++j) WRITE_REAL_FIELD(unit, 15, 5, FORCE_TO_OUTPUT(K(i, j)));
    END_OUTPUT_LINE(unit);
}

void print_matrix(int n, const CapStiffnessMatrix& K) {
    WRITE_LAYOUT(RESULTS_FILE, "(/,10X,'* EQUIVALENT STIFFNESS MATRIX AT ORIGIN *')");
    WRITE_LAYOUT(SUMMARY_FILE, "(/,10X,'* EQV. STIFFNESS MATRIX AT ORIGIN *')");
    WRITE_STIFFNESS_DOF_HEADING(RESULTS_FILE, n);
    WRITE_STIFFNESS_DOF_HEADING(SUMMARY_FILE, n);
    for (int i = 1; i <= n; ++i) {
        report_rows(RESULTS_FILE, n, K, i);
        report_rows(SUMMARY_FILE, n, K, i);
    }
    WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,5X,2X,\\)");
    WRITE_BLANKS(PLOT_DATA_FILE, 2);
    for (int i = 1; i <= n; ++i) {
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, K(i, i));
        WRITE_BLANKS(PLOT_DATA_FILE, 4);
    }
    END_OUTPUT_LINE(PLOT_DATA_FILE);
    for (int i = 1; i <= n; ++i) {
        WRITE_LAYOUT(PLOT_DATA_FILE, "(5X,I5,2X,\\)", i);
        WRITE_BLANKS(PLOT_DATA_FILE, 2);
        for (int j = 1; j <= n; ++j) {
            WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, K(i, j));
            WRITE_BLANKS(PLOT_DATA_FILE, 4);
        }
        END_OUTPUT_LINE(PLOT_DATA_FILE);
    }
}

}  // namespace

void CAPTSTF(int& STATUS, const int& AXFLAG, const int& NLEV, const int& POINT, const double& FACTOR,
             const FArray<double, 6>& CAPLOAD, const FArray<double, 6>& CAPDISP, CapStiffnessMatrix& K) {
    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    const int n = two_d ? 3 : 6;
    const int npile = std::clamp(PILE_GEOM.NPILE, 0, MAX_GROUP_ROWS);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) K(i, j) = 0.0;

    WRITE_LAYOUT(CAP_STIFFNESS_DATA_FILE, "(5X,'NPILES=',I5)", PILE_GEOM.NPILE);

    PILE_BLOCKS.resize(std::size_t(npile) + 1);
    PILE_CONDITIONS.assign(std::size_t(npile) + 1, 0);
    for (std::string& b : PILE_BLOCKS) b.clear();
    const int threads = CHOOSE_THREAD_COUNT(npile, false);
    const int axflag = AXFLAG;
    RUN_TEAM_LOOP(1, npile, threads, [&](int p) {
        RUN_KEEPING_FAULTS("THE HEAD STIFFNESS OF THE PILES", [&] {
            if (two_d) {
                one_pile_2d(p, axflag);
            } else {
                one_pile_3d(p, axflag);
            }
        });
    });
    // A pile whose analyses failed left its slot unfilled: no matrix.
    CHECK_RUN_STORAGE(STATUS);
    if (STATUS != 0) return;

    for (int p = 1; p <= npile; ++p) {
        UNIT_WRITE_TEXT(CAP_STIFFNESS_DATA_FILE, PILE_BLOCKS[std::size_t(p)]);
        for (int j = 1; j <= n; ++j)
            for (int i = 1; i <= n; ++i) K(i, j) += PILE_ORIGIN_STIFFNESS(i, j, p);
    }
    for (int p = 1; p <= npile; ++p) {
        if (PILE_CONDITIONS[std::size_t(p)] != 0) WRITE_HEAD_STIFFNESS_WARNINGS(p, PILE_CONDITIONS[std::size_t(p)]);
    }

    WRITE_LAYOUT(STIFFNESS_TRACE_FILE, "(5X,'* EQV. STIFFNESS MATRIX AT ORIGIN *')");
    for (int i = 1; i <= n; ++i) {
        WRITE_BLANKS(STIFFNESS_TRACE_FILE, 5);
        for (int j = 1; j <= n; ++j) WRITE_REAL_FIELD(STIFFNESS_TRACE_FILE, 19, 5, K(i, j));
        END_OUTPUT_LINE(STIFFNESS_TRACE_FILE);
    }

    const TargetDeflectionState& T = TARGET_DEFLECTION_STATE;
    PRINT_STIFFNESS_POINT(NLEV, INPUT_CONTROL_RECORD.ANALYSIS_DIM, POINT, FACTOR, T.COMPUTED_DISP, T.TARGET_DISP,
                          STIFFNESS_POINTS.LEVEL, CAPLOAD, CAPDISP);
    print_matrix(n, K);
}
