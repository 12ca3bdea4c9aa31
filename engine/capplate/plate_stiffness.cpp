// One pass over the plate elements: tangent matrices, internal forces and the
// stress-recovery records. All work is done in the fixed work area and fixed
// local matrices sized for nine nodes: nothing is obtained per element.
#include "capplate/plate_stiffness.h"

#include <algorithm>

#include "capplate/jacob2.h"
#include "capplate/plate_element_matrices.h"
#include "capplate/plate_piles.h"
#include "capplate/plate_springs.h"
#include "capplate/shape_functions.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {

// The element matrix and its plate and membrane blocks, kept out of the
// stack frame (about 31 kB).
struct ElementBlocks {
    PlateElementMatrix ESTIF;
    FArray<double, PLATE_MAX_PLATE_VARS, PLATE_MAX_PLATE_VARS> KP;
    FArray<double, PLATE_MAX_MEMBRANE_VARS, PLATE_MAX_MEMBRANE_VARS> KM;
    FArray<double, PLATE_MAX_EVAB> U;
};
ElementBlocks g_blocks;

// Adds B^T dv DB over the upper triangle (p <= q) of a block of nvar variables.
template <class Block, class Strain, class Stress>
void add_upper(Block& k, const Strain& b, const Stress& db, int nstre, int nvar, double dv) {
    for (int q = 1; q <= nvar; ++q) {
        for (int p = 1; p <= q; ++p) {
            double sum = 0.0;
            for (int r = 1; r <= nstre; ++r) sum += b(r, p) * dv * db(r, q);
            k(p, q) += sum;
        }
    }
}

template <class Block>
void mirror_lower(Block& k, int nvar) {
    for (int q = 1; q <= nvar; ++q) {
        for (int p = q + 1; p <= nvar; ++p) k(p, q) = k(q, p);
    }
}

}  // namespace

void FORM_PLATE_STIFFNESS(const DArray<double, 2>& NODE_COORDS, const DArray<double, 2>& MATERIAL_PROPS,
                          const DArray<double, 1>& ASDIS, const DArray<double, 1>& TSDIS,
                          DArray<double, 2>& ELEMENT_VECTORS, DArray<double, 3>& ELEMENT_STIFFNESS,
                          const DArray<int, 2>& ELEMENT_NODES, const DArray<int, 1>& ELEMENT_PROPERTY,
                          DArray<double, 2>& PLATE_STRESS_RECORDS, int& STATUS) {
    PlateFeWork& w = PLATE_FE_WORK;
    const PlateFeControl& c = PLATE_FE_CONTROL;
    const int nnode = c.NNODE;
    const int nevab = 6 * nnode;
    const int nplate = 3 * nnode;
    const int nmemb = 2 * nnode;
    ElementBlocks& blk = g_blocks;
    PlateElementMatrix& estif = blk.ESTIF;
    // The coupled piles, analysed at the plate's displacement of their
    // points before the elements take their stiffness and forces.
    if (PLATE_PILES_COUPLED() == 1) {
        BEGIN_PLATE_PILE_PASS(NODE_COORDS, ASDIS, TSDIS, ELEMENT_NODES, STATUS);
        if (STATUS != 0) return;
    }

    for (int ielem = 1; ielem <= c.NELEM; ++ielem) {
        // Material, node coordinates, element centre.
        const int m = ELEMENT_PROPERTY(ielem);
        for (int a = 1; a <= nnode; ++a) {
            const int node = ELEMENT_NODES(a, ielem);
            w.ELEMENT_NODE_XY(1, a) = NODE_COORDS(1, node);
            w.ELEMENT_NODE_XY(2, a) = NODE_COORDS(2, node);
        }
        SHAPE_FUNC_QUAD(0.0, 0.0, nnode);
        double xc = 0.0, yc = 0.0;
        for (int a = 1; a <= nnode; ++a) {
            xc += w.SHAPE_VALUES(a) * w.ELEMENT_NODE_XY(1, a);
            yc += w.SHAPE_VALUES(a) * w.ELEMENT_NODE_XY(2, a);
        }

        // Clear the matrices.
        for (int j = 1; j <= nevab; ++j)
            for (int i = 1; i <= nevab; ++i) estif(i, j) = 0.0;
        for (int j = 1; j <= nplate; ++j)
            for (int i = 1; i <= nplate; ++i) blk.KP(i, j) = 0.0;
        for (int j = 1; j <= nmemb; ++j)
            for (int i = 1; i <= nmemb; ++i) blk.KM(i, j) = 0.0;
        double jz = 0.0;
        int kgasp = 0;

        // Rigidities.
        FORM_PLATE_DMAT(m, MATERIAL_PROPS);
        FORM_MEMBRANE_DMAT(m, MATERIAL_PROPS);
        const double e = MATERIAL_PROPS(1, m);
        const double nu = MATERIAL_PROPS(2, m);
        const double t = MATERIAL_PROPS(3, m);

        // Gauss integration, xi outer, eta inner.
        for (int i = 1; i <= c.NGAUS; ++i) {
            for (int j = 1; j <= c.NGAUS; ++j) {
                kgasp += 1;
                SHAPE_FUNC_QUAD(w.GAUSS_ABSCISSAE(i), w.GAUSS_ABSCISSAE(j), nnode);
                double dj = 0.0;
                JACOB2(ielem, dj, kgasp, STATUS);
                if (STATUS != 0) {
                    RESTORE_NODAL_SPRING_NODES();
                    return;
                }
                const double dv = dj * w.GAUSS_WEIGHTS(i) * w.GAUSS_WEIGHTS(j);

                FORM_PLATE_BMAT();
                FORM_PLATE_DB();
                add_upper(blk.KP, w.PLATE_STRAIN_MATRIX, w.PLATE_STRESS_MATRIX, 5, nplate, dv);
                for (int q = 1; q <= PLATE_MAX_PLATE_VARS; ++q)
                    for (int r = 1; r <= 5; ++r) w.PLATE_STRESS_STORE(r, q, kgasp) = w.PLATE_STRESS_MATRIX(r, q);

                const double dm = (t != 0.0) ? dv * t : dv;
                FORM_MEMBRANE_BMAT();
                FORM_MEMBRANE_DB();
                add_upper(blk.KM, w.MEMBRANE_STRAIN_MATRIX, w.MEMBRANE_STRESS_MATRIX, 3, nmemb, dm);
                for (int q = 1; q <= PLATE_MAX_MEMBRANE_VARS; ++q)
                    for (int r = 1; r <= 3; ++r)
                        w.MEMBRANE_STRESS_STORE(r, q, kgasp) = w.MEMBRANE_STRESS_MATRIX(r, q);

                const double dxg = w.GAUSS_POINT_XY(1, kgasp) - xc;
                const double dyg = w.GAUSS_POINT_XY(2, kgasp) - yc;
                jz = jz + dv * (dxg * dxg + dyg * dyg);
            }
        }

        // Nominal in-plane rotation rigidity.
        const double g = 0.5 * e / (1.0 + nu);
        const double kz = jz * g / t;

        // The lower triangles mirror the upper ones.
        mirror_lower(blk.KP, nplate);
        mirror_lower(blk.KM, nmemb);

        // Element matrix: the three groups uncoupled; the rotation entry
        // uses the shape functions of the last Gauss point.
        for (int b = 1; b <= nnode; ++b) {
            for (int a = 1; a <= nnode; ++a) {
                for (int jj = 1; jj <= 2; ++jj)
                    for (int ii = 1; ii <= 2; ++ii)
                        estif(6 * (a - 1) + ii, 6 * (b - 1) + jj) = blk.KM(2 * (a - 1) + ii, 2 * (b - 1) + jj);
                for (int jj = 1; jj <= 3; ++jj)
                    for (int ii = 1; ii <= 3; ++ii)
                        estif(6 * (a - 1) + 2 + ii, 6 * (b - 1) + 2 + jj) = blk.KP(3 * (a - 1) + ii, 3 * (b - 1) + jj);
            }
            estif(6 * b, 6 * b) = w.SHAPE_VALUES(b) * kz;
        }

        // Internal forces at ASDIS + TSDIS.
        for (int a = 1; a <= nnode; ++a) {
            const int base = 6 * (ELEMENT_NODES(a, ielem) - 1);
            for (int d = 1; d <= 6; ++d) blk.U(6 * (a - 1) + d) = ASDIS(base + d) + TSDIS(base + d);
        }
        for (int i = 1; i <= nevab; ++i) {
            double ku = 0.0;
            for (int j = 1; j <= nevab; ++j) ku += estif(i, j) * blk.U(j);
            ELEMENT_VECTORS(i, ielem) = ELEMENT_VECTORS(i, ielem) - ku;
        }

        // Springs and coupled piles of the element.
        ADD_PLATE_SPRINGS_AND_PILES(ielem, estif, ASDIS, TSDIS, ELEMENT_VECTORS, ELEMENT_NODES, STATUS);
        if (STATUS != 0) {
            RESTORE_NODAL_SPRING_NODES();
            return;
        }

        // The element matrix.
        for (int j = 1; j <= nevab; ++j)
            for (int i = 1; i <= nevab; ++i) ELEMENT_STIFFNESS(i, j, ielem) = estif(i, j);

        // The stress-recovery record: the two stress stores and the Gauss points.
        const double* plate = w.PLATE_STRESS_STORE.data();
        const double* memb = w.MEMBRANE_STRESS_STORE.data();
        const double* gxy = w.GAUSS_POINT_XY.data();
        std::copy(plate, plate + w.PLATE_STRESS_STORE.size(), &PLATE_STRESS_RECORDS(PLATE_RECORD_PLATE_STORE, ielem));
        std::copy(memb, memb + w.MEMBRANE_STRESS_STORE.size(),
                  &PLATE_STRESS_RECORDS(PLATE_RECORD_MEMBRANE_STORE, ielem));
        std::copy(gxy, gxy + w.GAUSS_POINT_XY.size(), &PLATE_STRESS_RECORDS(PLATE_RECORD_GAUSS_XY, ielem));
    }

    RESTORE_NODAL_SPRING_NODES();
}
