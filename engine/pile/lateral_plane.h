// One bending plane of a pile as a beam-column on soil springs, written in
// finite differences and solved by a recursive elimination: the kernel that
// the two-dimensional analysis and each plane of the three-dimensional one
// share.
//
// The pile has n increments of length h and the stations 1 (head) to n + 1
// (tip); the difference equations add the fictitious stations -1, 0, n + 2
// and n + 3. Every array of a plane is indexed by station from -2 to n + 4
// (at most 104).
//
// Each deflection is expressed as y(s) = A(s) y(s+2) + B(s) y(s+1) + Z(s):
// the rows of the head come from the head condition, those of stations 2 to
// n + 2 from the forward elimination of the five-term equations
//   EI(s-1) y(s-2) + b y(s-1) + c y(s) + d y(s+1) + EI(s+1) y(s+2) = w(s) h^4,
// and the two tip conditions (zero moment, zero shear with the axial term)
// close the system at y(n+2), y(n+3). One pass is linear in n: no matrix.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"
#include "model/station_arrays.h"

constexpr int PLANE_LO = -2;
constexpr int PLANE_HI = MAX_STATIONS - 3;  // n + 4 for n = 100

using PlaneArray = FArrayX<double, Ext<PLANE_LO, PLANE_HI>>;

// The working arrays of one plane.
struct LateralPlane {
    PlaneArray y;       // deflection (solved for)
    PlaneArray y_prev;  // deflection of the previous solve
    PlaneArray EI;      // flexural rigidity
    PlaneArray Q;       // axial force of the beam-column term (compression positive)
    PlaneArray K;       // secant soil modulus
    PlaneArray w;       // lateral load per length (right-hand side)
    PlaneArray A, B, Z; // recursion coefficients
    PlaneArray S, M, V; // slope, bending moment, shear (results)
};

// Head connection codes of a plane.
constexpr int HEAD_PINNED = 1;
constexpr int HEAD_FIXED = 2;

// The prescribed head of a plane: deflection YT and slope THETA, with the
// connection CODE (1 pinned, 2 fixed, any other value a rotational spring of
// stiffness SPRING).
struct PlaneHead {
    int code = HEAD_PINNED;
    double yt = 0.0;
    double theta = 0.0;
    double spring = 0.0;
};

// Sets every array of the plane to 0 for stations -2 .. n + 4.
void CLEAR_LATERAL_PLANE(LateralPlane& P, int n);

// One solve of the plane for its EI, Q, K and w: saves y into y_prev, then
// the head rows, the elimination, the tip conditions and the back
// substitution give y of stations -2 .. n + 3. A zero pivot gives a zero row
// and a zero tip determinant zero fictitious tip deflections.
void SOLVE_LATERAL_PLANE(LateralPlane& P, int n, double h, const PlaneHead& head);

// True when no station 1 .. n + 1 moved by TOL or more in the last solve.
bool LATERAL_PLANE_CLOSED(const LateralPlane& P, int n, double TOL);

// Slope S and moment M of stations 1 .. n + 2 (M(n+3) = 0) and shear V of
// stations 1 .. n + 1 from the last solve.
void LATERAL_PLANE_RESULTS(LateralPlane& P, int n, double h);

// The lateral head force: the trapezoidal integral of the soil reaction
// K y less the applied load w (full weight) over stations 1 .. n + 1.
double LATERAL_PLANE_HEAD_FORCE(const LateralPlane& P, int n, double h);
