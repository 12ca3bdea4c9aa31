/*
 * Carries an element's shape functions from natural to plan coordinates at one Gauss point,
 * exchanging its data through PLATE_FE_WORK. The node coordinates must be loaded and the shape
 * functions evaluated at that point beforehand, as FORM_PLATE_LOADS does. STATUS is not reset on
 * success, so it must be 0 on entry for the caller's test to mean anything.
 */
#include "capplate/jacob2.h"

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"
#include "model/run_error_detail.h"
#include "zorva.h"

void JACOB2(const int& IELEM, double& DJ, const int& KGASP, int& STATUS) {
    PlateFeWork& w = PLATE_FE_WORK;
    const int nnode = PLATE_FE_CONTROL.NNODE;

    for (int i = 1; i <= 2; ++i) {
        double sum = 0.0;
        for (int a = 1; a <= nnode; ++a) sum += w.SHAPE_VALUES(a) * w.ELEMENT_NODE_XY(i, a);
        w.GAUSS_POINT_XY(i, KGASP) = sum;
    }

    double jac[2][2];
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            double sum = 0.0;
            for (int a = 1; a <= nnode; ++a) sum += w.SHAPE_DERIV_NATURAL(i, a) * w.ELEMENT_NODE_XY(j, a);
            jac[i - 1][j - 1] = sum;
        }
    }
    // Ratio of plan area to natural area: a 4 by 2 rectangle along the axes has diagonal terms 2
    // and 1, so DJ = 2.
    DJ = jac[0][0] * jac[1][1] - jac[0][1] * jac[1][0];

    // Written so that a determinant that is not a number fails too.
    if (!(DJ > 0.0)) {
        WRITE_LAYOUT(PLATE_ECHO_FILE,
                     "(/,/,' PROGRAM HALTED IN SUBROUTINE JACOB2',/,11X,' ZERO OR NEGATIVE AREA',/,10X,"
                     "' ELEMENT NUMBER ',I5)",
                     IELEM);
        ADD_ERROR_DETAIL("PLATE ELEMENT " + std::to_string(IELEM) +
                         " HAS A ZERO OR NEGATIVE AREA AT GAUSS POINT " + std::to_string(KGASP));
        STATUS = ZORVA_STATUS_PLATE_ELEMENT_AREA;
        return;
    }

    for (int a = 1; a <= nnode; ++a) {
        const double ds = w.SHAPE_DERIV_NATURAL(1, a);
        const double dt = w.SHAPE_DERIV_NATURAL(2, a);
        // Applies the inverse of jac, whose rows are the natural directions and columns x and y.
        w.SHAPE_DERIV_XY(1, a) = (jac[1][1] * ds - jac[0][1] * dt) / DJ;
        w.SHAPE_DERIV_XY(2, a) = (jac[0][0] * dt - jac[1][0] * ds) / DJ;
    }
}
