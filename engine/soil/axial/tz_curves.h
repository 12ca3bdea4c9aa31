// T-z curves: the unit side resistance t that the soil mobilises at one depth
// point of a pile against the relative movement z of the shaft.
//
// A curve has 10 points (z_k, t_k), k = 1..10, with z_1 = 0, t_1 = 0 and z
// rising. The curves of a pile are stored column by column, one column per
// depth point, in two arrays of 50 rows (rows 11 to 50 are not written) and a
// point count per column (always 10).
//
// Inputs of a curve: the column I, the diameter D that scales the movements
// (internal length unit), the maximum unit side resistance TMAX (stress) and
// the friction angle for side friction PHI (degrees). The laws read
// UNIT_SYSTEM (1 English: inches and psi; otherwise metres and kPa).
//
// The routines write only column I of the caller's arrays (and, for the
// driven-pile sand law, the caller's TMAX entry), so they may run on any
// number of pile threads at once when every thread owns its arrays.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include "base/farray.h"

constexpr int TZ_CURVE_ROWS = 50;
constexpr int TZ_CURVE_COLUMNS = 92;
constexpr int TZ_CURVE_POINTS = 10;

// T or Z of the t-z curves of a pile: row k of column i is point k of the
// curve of depth point i.
using TZ_CURVE_ARRAY = FArray<double, TZ_CURVE_ROWS, TZ_CURVE_COLUMNS>;
// Point count of each column.
using TZ_COUNT_ARRAY = FArray<int, TZ_CURVE_COLUMNS>;

// Drilled shaft in sand: z a fraction of D, t a fraction of TMAX.
void MAKE_TZ_DRILLED_SAND(const int& I, const double& D, double& TMAX, const double& PHI, TZ_CURVE_ARRAY& T,
                          TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS);
// Drilled shaft in clay: the movements of the sand law, a softening t.
void MAKE_TZ_DRILLED_CLAY(const int& I, const double& D, double& TMAX, const double& PHI, TZ_CURVE_ARRAY& T,
                          TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS);
// Driven pile in rock-like and user soils: z a fraction of D, peak at 0.01 D.
void MAKE_TZ_DRIVEN_OTHER(const int& I, const double& D, double& TMAX, const double& PHI, TZ_CURVE_ARRAY& T,
                          TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS);
// Driven pile in clay: fixed movements (inches, or metres when UNIT_SYSTEM is
// not 1), peak at 0.08 in.
void MAKE_TZ_DRIVEN_CLAY(const int& I, const double& D, double& TMAX, const double& PHI, TZ_CURVE_ARRAY& T,
                         TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS);
// Driven pile in sand: hyperbolic curve over fixed movements with an initial
// modulus from PHI. A TMAX of 1e-15 or less becomes 0.001, written back.
void MAKE_TZ_DRIVEN_SAND(const int& I, const double& D, double& TMAX, const double& PHI, TZ_CURVE_ARRAY& T,
                         TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS);

// Modulus c_m of the driven-pile sand law from the friction angle PHI in
// degrees; the initial slope of the curve is c_m / 144 psi per inch.
double TZ_SAND_MODULUS(const double& PHI);

// Builds column I by the law of the soil model CODE and the pile METHOD
// (1 driven pile; any other value a drilled shaft):
//   driven:  1, 2, 3, 6, 9, 10, 11, 13, 14 clay; 4, 7, 8 sand; 5, 12 other;
//   drilled: 1, 2, 3, 6, 9, 10, 11, 12, 13, 14 clay; 4, 7, 8 sand;
//            5 sand when PHI is 1.0 degree or more, clay below.
// A code outside 1..14 takes the clay law of its method.
void MAKE_TZ_CURVE(const int& CODE, const int& METHOD, const int& I, const double& D, double& TMAX,
                   const double& PHI, TZ_CURVE_ARRAY& T, TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS);

// t of column I at the movement R: linear between the first point whose z
// exceeds R and the point before it; t_k at R = z_k; the last t beyond the
// last point; t_1 at or below z_1.
double READ_TZ_CURVE(const int& I, const double& R, const TZ_CURVE_ARRAY& T, const TZ_CURVE_ARRAY& Z,
                     const TZ_COUNT_ARRAY& NPTS);
