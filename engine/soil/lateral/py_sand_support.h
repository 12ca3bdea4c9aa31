// What the sand generators share: the angles of the wedge, the stop on a
// zero friction angle and the points of a printed curve with the layouts of
// the sand models.
// Reads: CURVE_STORE_FLAG, NUMERIC_CONSTANTS; writes: PLOT_CURVE_BUFFER.
#pragma once

#include <cmath>

#include "model/numeric_constants.h"

// Angles and earth-pressure coefficients of the passive wedge in front of
// the pile, for the friction angle phi (radians).
struct SandAngles {
    double phi = 0.0;
    double alpha = 0.0;  // phi / 2
    double beta = 0.0;   // pi/4 + phi/2
    double K0 = 0.0;     // at-rest coefficient, 0.4
    double Ka = 0.0;     // active coefficient, tan^2(pi/4 - phi/2)
    double T = 0.0;      // tan^2(beta)
};

inline SandAngles SAND_ANGLES(double phi) {
    const double pi = NUMERIC_CONSTANTS.PI;
    SandAngles a;
    a.phi = phi;
    a.alpha = phi / 2.0;
    a.beta = pi / 4.0 + phi / 2.0;
    a.K0 = 0.4;
    const double ta = std::tan(pi / 4.0 - phi / 2.0);
    a.Ka = ta * ta;
    const double tb = std::tan(a.beta);
    a.T = tb * tb;
    return a;
}

// A friction angle below this is taken as none: the sand laws have no
// resistance without friction.
constexpr double SAND_PHI_MIN = 1e-10;

// Stops the generator on a zero friction angle: the warning block on the
// runtime log and then on the echo file, each whole under its unit's lock,
// and STATUS = 30 (stored atomically: every pile thread may set it).
void PY_SAND_NO_FRICTION(int& STATUS);

// Output modes: point k (yo, po) of a sand curve, kept in PLOT_CURVE_BUFFER
// for the curve file or printed: on the echo file BLANKS blanks, yo in
// Y_WIDTH columns and the reaction in 20 (5 digits each, through the field
// writers), on the plot output file yo and po with PLOT_LAYOUT.
void PY_SAND_OUTPUT_POINT(int k, double yo, double po, int BLANKS, int Y_WIDTH,
                          const char* PLOT_LAYOUT);
