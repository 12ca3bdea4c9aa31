// Rigidity, strain and stress matrices of the plate element. Plate variables
// of node a are 3 (a - 1) + 1 UZ, + 2 ROTX, + 3 ROTY; membrane variables
// 2 (a - 1) + 1 UX, + 2 UY. Plate strains: curvatures kx, ky, twist kxy, shear
// strains gxz = dw/dx - ROTX, gyz = dw/dy - ROTY; membrane strains ex, ey, gxy.
#include "capplate/plate_element_matrices.h"

#include "base/numeric.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

// Rows and columns follow the strain order kx, ky, kxy, gxz, gyz; bending and shear do not couple.
// With E = 11.52, nu = 0.2 and t = 1, d is 1, the twist term 0.4 and each shear term 4. A nu of 1
// or -1 would divide by zero.
void FORM_PLATE_DMAT(const int& MATERIAL, const DArray<double, 2>& MATERIAL_PROPS) {
    auto& dm = PLATE_FE_WORK.PLATE_RIGIDITY;
    const double e = MATERIAL_PROPS(1, MATERIAL);
    const double nu = MATERIAL_PROPS(2, MATERIAL);
    const double t = MATERIAL_PROPS(3, MATERIAL);
    dm.fill(0.0);
    const double d = e * t * t * t / (12.0 * (1.0 - nu * nu));
    dm(1, 1) = d;
    dm(2, 2) = d;
    dm(1, 2) = nu * d;
    dm(2, 1) = nu * d;
    dm(3, 3) = (1.0 - nu) * d / 2.0;
    // This is 5/6 G t with G = E/(2 (1 + nu)). The 2.4 starts as a single-precision constant; a
    // double 2.4 would change the shear terms from about the eighth digit.
    const double shear = e * t / (sp(2.4f) * (1.0 + nu));
    dm(4, 4) = shear;
    dm(5, 5) = shear;
}

// With E = 0.96 and nu = 0.2, d is 1 and the shear term 0.4, which equals E/(2 (1 + nu)).
void FORM_MEMBRANE_DMAT(const int& MATERIAL, const DArray<double, 2>& MATERIAL_PROPS) {
    auto& dm = PLATE_FE_WORK.MEMBRANE_RIGIDITY;
    const double e = MATERIAL_PROPS(1, MATERIAL);
    const double nu = MATERIAL_PROPS(2, MATERIAL);
    dm.fill(0.0);
    const double d = e / (1.0 - nu * nu);
    dm(1, 1) = d;
    dm(2, 2) = d;
    dm(1, 2) = nu * d;
    dm(2, 1) = nu * d;
    dm(3, 3) = (1.0 - nu) * d / 2.0;
}

// Curvatures are the negative derivatives of the slopes: kx = -dROTX/dx, ky = -dROTY/dy, kxy =
// -(dROTX/dy + dROTY/dx).
void FORM_PLATE_BMAT() {
    PlateFeWork& w = PLATE_FE_WORK;
    auto& b = w.PLATE_STRAIN_MATRIX;
    b.fill(0.0);
    for (int a = 1; a <= PLATE_FE_CONTROL.NNODE; ++a) {
        const int uz = 3 * (a - 1) + 1, rx = uz + 1, ry = uz + 2;
        const double dx = w.SHAPE_DERIV_XY(1, a);
        const double dy = w.SHAPE_DERIV_XY(2, a);
        const double n = w.SHAPE_VALUES(a);
        b(1, rx) = -dx;
        b(2, ry) = -dy;
        b(3, rx) = -dy;
        b(3, ry) = -dx;
        // The shear rows set the slope of UZ against the rotation itself, so a rigid tilt strains
        // nothing: UZ = x with ROTX = 1 gives gxz = 1 - 1 = 0.
        b(4, uz) = dx;
        b(4, rx) = -n;
        b(5, uz) = dy;
        b(5, ry) = -n;
    }
}

// A small rigid turn, UX = -y and UY = x, gives gxy = -1 + 1 = 0.
void FORM_MEMBRANE_BMAT() {
    PlateFeWork& w = PLATE_FE_WORK;
    auto& b = w.MEMBRANE_STRAIN_MATRIX;
    b.fill(0.0);
    for (int a = 1; a <= PLATE_FE_CONTROL.NNODE; ++a) {
        const int ux = 2 * (a - 1) + 1, uy = ux + 1;
        const double dx = w.SHAPE_DERIV_XY(1, a);
        const double dy = w.SHAPE_DERIV_XY(2, a);
        b(1, ux) = dx;
        b(2, uy) = dy;
        b(3, ux) = dy;
        b(3, uy) = dx;
    }
}

// Uses the rigidity and strain matrix now in the work area, so both must be formed first. Only 3
// NNODE columns are written (24 for eight nodes); later columns keep their old values.
void FORM_PLATE_DB() {
    PlateFeWork& w = PLATE_FE_WORK;
    const int nvar = 3 * PLATE_FE_CONTROL.NNODE;
    for (int j = 1; j <= nvar; ++j) {
        for (int i = 1; i <= 5; ++i) {
            double sum = 0.0;
            for (int k = 1; k <= 5; ++k) sum += w.PLATE_RIGIDITY(i, k) * w.PLATE_STRAIN_MATRIX(k, j);
            w.PLATE_STRESS_MATRIX(i, j) = sum;
        }
    }
}

// Same order of calls as for the plate part, with 2 NNODE columns: 16 for eight nodes.
void FORM_MEMBRANE_DB() {
    PlateFeWork& w = PLATE_FE_WORK;
    const int nvar = 2 * PLATE_FE_CONTROL.NNODE;
    for (int j = 1; j <= nvar; ++j) {
        for (int i = 1; i <= 3; ++i) {
            double sum = 0.0;
            for (int k = 1; k <= 3; ++k) sum += w.MEMBRANE_RIGIDITY(i, k) * w.MEMBRANE_STRAIN_MATRIX(k, j);
            w.MEMBRANE_STRESS_MATRIX(i, j) = sum;
        }
    }
}
