/*
 * Fills, adds and measures plate vectors holding six consecutive values per node, and sums element
 * columns into such a vector.
 */
#include "capplate/plate_vectors.h"

#include <cmath>

#include "model/plate_fe_control.h"

// DOFs 1 to 3 go into T and 4 to 6 into R, so lengths and angles are not mixed. N counts values,
// not nodes: 12 means two nodes.
void NORM_TRANS_ROT(const DArray<double, 1>& V, double& T, double& R, const int& N) {
    double t = 0.0, r = 0.0;
    for (int node = 1; node <= N / 6; ++node) {
        const int base = 6 * (node - 1);
        for (int d = 1; d <= 3; ++d) t += V(base + d) * V(base + d);
        for (int d = 4; d <= 6; ++d) r += V(base + d) * V(base + d);
    }
    T = std::sqrt(t);
    R = std::sqrt(r);
}

void ADD_VECTOR(DArray<double, 1>& A, const DArray<double, 1>& B, const int& N) {
    for (int i = 1; i <= N; ++i) A(i) = A(i) + B(i);
}

// Adds to what NODAL already holds; a node shared by elements collects a share from each.
void SCATTER_ELEMENT_VECTORS(const DArray<double, 2>& ELEMENT_VECTORS, DArray<double, 1>& NODAL,
                             const DArray<int, 2>& ELEMENT_NODES) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    for (int e = 1; e <= c.NELEM; ++e) {
        for (int p = 1; p <= c.NNODE; ++p) {
            const int base = 6 * (ELEMENT_NODES(p, e) - 1);
            for (int d = 1; d <= 6; ++d) NODAL(base + d) += ELEMENT_VECTORS(6 * (p - 1) + d, e);
        }
    }
}

void FILL_VECTOR(DArray<double, 1>& V, const int& N, const double& VALUE) {
    for (int i = 1; i <= N; ++i) V(i) = VALUE;
}
