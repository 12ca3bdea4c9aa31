// Plate models of the plate-analysis tests.
#pragma once

#include "capplate/plate_run_fixture.h"

// A square plate of side a on an n x n eight-node mesh, E = 1.092e7, nu =
// 0.3, t = 0.01 (D = 1), a uniform load q in UZ on every element; UX, UY and
// ROTZ restrained at every node. Simply supported: UZ = 0 and the tangential
// slope 0 on the edges (ROTX on edges of constant y, ROTY on edges of
// constant x); clamped: UZ, ROTX and ROTY all 0 on the edges.
PlateDeckModel SQUARE_PLATE(int n, double a, double q, bool clamped, EightNodeMesh* mesh_out = nullptr);
