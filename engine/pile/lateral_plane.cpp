// The finite-difference kernel of one bending plane.
#include "pile/lateral_plane.h"

#include <cmath>

void CLEAR_LATERAL_PLANE(LateralPlane& P, int n) {
    for (PlaneArray* a : {&P.y, &P.y_prev, &P.EI, &P.Q, &P.K, &P.w, &P.A, &P.B, &P.Z, &P.S, &P.M, &P.V}) {
        for (int s = PLANE_LO; s <= n + 4; ++s) (*a)(s) = 0.0;
    }
}

void SOLVE_LATERAL_PLANE(LateralPlane& P, int n, double h, const PlaneHead& head) {
    PlaneArray& A = P.A;
    PlaneArray& B = P.B;
    PlaneArray& Z = P.Z;
    const PlaneArray& EI = P.EI;
    const double h2 = h * h;
    const double h4 = h2 * h2;

    // Head rows: stations -2 and -1 are zero rows, station 1 is prescribed,
    // station 0 follows the connection.
    for (int s = -2; s <= -1; ++s) A(s) = B(s) = Z(s) = 0.0;
    A(1) = 0.0;
    B(1) = 0.0;
    Z(1) = head.yt;
    B(0) = 0.0;
    if (head.code == HEAD_PINNED) {
        // Zero moment at the head.
        A(0) = -1.0;
        Z(0) = 2.0 * head.yt;
    } else if (head.code == HEAD_FIXED) {
        // Head slope (y(2) - y(0)) / 2h equal to theta.
        A(0) = 1.0;
        Z(0) = -2.0 * h * head.theta;
    } else {
        // Moment EI1 (y(2) - 2 y(1) + y(0)) / h^2 equal to the spring moment
        // Kr ((y(2) - y(0)) / 2h - theta).
        const double EI1 = EI(1);
        const double Kr = head.spring;
        const double den = 2.0 * EI1 + Kr * h;
        A(0) = den == 0.0 ? -1.0 : (Kr * h - 2.0 * EI1) / den;
        Z(0) = den == 0.0 ? 2.0 * head.yt : (4.0 * EI1 * head.yt - 2.0 * h2 * Kr * head.theta) / den;
    }

    // Forward elimination.
    for (int s = 2; s <= n + 2; ++s) {
        const double a = EI(s - 1);
        const double e = EI(s + 1);
        const double Qh2 = P.Q(s) * h2;
        const double b = -2.0 * EI(s - 1) - 2.0 * EI(s) + Qh2;
        const double c = EI(s - 1) + 4.0 * EI(s) + EI(s + 1) - 2.0 * Qh2 + P.K(s) * h4;
        const double d = -2.0 * EI(s) - 2.0 * EI(s + 1) + Qh2;
        const double D = b + a * B(s - 2);
        const double E = c + a * A(s - 2) + D * B(s - 1);
        const double R = E == 0.0 ? 0.0 : -1.0 / E;
        A(s) = e * R;
        B(s) = (d + D * A(s - 1)) * R;
        Z(s) = (a * Z(s - 2) + D * Z(s - 1) - P.w(s) * h4) * R;
    }

    // Tip: zero moment y(n+2) - 2 y(n+1) + y(n) = 0 and zero shear
    // y(n+3) - y(n-1) + alpha (y(n+2) - y(n)) = 0, written in y(n+2), y(n+3)
    // through the rows of stations n - 1, n and n + 1.
    const double EIt = EI(n + 1);
    // (A tip without rigidity has no bending term to scale.)
    const double alpha = EIt == 0.0 ? 0.0 : (P.Q(n + 1) * h2 - 2.0 * EIt) / EIt;
    const double Bn2 = B(n) - 2.0;
    const double Ba = B(n - 1) + alpha;
    const double k1 = A(n) + 1.0 + B(n + 1) * Bn2;
    const double k2 = Bn2 * A(n + 1);
    const double k3 = Z(n + 1) * Bn2 + Z(n);
    const double k4 = Ba * (B(n) * B(n + 1) + A(n)) - alpha + A(n - 1) * B(n + 1);
    const double k5 = (Ba * B(n) + A(n - 1)) * A(n + 1) - 1.0;
    const double k6 = Ba * (B(n) * Z(n + 1) + Z(n)) + Z(n - 1) + A(n - 1) * Z(n + 1);
    const double det = k1 * k5 - k2 * k4;

    PlaneArray& y = P.y;
    for (int s = PLANE_LO; s <= n + 4; ++s) P.y_prev(s) = y(s);
    y(n + 4) = 0.0;
    if (det == 0.0) {
        y(n + 2) = 0.0;
        y(n + 3) = 0.0;
    } else {
        y(n + 2) = (k2 * k6 - k5 * k3) / det;
        y(n + 3) = (k4 * k3 - k1 * k6) / det;
    }
    for (int s = n + 1; s >= PLANE_LO; --s) y(s) = A(s) * y(s + 2) + B(s) * y(s + 1) + Z(s);
}

bool LATERAL_PLANE_CLOSED(const LateralPlane& P, int n, double TOL) {
    for (int s = 1; s <= n + 1; ++s) {
        if (!(std::fabs(P.y(s) - P.y_prev(s)) < TOL)) return false;
    }
    return true;
}

void LATERAL_PLANE_RESULTS(LateralPlane& P, int n, double h) {
    const PlaneArray& y = P.y;
    const double h2 = h * h;
    for (int s = 1; s <= n + 2; ++s) {
        P.S(s) = (y(s + 1) - y(s - 1)) / (2.0 * h);
        P.M(s) = -P.EI(s) * (y(s - 1) - 2.0 * y(s) + y(s + 1)) / h2;
    }
    P.M(n + 3) = 0.0;
    P.V(1) = P.Q(1) * P.S(1) - (P.M(2) - P.M(1)) / h;
    for (int s = 2; s <= n + 1; ++s) P.V(s) = P.Q(s) * P.S(s) - (P.M(s + 1) - P.M(s - 1)) / (2.0 * h);
}

double LATERAL_PLANE_HEAD_FORCE(const LateralPlane& P, int n, double h) {
    double sum = 0.0;
    for (int s = 1; s <= n + 1; ++s) {
        const double c = (s == 1 || s == n + 1) ? 0.5 : 1.0;
        sum += (c * P.K(s) * P.y(s) - P.w(s)) * h;
    }
    return sum;
}
