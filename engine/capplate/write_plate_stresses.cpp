// Stress output of a converged plate step. The stresses of a Gauss point are
// the stored stress matrices of the element's recovery record times the
// element's displacements: sigma xx, sigma yy, sigma xy from the membrane
// variables (UX, UY of every node), Mx, My, Mxy, Qx, Qy from the plate
// variables (UZ, ROTX, ROTY of every node).
#include <cstddef>
#include <string>

#include "capplate/plate_step_reports.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {

constexpr int NVAL = 8;

// The largest or the smallest of each of the eight values, with the label of
// its element and its Gauss point.
struct Extremes {
    double value[NVAL];
    int element[NVAL];
    int point[NVAL];
};

void write_extremes(const char* title, const Extremes& x) {
    constexpr int out = PLATE_ECHO_FILE;
    WRITE_LAYOUT(out, title);
    WRITE_LAYOUT(out,
                 "(' ','    ',2X,'        ',2X,'        ',3X,'SIGMA_XX',4X,'SIGMA_YY',4X,'SIGMA_XY',3X,'X-MOMENT',4X,"
                 "'Y-MOMENT',3X,'XY-MOMENT',2X,'XZ-S,FORCE',2X,'YZ-S,FORCE')");
    FmtArg args[NVAL + 1];
    std::string line;
    args[0] = fmt_arg("STRESS");
    for (int k = 0; k < NVAL; ++k) args[k + 1] = fmt_arg(x.value[k]);
    FORMAT_LAYOUT(line, "(10X,A6,9X,8E13.5)", args, NVAL + 1);
    args[0] = fmt_arg("ELEM. ");
    for (int k = 0; k < NVAL; ++k) args[k + 1] = fmt_arg(x.element[k]);
    FORMAT_LAYOUT(line, "(10X,A6,9X,I6,7I12)", args, NVAL + 1);
    args[0] = fmt_arg("IP    ");
    for (int k = 0; k < NVAL; ++k) args[k + 1] = fmt_arg(x.point[k]);
    FORMAT_LAYOUT(line, "(10X,A6,9X,I6,7I12)", args, NVAL + 1);
    UNIT_WRITE_TEXT(out, line);
}

}  // namespace

void WRITE_PLATE_STRESSES(const DArray<double, 2>& NODE_COORDS, const DArray<double, 1>& ASDIS,
                          const DArray<int, 2>& ELEMENT_NODES, const DArray<int, 1>& NODE_LABEL,
                          const DArray<int, 1>& ELEMENT_LABEL, const DArray<double, 2>& PLATE_STRESS_RECORDS,
                          DArray<double, 2>& NODAL_STRESS_SUM, DArray<double, 1>& NODAL_STRESS_WEIGHT) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PlateFeWork& w = PLATE_FE_WORK;
    const int nnode = c.NNODE;
    const int npoints = c.NGAUS * c.NGAUS;
    constexpr int echo = PLATE_ECHO_FILE;

    // Headings.
    WRITE_LAYOUT(echo, "(/,10X,'STRESSES',/)");
    WRITE_LAYOUT(echo,
                 "(/,' ','G,P.',2X,'X-COORD.',2X,'Y-COORD.',3X,'SIGMA_XX',4X,'SIGMA_YY',4X,'SIGMA_XY',3X,'X-MOMENT',4X,"
                 "'Y-MOMENT',3X,'XY-MOMENT',2X,'XZ-S,FORCE',2X,'YZ-S,FORCE')");

    // Nodal sums cleared.
    for (int n = 1; n <= c.NPOIN; ++n) {
        for (int k = 1; k <= c.NSTRE; ++k) NODAL_STRESS_SUM(k, n) = 0.0;
        NODAL_STRESS_WEIGHT(n) = 0.0;
    }

    Extremes high{}, low{};
    bool first = true;
    FArray<double, PLATE_MAX_EVAB> u;
    double s[NVAL];

    // Element by element.
    for (int e = 1; e <= c.NELEM; ++e) {
        // The element's recovery record into the work area.
        const double* rec = &PLATE_STRESS_RECORDS(1, e);
        double* plate = w.PLATE_STRESS_STORE.data();
        double* memb = w.MEMBRANE_STRESS_STORE.data();
        double* gxy = w.GAUSS_POINT_XY.data();
        for (std::size_t i = 0; i < w.PLATE_STRESS_STORE.size(); ++i) plate[i] = rec[PLATE_RECORD_PLATE_STORE - 1 + i];
        for (std::size_t i = 0; i < w.MEMBRANE_STRESS_STORE.size(); ++i)
            memb[i] = rec[PLATE_RECORD_MEMBRANE_STORE - 1 + i];
        for (std::size_t i = 0; i < w.GAUSS_POINT_XY.size(); ++i) gxy[i] = rec[PLATE_RECORD_GAUSS_XY - 1 + i];

        // Heading of the element.
        WRITE_LAYOUT(echo, "(/,5X,'ELEMENT NO.=',I5)", ELEMENT_LABEL(e));

        // The element's displacements in element node order.
        for (int a = 1; a <= nnode; ++a) {
            const int base = 6 * (ELEMENT_NODES(a, e) - 1);
            for (int d = 1; d <= 6; ++d) u(6 * (a - 1) + d) = ASDIS(base + d);
        }

        for (int g = 1; g <= npoints; ++g) {
            // The stresses of the Gauss point.
            for (int r = 1; r <= 3; ++r) {
                double sum = 0.0;
                for (int a = 1; a <= nnode; ++a)
                    for (int k = 1; k <= 2; ++k)
                        sum += w.MEMBRANE_STRESS_STORE(r, 2 * (a - 1) + k, g) * u(6 * (a - 1) + k);
                s[r - 1] = sum;
            }
            for (int r = 1; r <= 5; ++r) {
                double sum = 0.0;
                for (int a = 1; a <= nnode; ++a)
                    for (int k = 1; k <= 3; ++k)
                        sum += w.PLATE_STRESS_STORE(r, 3 * (a - 1) + k, g) * u(6 * (a - 1) + 2 + k);
                s[3 + r - 1] = sum;
            }
            const double xg = w.GAUSS_POINT_XY(1, g);
            const double yg = w.GAUSS_POINT_XY(2, g);
            WRITE_LAYOUT(echo, "(I5,2F10.4,8E13.5)", g, xg, yg, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);

            // Extremes: the first occurrence wins a tie.
            for (int k = 0; k < NVAL; ++k) {
                if (first || s[k] > high.value[k]) {
                    high.value[k] = s[k];
                    high.element[k] = ELEMENT_LABEL(e);
                    high.point[k] = g;
                }
                if (first || s[k] < low.value[k]) {
                    low.value[k] = s[k];
                    low.element[k] = ELEMENT_LABEL(e);
                    low.point[k] = g;
                }
            }
            first = false;

            // Inverse-square-distance weights to the element's nodes.
            for (int a = 1; a <= nnode; ++a) {
                const int node = ELEMENT_NODES(a, e);
                const double dx = NODE_COORDS(1, node) - xg;
                const double dy = NODE_COORDS(2, node) - yg;
                const double wt = 1.0 / (dx * dx + dy * dy);
                for (int k = 1; k <= NVAL; ++k) NODAL_STRESS_SUM(k, node) += wt * s[k - 1];
                NODAL_STRESS_WEIGHT(node) += wt;
            }
        }
    }

    // 4, 5. The largest and the smallest values.
    if (!first) {
        write_extremes("(/,10X,'MAXIMUM STRESSES',/)", high);
        write_extremes("(/,10X,'MINIMUM STRESSES',/)", low);
    }

    // The step's block of the step data file.
    constexpr int plot = PLATE_PLOT_FILE;
    if (c.PLATE_STEP == 1) {
        WRITE_LAYOUT(plot, "('STEP_DATA',/,'14')");
        WRITE_LAYOUT(plot, "('UX UY UZ ROTX ROTY ROTZ ','SXX SYY SXY MOM_X MOM_Y MOM_XY SH_XZ SH_YZ')");
    }
    WRITE_LAYOUT(plot, "('STEP',I8)", c.PLATE_STEP);

    // Nodal averages with the displacements.
    FmtArg args[15];
    for (int n = 1; n <= c.NPOIN; ++n) {
        const double wt = NODAL_STRESS_WEIGHT(n);
        for (int k = 1; k <= NVAL; ++k) NODAL_STRESS_SUM(k, n) = NODAL_STRESS_SUM(k, n) / wt;
        args[0] = fmt_arg(NODE_LABEL(n));
        for (int d = 1; d <= 6; ++d) args[d] = fmt_arg(ASDIS(6 * (n - 1) + d));
        for (int k = 1; k <= NVAL; ++k) args[6 + k] = fmt_arg(NODAL_STRESS_SUM(k, n));
        std::string line;
        FORMAT_LAYOUT(line, "(I5,15E12.4)", args, 15);
        UNIT_WRITE_TEXT(plot, line);
    }
}
