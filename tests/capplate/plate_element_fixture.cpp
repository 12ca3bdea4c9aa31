/*
 * Fills the plate's global storage with small meshes, with no deck to read. Each mesh builder
 * clears all storage, has size_arrays set the control values and allocate the arrays, then writes
 * coordinates and connectivity with 1-based indices. LOAD_ELEMENT_COORDINATES comes after a
 * builder, since it reads the node count and connectivity left in storage.
 */
#include "capplate/plate_element_fixture.h"

#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "capplate/gauss_points.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {

// The counts are stored before the two SET_ calls, which take no arguments. MATERIAL_PROPS and
// ELEMENT_STIFFNESS are not sized here.
void size_arrays(int npoin, int nelem, int nnode, int ngaus, int entries) {
    PlateFeControl& c = PLATE_FE_CONTROL;
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    c.NPOIN = npoin;
    c.NELEM = nelem;
    c.NNODE = nnode;
    c.NGAUS = ngaus;
    c.NMATS = 1;
    c.TINI = 0.0;
    c.TEND = 1.0;
    c.PLATE_TCUR = 1.0;
    SET_PLATE_FIXED_CONTROL_VALUES();
    SET_GAUSS_POINTS();
    const int n = entries;
    // The chain stops at the first allocation that returns false, leaving later arrays unsized.
    // ELEMENT_VECTORS has six rows per node, 48 for eight nodes.
    const bool ok =
        a.NODE_COORDS.allocate(2, npoin) && a.ELEMENT_NODES.allocate(nnode, nelem) &&
        a.ELEMENT_PROPERTY.allocate(nelem) && a.NODAL_LOAD_NODE.allocate(n) && a.NODAL_LOAD.allocate(6, n) &&
        a.NODAL_STIFF_NODE.allocate(n) && a.NODAL_STIFF.allocate(6, n) && a.DIST_LOAD_ELEMENT.allocate(n) &&
        a.DIST_LOAD.allocate(6, n) && a.DIST_STIFF_ELEMENT.allocate(n) && a.DIST_STIFF.allocate(6, n) &&
        a.CONC_LOAD_ELEMENT.allocate(n) && a.CONC_LOAD_POINT.allocate(2, n) && a.CONC_LOAD.allocate(6, n) &&
        a.CONC_STIFF_ELEMENT.allocate(n) && a.CONC_STIFF_POINT.allocate(2, n) && a.CONC_STIFF.allocate(6, n) &&
        a.EDGE_LOAD_KEY.allocate(3, n) && a.EDGE_LOAD.allocate(3, n) && a.EDGE_STIFF_KEY.allocate(3, n) &&
        a.EDGE_STIFF.allocate(3, n) && a.ASDIS.allocate(6 * npoin) && a.TSDIS.allocate(6 * npoin) &&
        a.ELEMENT_VECTORS.allocate(6 * nnode, nelem);
    ASSERT_TRUE(ok);
    for (int e = 1; e <= nelem; ++e) a.ELEMENT_PROPERTY(e) = 1;
}

}  // namespace

void ONE_ELEMENT_MESH(int nnode, const double (&corners)[4][2], int ngaus, int entries) {
    RESET_ALL_STORAGE();
    size_arrays(nnode, 1, nnode, ngaus, entries);
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    for (int k = 1; k <= 4; ++k) {
        a.NODE_COORDS(1, k) = corners[k - 1][0];
        a.NODE_COORDS(2, k) = corners[k - 1][1];
    }
    if (nnode == 8) {
        for (int k = 1; k <= 4; ++k) {
            // The modulo closes the ring of corners: k = 4 gives next = 1, so node 8 is the middle
            // of the side from corner 4 to corner 1.
            const int next = k % 4 + 1;
            a.NODE_COORDS(1, k + 4) = (corners[k - 1][0] + corners[next - 1][0]) / 2.0;
            a.NODE_COORDS(2, k + 4) = (corners[k - 1][1] + corners[next - 1][1]) / 2.0;
        }
    }
    for (int k = 1; k <= nnode; ++k) a.ELEMENT_NODES(k, 1) = k;
}

void ONE_RECTANGLE_MESH(int nnode, double a, double b, int ngaus, int entries) {
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    ONE_ELEMENT_MESH(nnode, corners, ngaus, entries);
}

void FOUR_NODE_GRID_MESH(int nx, int ny, int entries) {
    RESET_ALL_STORAGE();
    size_arrays((nx + 1) * (ny + 1), nx * ny, 4, 2, entries);
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    // i and j count from 0, node numbers from 1: with nx = 2, node(1, 1) = 1 * 3 + 1 + 1 = 5.
    auto node = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            a.NODE_COORDS(1, node(i, j)) = i;
            a.NODE_COORDS(2, node(i, j)) = j;
        }
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int e = j * nx + i + 1;
            // Counterclockwise from the lower left: with nx = 2, element 3 (i = 0, j = 1) gets
            // nodes 4, 5, 8, 7.
            a.ELEMENT_NODES(1, e) = node(i, j);
            a.ELEMENT_NODES(2, e) = node(i + 1, j);
            a.ELEMENT_NODES(3, e) = node(i + 1, j + 1);
            a.ELEMENT_NODES(4, e) = node(i, j + 1);
        }
    }
}

// Writes columns 1 to NNODE only; any further columns keep their contents.
void LOAD_ELEMENT_COORDINATES(int element) {
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    for (int k = 1; k <= PLATE_FE_CONTROL.NNODE; ++k) {
        const int n = a.ELEMENT_NODES(k, element);
        PLATE_FE_WORK.ELEMENT_NODE_XY(1, k) = a.NODE_COORDS(1, n);
        PLATE_FE_WORK.ELEMENT_NODE_XY(2, k) = a.NODE_COORDS(2, n);
    }
}
