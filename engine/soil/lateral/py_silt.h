// Default initial modulus of subgrade reaction of silt, a soil with both
// cohesion and friction.
//
// Runs on the pile threads: reads only its arguments and NUMERIC_CONSTANTS,
// writes only K.
// Reads: NUMERIC_CONSTANTS; writes: none.
#pragma once

// K from the undrained strength CU, the friction angle PHI (radians) and the
// average effective unit weight GAMMA, in the run's unit system IUNIT (1
// English: psi, pounds per cubic inch; 2 SI: kPa, kN per cubic metre), for
// static (STATIC = 1) or cyclic (STATIC = 0) loading:
//   the cohesive part, the clay k of the strength class (DEFAULT_K_CLAY:
//   250 to 2000 pci static, 100 to 800 cyclic), replaces K; for any other
//   STATIC, K keeps its value;
//   the frictional part is then added: by the friction angle (up to 30, up
//   to 36, beyond 36 degrees) 25, 90, 225 pci above the water table (GAMMA
//   above 0.045 pci or 12.225 kN/m3) and 20, 60, 125 below it; in SI the
//   single-precision values of 271.44714 times these.
// For an IUNIT other than 1 and 2, K is left unchanged.
void DEFAULT_K_SILT(const double& GAMMA, const double& CU, const double& PHI, double& K,
                    const int& IUNIT, const int& STATIC);
