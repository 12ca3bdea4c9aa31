// Default soil values of the stiff clays, from the undrained strength CU in
// the run's unit system IUNIT (UNIT_SYSTEM: 1 English, CU in psi and k in
// pounds per cubic inch; 2 SI, kPa and kN per cubic metre). The strength
// classes are taken against b = 1000 psf (6.9444447 psi or 47.88026 kPa):
// CU < b, b <= CU < 2b, 2b <= CU < 4b, CU >= 4b.
//
// Both run on the pile threads: they read only their arguments and write
// only their output.
// Reads: CURRENT_LOADING_CONTROL, LAYER_STATIONS, NUMERIC_CONSTANTS, STATION_DEPTH, UNIT_LABELS; writes: none.
#pragma once

// e50 of stiff clay: 0.011, 0.007, 0.005, 0.004 by class; E50 unchanged when
// IUNIT is neither 1 nor 2.
void DEFAULT_E50_STIFF_CLAY(const double& CU, double& E50, const int& IUNIT);

// Initial modulus of subgrade reaction of clay by class, for static loading
// (STATIC = 1: 250, 500, 1000, 2000 pci) or cyclic loading (STATIC = 0: 100,
// 200, 400, 800 pci); in SI 271.44714 times these. K unchanged for any other
// unit system or STATIC value.
void DEFAULT_K_CLAY(const double& CU, double& K, const int& IUNIT, const int& STATIC);
