// Tip capacity Q (force) of a pile from the soil at its tip.
//
// The caller gives the tip coordinate XTIP (measured like the layer depths),
// the tip area A, the overburden depth ZTIP of the tip, the pile METHOD
// (1 driven pile; any other value a drilled shaft) and the soil model code B
// of the layer that holds the tip. The rule returns Q, the e50 and the
// undrained strength C at the tip, and B changed to 3 when the tip is
// cohesive (C above 0.1 and friction angle below 1e-4 rad).
//
// An input tip resistance of 1e-10 or more times A is kept; otherwise:
//   1, 2, 3, 10, 13, 14: 9 c A;
//   friction soils: driven Nq gamma ZTIP A; drilled 0.1 (phi below 30
//     degrees), else 222.2 A or 555.56 A psi (1530 A or 3830 A kPa);
//   5, 6, 9, 11: 9 c A;   12: the input value.
// A lookup that sets STATUS ends the rule at once. Reads UNIT_SYSTEM.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

// Bearing factor Nq from the friction angle in degrees: 8 up to 20, linear
// through 12 (25), 20 (30), 40 (35) and 50 (40), 50 above.
double BEARING_FACTOR_NQ(const double& PHIDEG);

// Variant of the load-settlement generator: friction soils are codes 4, 7
// and 8, code 7 adds 9 c A to its friction value, and an e50 of 0 or less is
// replaced by the default of the layer's code (DEFAULT_E50_FOR_MODEL).
void TIP_CAPACITY_A(const double& XTIP, const double& A, const double& ZTIP, const int& METHOD, int& B, double& Q,
                    double& E50, double& C, int& STATUS);

// Variant along the pile and for the curve file: the friction rule serves
// every code but 1, 2, 3, 10, 13 and 14 (codes 5, 6, 9 and 11 are then
// recomputed as 9 c A, code 12 keeps the friction value), code 7 adds
// nothing, and the e50 default is the clay table (DEFAULT_E50).
void TIP_CAPACITY_B(const double& XTIP, const double& A, const double& ZTIP, const int& METHOD, int& B, double& Q,
                    double& E50, double& C, int& STATUS);
