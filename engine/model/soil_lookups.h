// Soil values at a depth, read from SOIL_PROFILE, for the p-y generators, the
// axial and torsion curve routines and the pile analyses; and the empirical
// p-y factors that depend on the depth in pile widths, z/D.
//
// X is a depth on the axis of the profile (internal length unit, positive
// downward). A lookup that cannot answer (a depth below the deepest point of
// its profile, or no soil layers at all) returns 0; the lookups that take
// STATUS store their status code there and write their warning block to the
// results file and the runtime log. STATUS is never cleared.
//
// The lookups read shared storage only, keep no state and allocate nothing on
// their normal path, so any number of pile threads may call them at once. A
// warning block is written whole under the lock of its unit (results file,
// then runtime log), so blocks of several threads never interleave.
// Reads: INPUT_CONTROL_RECORD, LAYER_TOP_DEPTH, NUMERIC_CONSTANTS, SOIL_PROFILE; writes: none.
#pragma once

// Point lookups: linear within a layer, a depth above the first point
// extrapolated along the first layer. On a layer boundary the strength takes
// the lower layer's top value (the upper layer's bottom value when the lower
// one is below 1e-20); the others take the mean of the two values, or the one
// that is not below 1e-20.
double SOIL_STRENGTH_AT(const double& X, int& STATUS);  // status 23
double SOIL_PHI_AT(const double& X, int& STATUS);       // radians; status 24
double SOIL_K_AT(const double& X);
double SOIL_ROCK_MODULUS_AT(const double& X);
double SOIL_E50_AT(const double& X);
double SOIL_J_AT(const double& X);

// k at the depth, or, where the profile holds no k (|k| <= 1e-4), the
// default of the strength class: 50, 100, 500, 1000 or 2000 pounds per cubic
// inch (times 271.5 in SI). 0 above the first point. Below the profile it
// warns about the strength and gives the default of the weakest class; it
// never sets a status.
double SOIL_K_OR_DEFAULT_AT(const double& X);

// Interval lookups: linear within a layer; a depth on a layer boundary takes
// the lower layer's top value.
double SOIL_MAX_SIDE_AT(const double& X, int& STATUS);  // status 25
double SOIL_MAX_TIP_AT(const double& X, int& STATUS);   // status 26
double SOIL_PHI_SIDE_AT(const double& X, int& STATUS);  // radians; status 27

// Averages of the piecewise-linear profile from the soil surface
// (LAYER_TOP_DEPTH(1)) down to X; 0 above the surface.
// Within 1e-6 of the surface: the first positive unit weight of the profile.
double SOIL_AVG_UNIT_WEIGHT(const double& X, int& STATUS);  // status 22
// Within 1e-6 of the surface: the strength at X. Below the profile it warns
// in the results file only, returns 0 and leaves STATUS as it is.
double SOIL_AVG_STRENGTH(const double& X, int& STATUS);

// z/D factors at X for pile p of section type t: z is the depth of X below the
// ground level at the pile (PILE_GROUND_OFFSET(p)) and D the pile width at X
// (SECT_DIAMETER_AT). Tables are interpolated linearly and extrapolated along
// their first and last intervals.
double FACTOR_AS_AT(const int& p, const int& t, const double& X);  // 0.6 beyond z/D = 5
double FACTOR_AC_AT(const int& p, const int& t, const double& X);  // 0.3 beyond z/D = 3
// VALUES(1..10) against the abscissae ZD(1..10) (increasing), given as
// VALUES[0..9] and ZD[0..9].
double TABLE_BY_DEPTH_RATIO(const int& p, const int& t, const double& X, const double (&VALUES)[10],
                            const double (&ZD)[10]);
