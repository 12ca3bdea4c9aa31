// What the sand generators share: the angles of the wedge, the arguments of
// the equivalent depth, the running integral of the resistance over a layer,
// the stop on a zero friction angle and the points of a printed curve with
// the layouts of the sand models.
#pragma once

#include <cmath>

#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "soil/lateral/py_equivalent_depth.h"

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

// The arguments of the equivalent depth of a sand station at the depth Z
// below the ground: the width D, the average unit weight GAMMA and the
// wedge's angles.
inline void SAND_EQUIV_DEPTH_ARGS(double D, double GAMMA, const SandAngles& a, double Z, PyEquivDepthArgs& e) {
    e.D = D;
    e.GAMMA = GAMMA;
    e.PHI = a.phi;
    e.ALPHA = a.alpha;
    e.BETA = a.beta;
    e.K0 = a.K0;
    e.KA = a.Ka;
    e.TAN2BETA = a.T;
    e.ZG = Z;
}

// One station's part of the running integral of a sand layer's resistance
// R: in layer 1, before the integral has begun, the triangle above a pile
// head at or above the ground (with TOP, the resistance the triangle
// reaches); then, when STEP, R over the spacing of stations F and F+1; and
// at the layer's last station I (depth X), R over the rest of the layer
// below it. The caller stores the integral.
inline void SAND_INTEGRAL_STEP(int PILE, int L, int F, int I, double X, double TOP, double R, bool STEP,
                               double& running) {
    const double ground = PILE_GEOM.PILE_GROUND(PILE);
    if (L == 1 && ground <= 0.0 && running <= 0.0) running = -0.5 * TOP * ground;
    const double h = STATION_DEPTH(PILE, F + 1) - STATION_DEPTH(PILE, F);
    if (STEP) running += h * R;
    if (I == LAYER_STATIONS.LAST_STATION(PILE, L)) running += (LAYER_BOTTOM_DEPTH(L) - X) * R;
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
