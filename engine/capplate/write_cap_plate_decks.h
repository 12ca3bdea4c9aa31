// The two model decks of the flexible cap generated from the cap: a mesh of
// eight-node elements over the cap's plan, the loading's cap load and one
// pile point per pile. The numeric deck is the one the plate analysis reads;
// the keyword deck carries the same model for use outside the program.
// Reads: CAP_DIMENSIONS, CAP_PLATE_INPUT, CURRENT_LOADING_CONTROL, PILE_CONNECTION, PILE_GEOM; writes: none.
#pragma once

#include <string>

#include "base/farray.h"

// The generated mesh of the cap: node coordinates in plate axes (x along
// cap Y, y along cap Z) and the eight nodes of every element, counter-
// clockwise from the corner of smallest x and y.
struct CapPlateMesh {
    int NX = 0, NY = 0;
    int NPOIN = 0, NELEM = 0;
    double L = 0.0, W = 0.0, X0 = 0.0, Y0 = 0.0;
};

// Node counts of the mesh of NX by NY elements.
int CAP_PLATE_NODE_COUNT(const int& NX, const int& NY);
// The eight nodes of element (I, J) of the mesh (I along x, J along y).
void CAP_PLATE_ELEMENT_NODES(const int& NX, const int& I, const int& J, FArray<int, 8>& NODES);
// The couple that stands for the moment F4 about the vertical: eight points
// (x, y) and horizontal plate forces (f_x, f_y) around the cap origin, at the
// distance D = min(T, d / 2), d the distance from the origin to the nearer
// mesh edge. Returns D.
double CAP_PLATE_COUPLE(const double& F4, const double& L, const double& W, const double& T, const double& X0,
                        const double& Y0, FArray<double, 4, 8>& POINTS);

// The mesh of the cap plate as the input gives it.
CapPlateMesh CAP_PLATE_MESH();

// A pile whose head lies outside the plate cannot be carried by it: status
// 56 naming the first such pile, its head in cap axes and the plate's
// extent, before any deck is written. A head on the plate's edge is on it.
void CHECK_PILES_ON_CAP_PLATE(int& STATUS);

// Writes both decks for the cap load LOAD (cap order F1 to F6) at the paths
// NUMERIC_PATH and KEYWORD_PATH. A file that cannot be made sets STATUS.
void WRITE_CAP_PLATE_DECKS(const FArray<double, 6>& LOAD, const std::string& NUMERIC_PATH,
                           const std::string& KEYWORD_PATH, int& STATUS);
