// Default soil parameters: the strain at half the maximum stress (e50) and the
// initial modulus of subgrade reaction (k) estimated from a layer's soil model
// code, strength, friction angle and unit weight when the input gives no
// positive value.
//
// Every IUNIT argument is the unit system of the run (UNIT_SYSTEM: 1 English,
// strength in psi, unit weight and k in pounds per cubic inch; 2 SI, kPa and
// kN per cubic metre). It is never a soil model code: callers that hold the
// code of a layer pass it as CODE to the *_FOR_MODEL and *_OR_DEFAULT
// routines, and pass UNIT_SYSTEM as IUNIT everywhere.
//
// These routines run on the worker threads of the pile loops: they read only
// their arguments and NUMERIC_CONSTANTS and write only their outputs.
// Reads: NUMERIC_CONSTANTS; writes: none.
#pragma once

// e50 of the clay table (five classes of CU against 500 psf); 0.001 when
// IUNIT is neither 1 nor 2. The axial and torsion routines use it for the
// tip e50 with IUNIT = UNIT_SYSTEM.
void DEFAULT_E50(const double& CU, double& E50, const int& IUNIT);

// e50 by soil model code: codes 1, 7, 13, 14 the clay table (0.001 when IUNIT
// is neither 1 nor 2); codes 2, 3, 10 the stiff-clay table (E50 unchanged
// when IUNIT is neither 1 nor 2); any other code leaves E50 unchanged.
void DEFAULT_E50_FOR_MODEL(const double& CU, double& E50, const int& CODE, const int& IUNIT);

// E50 = E50IN and EDEF = 0 when E50IN > 0; otherwise EDEF = 1 and E50 is
// E50IN replaced as DEFAULT_E50_FOR_MODEL does (a code without a default
// keeps E50IN but is still marked as estimated).
void E50_INPUT_OR_DEFAULT(const double& CU, const double& E50IN, double& E50, const int& IUNIT,
                          const int& CODE, int& EDEF);

// K1 (the static or only k) and K2 (the cyclic k) are KIN and KDEF = 0 when
// KIN > 0. Otherwise KDEF = 1 and, by code: 2 and 10 the stiff-clay static and
// cyclic tables (KTWO = 1); 4 and 8 the sand rule into K1; 7 the silt default
// for static and cyclic loading (KTWO = 1); 14 the clay default k for static
// and cyclic loading (KTWO = 1); any other code keeps KIN. KTWO is 1 only
// when K2 is a cyclic estimate of its own. PHI in radians, GAMMA the average
// effective unit weight.
void K_INPUT_OR_DEFAULT(const double& CU, const double& PHI, const double& GAMMA, const double& KIN,
                        double& K1, double& K2, const int& IUNIT, const int& CODE, int& KDEF,
                        int& KTWO);

// k of sand from the friction angle PHI (radians) and the average effective
// unit weight GAMMA (soil above the water table when GAMMA exceeds 0.045 pci
// or 12.225 kN/m3); K unchanged when IUNIT is neither 1 nor 2.
void DEFAULT_K_SAND_2(const double& PHI, const double& GAMMA, double& K, const int& IUNIT);
