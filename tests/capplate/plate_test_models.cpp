/*
 * Builds the input deck of a square plate from a generated mesh: one restraint record per node,
 * with codes set by the edges the node touches, and one distributed load per element.
 */
#include "capplate/plate_test_models.h"

#include <cmath>

PlateDeckModel SQUARE_PLATE(int n, double a, double q, bool clamped, EightNodeMesh* mesh_out) {
    PlateDeckModel s;
    EightNodeMesh mesh(n, n, a, a);
    mesh.fill(s);
    // Scaled with the side a, so rounding in the mesh coordinates does not hide an edge node.
    const double tol = 1e-12 * a;
    for (std::size_t k = 0; k < s.nodes.size(); ++k) {
        const double x = s.nodes[k][0], y = s.nodes[k][1];
        const bool xedge = std::fabs(x) < tol || std::fabs(x - a) < tol;
        const bool yedge = std::fabs(y) < tol || std::fabs(y - a) < tol;
        PlateDeckModel::Fix f{int(k + 1), {1, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}};
        if (xedge || yedge) f.code[2] = 1;
        if (clamped) {
            if (xedge || yedge) f.code[3] = f.code[4] = 1;
        } else {
            if (yedge) f.code[3] = 1;
            if (xedge) f.code[4] = 1;
        }
        s.fixes.push_back(f);
    }
    for (std::size_t e = 1; e <= s.elements.size(); ++e) s.dist_loads.push_back({int(e), {0, 0, q, 0, 0, 0}});
    if (mesh_out) *mesh_out = mesh;
    return s;
}
