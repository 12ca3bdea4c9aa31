// Beam element matrices of the head-stiffness chain, with the optional
// softening of the bending terms by the axial force.
#include "capstiff/beam_element_stiffness.h"

namespace {

// The four bending terms of one plane: 12 EI / L^3, 6 EI / L^2, 4 EI / L and
// 2 EI / L, softened by the axial force P when FLAG is 1.
struct BendingTerms {
    double b, c, d, e;
};

BendingTerms bending_terms(double EI, double L, double P, int FLAG) {
    BendingTerms t{12.0 * EI / (L * L * L), 6.0 * EI / (L * L), 4.0 * EI / L, 2.0 * EI / L};
    if (FLAG == 1) {
        t.b = t.b - P / L;
        t.c = t.c - P / 10.0;
        t.d = t.d - 2.0 * P * L / 15.0;
        t.e = t.e + P * L / 30.0;
    }
    return t;
}

// Sets KE(i, j) and KE(j, i).
template <class M>
void set_sym(M& KE, int i, int j, double v) {
    KE(i, j) = v;
    KE(j, i) = v;
}

}  // namespace

void BUILD_BEAM_ELEMENT_STIFFNESS_2D(const double& EI, const double& EA, const double& L, const double& P,
                                     const int& FLAG, ElementMatrix2D& KE) {
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) KE(i, j) = 0.0;
    const double a = EA / L;
    const BendingTerms t = bending_terms(EI, L, P, FLAG);
    // Freedoms u1 y1 r1 u2 y2 r2 = 1 .. 6.
    set_sym(KE, 1, 1, a);
    set_sym(KE, 4, 4, a);
    set_sym(KE, 1, 4, -a);
    set_sym(KE, 2, 2, t.b);
    set_sym(KE, 5, 5, t.b);
    set_sym(KE, 2, 5, -t.b);
    set_sym(KE, 2, 3, -t.c);
    set_sym(KE, 2, 6, -t.c);
    set_sym(KE, 3, 5, t.c);
    set_sym(KE, 5, 6, t.c);
    set_sym(KE, 3, 3, t.d);
    set_sym(KE, 6, 6, t.d);
    set_sym(KE, 3, 6, t.e);
}

void BUILD_BEAM_ELEMENT_STIFFNESS(const double& EIZ, const double& EIY, const double& EA, const double& GJ,
                                  const double& L, const double& P, const int& FLAG, ElementMatrix3D& KE) {
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) KE(i, j) = 0.0;
    const double az = EA / L;
    const double tz = GJ / L;
    const BendingTerms z = bending_terms(EIZ, L, P, FLAG);
    const BendingTerms y = bending_terms(EIY, L, P, FLAG);
    // Freedoms of end 1: u 1, y 2, z 3, tw 4, ry 5, rz 6; of end 2: 7 .. 12.
    constexpr int U1 = 1, Y1 = 2, Z1 = 3, T1 = 4, RY1 = 5, RZ1 = 6;
    constexpr int U2 = 7, Y2 = 8, Z2 = 9, T2 = 10, RY2 = 11, RZ2 = 12;
    set_sym(KE, U1, U1, az);
    set_sym(KE, U2, U2, az);
    set_sym(KE, U1, U2, -az);
    set_sym(KE, T1, T1, tz);
    set_sym(KE, T2, T2, tz);
    set_sym(KE, T1, T2, -tz);
    // Plane of y, rigidity EIZ.
    set_sym(KE, Y1, Y1, z.b);
    set_sym(KE, Y2, Y2, z.b);
    set_sym(KE, Y1, Y2, -z.b);
    set_sym(KE, Y1, RZ1, -z.c);
    set_sym(KE, Y1, RZ2, -z.c);
    set_sym(KE, RZ1, Y2, z.c);
    set_sym(KE, Y2, RZ2, z.c);
    set_sym(KE, RZ1, RZ1, z.d);
    set_sym(KE, RZ2, RZ2, z.d);
    set_sym(KE, RZ1, RZ2, z.e);
    // Plane of z, rigidity EIY.
    set_sym(KE, Z1, Z1, y.b);
    set_sym(KE, Z2, Z2, y.b);
    set_sym(KE, Z1, Z2, -y.b);
    set_sym(KE, Z1, RY1, y.c);
    set_sym(KE, Z1, RY2, y.c);
    set_sym(KE, RY1, Z2, -y.c);
    set_sym(KE, Z2, RY2, -y.c);
    set_sym(KE, RY1, RY1, y.d);
    set_sym(KE, RY2, RY2, y.d);
    set_sym(KE, RY1, RY2, y.e);
}
