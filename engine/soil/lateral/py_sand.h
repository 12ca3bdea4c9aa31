// Sand p-y curves (soil model codes 4, 8 and 11, generators in
// py_generators.h) and the default initial modulus of subgrade reaction of
// sand.
// Reads: NUMERIC_CONSTANTS; writes: none.
#pragma once

// Coefficients A and B of the sand curve (code 4), against the depth below
// the ground in pile widths z/D at the abscissae PY_SAND_DEPTH_RATIOS
// (py_equivalent_depth.h: 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6); flat beyond
// z/D = 6. Static loading (LOADING_STATIC = 1) and cyclic loading.
inline constexpr double SAND_AS[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
inline constexpr double SAND_BS[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5};
inline constexpr double SAND_AC[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};
inline constexpr double SAND_BC[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55};

// Initial modulus of subgrade reaction K of sand from the friction angle PHI
// (radians) and the average effective unit weight GAMMA (the soil lies above
// the water table when GAMMA exceeds 0.045 pounds per cubic inch, IUNIT 1,
// or 12.225 kN per cubic metre, IUNIT 2). Linear in the angle up to 27.6423
// degrees, a polynomial up to 45 degrees, constant beyond; the SI values are
// the English ones times 271.4471. K is left unchanged when IUNIT is neither
// 1 nor 2.
//
// Runs on the pile threads: reads its arguments and NUMERIC_CONSTANTS.PI,
// writes only K.
void DEFAULT_K_SAND(const double& PHI, const double& GAMMA, double& K, const int& IUNIT);
