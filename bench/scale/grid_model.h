// Input files of the benchmark models: a square grid of piles under a pile
// cap, in three soil layers, at the size of the largest models the program
// accepts.
#pragma once

#include <string>

struct GridModel {
    int side = 10;             // piles per side of the grid (3D) or pile rows (2D)
    int dim = 3;               // 2 or 3
    int threads = 0;           // thread count of every loading (0 = automatic)
    int factor_mode = 1;       // reduction factors: 0 none, 1 estimated from the cap's movement
    int combinations = 2;      // loadings after the load case (0 to 2)
};

// The text of the input data file (SI units): piles of three diameters
// (0.61, 0.76 and 0.91 m pipes, cycling along the grid), every third row
// battered 10 degrees outward, 100 increments per pile, soft clay over sand
// over stiff clay; one load case with a vertical force, two horizontal
// forces and a moment, applied in steps of 0.25, and up to two combinations
// of it.
std::string GRID_MODEL_INPUT(const GridModel& m);
