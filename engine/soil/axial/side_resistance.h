// Maximum unit side resistance (tmax, stress) of a pile at one depth point.
//
// The input value of the soil profile is used when it is 1e-10 or more;
// otherwise tmax is estimated from the soil model code, the pile method and
// the average effective unit weight, friction angle and undrained strength
// at the point:
//   driven pile (alpha and beta-like rules, z raised to 1.0 at the surface):
//     1, 2, 3, 10, 11, 13, 14: alpha c;   6, 9: 0.1 c;
//     4, 8: 0.8 gamma z tan(phi - 0.087); 7: both terms;   5, 12: input;
//   drilled shaft:
//     1, 2, 3, 10, 11, 13, 14: 0.55 c;    6, 9: 0.1 c;
//     4, 8: beta gamma z;  7: 0.55 c + beta gamma z;        5, 12: input;
//   beta = 1.5 - 0.135 sqrt(z in feet), limited to 0.25..1.2.
// Any other code keeps the input value.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

// Driven-pile estimate from the values at the point: Z the depth below the
// ground surface (raised to 1.0 when below 1e-10), GAMMA the average
// effective unit weight, PHI the friction angle (radians), C the undrained
// strength, TIN the input value (returned for codes 5 and 12), IUNIT the unit
// system (the alpha limit for soft soil: c below 3.47 psi or 24 kPa).
double DRIVEN_SIDE_RESISTANCE(const int& CODE, const double& Z, const double& GAMMA, const double& PHI,
                              const double& C, const double& TIN, const int& IUNIT);

// Drilled-shaft estimate: Z the depth below the ground surface (not raised),
// ZBETA the depth from which beta takes its depth in feet (normally Z), in
// the internal length unit of IUNIT (inches or metres; any other unit system
// gives a depth in feet of 0).
double DRILLED_SIDE_RESISTANCE(const int& CODE, const double& Z, const double& ZBETA, const double& GAMMA,
                               const double& C, const double& TIN, const int& IUNIT);

// tmax at the coordinate X (measured like the layer depths), depth Z below the
// ground surface, soil model CODE and pile METHOD (1 driven; any other value a
// drilled shaft). Looks up the input value and, only when it is estimated,
// the average unit weight, the friction angle and the strength; a lookup that
// sets STATUS ends the rule at once (the value returned is then meaningless).
// Reads UNIT_SYSTEM.
double MAX_SIDE_RESISTANCE(const double& X, const double& Z, const int& CODE, const int& METHOD, int& STATUS);

// The same with the depth of beta given apart (ZBETA instead of Z), for the
// torsion curves, which measure it from the first point of their grid.
double MAX_SIDE_RESISTANCE(const double& X, const double& Z, const double& ZBETA, const int& CODE,
                           const int& METHOD, int& STATUS);
