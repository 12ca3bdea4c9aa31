/*
 * Builds one half of a pile-head load-settlement curve by imposing nine movements on the tip and
 * carrying force and movement up to the head for each. The t-z curves, the stiffness table and the
 * tip's q-w curve must exist first, because every integration reads them, and the tip curve itself
 * needs the friction angle at the last grid point. The nine results stay in local arrays until all
 * integrations have settled; only then do they reach the summary table, AXIAL_LS_CURVE and the
 * caller's arrays. Listings written before a failure remain in their files.
 */
#include "soil/axial/ls_curve.h"

#include <algorithm>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/axial_ls_curve.h"
#include "model/input_control_record.h"
#include "model/pile_sections.h"
#include "model/unit_labels.h"
#include "soil/axial/axial_distribution.h"
#include "soil/axial/axial_segments.h"
#include "zorva.h"

namespace {

// The t-z curves of the depth grid, on the soil-curves listing file.
void list_tz_curves(int K, int m, const AXIAL_GRID_ARRAY& GRID, const TZ_CURVE_ARRAY& T, const TZ_CURVE_ARRAY& Z,
                    const TZ_COUNT_ARRAY& NPTS) {
    const UnitLabels& U = UNIT_LABELS;
    const int unit = SOIL_CURVES_LISTING_FILE;
    WRITE_LAYOUT(unit, "(/,/,5X,'T-Z CURVES, PILE PROPERTY:',I3,/)", K);
    WRITE_LAYOUT(unit, "(10X,'CURVE',3X,'N. POINTS',5X,'DEPTH',11X,'T Value',9X,'Z Value')");
    WRITE_LAYOUT(unit, "(10X,5X,3X,9X,5X,'(',A3,')',11X,'(',A5,')',10X,'(',A3,')')", U.UL_LEN, U.UL_STRESS,
                 U.UL_LEN);
    for (int i = 1; i <= m; ++i) {
        WRITE_LAYOUT(unit, "(8X,I5,I11,E16.4)", i, NPTS(i), GRID(i));
        for (int k = 1; k <= NPTS(i); ++k) WRITE_LAYOUT(unit, "(40X,E17.4,E16.4)", T(k, i), Z(k, i));
    }
}

// The q-w curve of the tip, on the soil-curves listing file.
void list_qw_curve(int K, const QW_CURVE_ARRAY& QC, const QW_CURVE_ARRAY& WC) {
    const UnitLabels& U = UNIT_LABELS;
    const int unit = SOIL_CURVES_LISTING_FILE;
    WRITE_LAYOUT(unit, "(/,5X,'Q-W CURVE, PILE PROPERTY:',I3,/)", K);
    WRITE_LAYOUT(unit, "(9X,'Q Value',12X,'W Value')");
    WRITE_LAYOUT(unit, "(10X,'(',A3,')',14X,'(',A3,')')", U.UL_FORCE3, U.UL_LEN);
    // The q-w arrays start at row 0, so the origin is listed too, whereas the t-z loop above
    // starts at point 1.
    WRITE_LAYOUT(unit, "(E18.4,E19.4)", QC(0), WC(0), QC(1), WC(1), QC(2), WC(2), QC(3), WC(3), QC(4), WC(4), QC(5),
                 WC(5), QC(6), WC(6), QC(7), WC(7), QC(8), WC(8), QC(9), WC(9));
}

// The nine imposed tip movements: fixed movements up to 1 in (25.4 mm), then
// 2 in (50.8 mm) or a twentieth of the diameter, whichever is larger.
void tip_movements(double D, LS_HALF_ARRAY& W) {
    const double fixed[LS_HALF_POINTS - 1] = {1e-4, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0};
    const bool si = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2;
    for (int k = 1; k < LS_HALF_POINTS; ++k) W(k) = si ? fixed[k - 1] * 0.0254 : fixed[k - 1];
    // The diameter governs only above 40 in (1.016 m): 48 in gives 0.05 * 48 = 2.4 in instead of
    // 2. The last movement therefore stays larger than the eighth, and the sequence keeps rising.
    W(LS_HALF_POINTS) = std::max(si ? 0.0508 : 2.0, 0.05 * D);
}

}  // namespace

// STATUS should be 0 on entry: it is tested after each step but not cleared here, so an old code
// could end the run early.
void COMPUTE_AXIAL_LS_CURVE(const int& ITYPE, const int& MODE, const int& K, const int& PILE, int& STATUS, int& NPTS,
                            LS_HALF_ARRAY& LOAD, LS_HALF_ARRAY& MOVE) {
    const PileSections& PS = PILE_SECTIONS;
    const UnitLabels& U = UNIT_LABELS;
    // Mode 1 lists and stores the uplift half with its signs changed.
    const double sign = MODE == 1 ? -1.0 : 1.0;

    // Depth grid, t-z curves and the axial stiffness table.
    TZ_CURVE_ARRAY T, Z;
    AXIAL_GRID_ARRAY tmax, phi, grid;
    AXIAL_SECTION_ARRAY ea, pos;
    TZ_COUNT_ARRAY npts;
    MAKE_PILE_TZ_CURVES(PILE, ITYPE, 0.0, STATUS, T, Z, tmax, phi, ea, pos, npts, grid);
    if (STATUS != 0) return;
    const int m = AXIAL_GRID_POINTS();
    if (MODE == 1) list_tz_curves(K, m, grid, T, Z, npts);

    // Tip curve.
    const int ns = PS.SECT_COUNT(ITYPE);
    // The uplift area is tiny but not zero, as MAKE_QW_CURVE rejects a driven clay-like tip whose
    // capacity is below 1e-14.
    const double area = MODE == 1 ? 1e-4 : PS.SECT_AREA_BOT(ITYPE, ns);
    QW_CURVE_ARRAY qc, wc;
    BUILD_TIP_CURVE(PILE, ITYPE, area, false, phi(m), qc, wc, STATUS);
    if (STATUS != 0) return;
    if (MODE == 2) list_qw_curve(K, qc, wc);

    const AxialSegments G = AXIAL_SEGMENTS(PILE, ITYPE);
    const int n = G.N;
    if (MODE == 1) {
        WRITE_LAYOUT(AXIAL_DETAIL_FILE, "(/,5X,'T-Z CURVES, PILE PROPERTY:',I5,/)", K);
        WRITE_FREE(AXIAL_DETAIL_FILE, 9, 1, 9, n, G.DL);
    }

    LS_HALF_ARRAY w, q, load, move;
    tip_movements(G.D, w);
    const ShaftCurves S{grid, T, Z, npts, m};
    for (int k = 1; k <= LS_HALF_POINTS; ++k) {
        // A movement past the end of the q-w curve extends its last interval. On a drilled shaft
        // of 12 in the curve ends at 0.1 * 12 = 1.2 in, so the 2 in movement is extrapolated.
        q(k) = READ_QW_CURVE(w(k), qc, wc, QW_CURVE_POINTS);
        WRITE_LAYOUT(AXIAL_DETAIL_FILE, "(/,5X,'  N  ','  DEPTH ',5X,'AXIAL LOAD',11X,'MOVEMENT')");
        WRITE_LAYOUT(AXIAL_DETAIL_FILE, "(13X,A3,12X,A3,16X,A3)", U.UL_LEN, U.UL_FORCE3, U.UL_LEN);
        // These values stand only if the pile has no segments: the callback then never runs, and
        // the head moves with the tip under no load.
        load(k) = 0.0;
        move(k) = w(k);
        const bool settled = INTEGRATE_AXIAL_SEGMENTS(
            G, S, ea, pos, ns, w(k), q(k), [&](int j, double pb, double wb, double pt, double wt) {
                const char* line = "(3X,I5,F10.3,2X,E15.7,5X,E15.7)";
                // Segments count from the tip, so j gives the distance of the segment's bottom
                // from the head: with LENGTH 10 and DL 0.5, j = 1 prints 10 and j = 2 prints 9.5.
                // The integration works with positive values in both modes; the sign is applied
                // only on output.
                WRITE_LAYOUT(AXIAL_DETAIL_FILE, line, j, G.LENGTH - (j - 1) * G.DL, sign * pb, sign * wb);
                // Only the top of segment n is the pile head, so it supplies the result and one
                // extra row, making n + 1 rows for n segments.
                if (j == n) {
                    load(k) = pt;
                    move(k) = wt;
                    WRITE_LAYOUT(AXIAL_DETAIL_FILE, line, n + 1, G.LENGTH - n * G.DL, sign * pt, sign * wt);
                }
            });
        if (!settled) {
            STATUS = ZORVA_STATUS_AXIAL_NOT_CONVERGED;
            return;
        }
    }

    const int unit = SOIL_CURVES_LISTING_FILE;
    WRITE_LAYOUT(unit, "(/,/,/,8X,'TOP  LOAD     TOP MOVEMENT     TIP MOVEMENT',5X,'TIP  LOAD')");
    WRITE_LAYOUT(unit, "(11X,A3,13X,A3,14X,A3,12X,A3)", U.UL_FORCE3, U.UL_LEN, U.UL_LEN, U.UL_FORCE3);
    for (int k = 1; k <= LS_HALF_POINTS; ++k) {
        WRITE_LAYOUT(unit, "(5X,E15.7,3E15.7)", sign * load(k), sign * move(k), sign * w(k), sign * q(k));
    }

    for (int k = 1; k <= LS_HALF_POINTS; ++k) {
        // Uplift fills the rows downward from the origin row and compression upward: k = 1 goes to
        // row 9 or 11, k = 9 to row 1 or 19. With the uplift signs changed, tip movements rise
        // steadily through the table. The origin row itself is not written here.
        const int row = AXIAL_LS_ORIGIN_ROW + (MODE == 1 ? -k : k);
        AXIAL_LS_CURVE(ITYPE, row, LS_HEAD_MOVE) = sign * move(k);
        AXIAL_LS_CURVE(ITYPE, row, LS_HEAD_LOAD) = sign * load(k);
        AXIAL_LS_CURVE(ITYPE, row, LS_TIP_MOVE) = sign * w(k);
        AXIAL_LS_CURVE(ITYPE, row, LS_TIP_LOAD) = sign * q(k);
        LOAD(k) = load(k);
        MOVE(k) = move(k);
    }
    NPTS = LS_HALF_POINTS;
}
