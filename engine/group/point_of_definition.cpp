/*
 * Handles a rigid cap whose loads or displacements are given at a point away from the origin. The
 * builders border the tangent with the point's kinematics and form the matching right-hand side,
 * so both must get the same point and flags. The solution's first half is the displacement
 * increment at the origin, its second half the forces holding the given displacements. Once the
 * iterations end, the transfer routines restate displacements and loads at the point. Everything
 * passes through the arguments.
 */
#include "group/point_of_definition.h"

#include <cmath>

void BUILD_MIXED_SYSTEM(Mat12& A, const Mat6& K, const Vec3& POINT, const FArray<int, 6>& FLAGS) {
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) A(i, j) = 0.0;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) A(i, j) = K(i, j);
    const double x = POINT(1), y = POINT(2), z = POINT(3);
    for (int i = 1; i <= 6; ++i) {
        const int r = 6 + i;
        if (FLAGS(i) == 1) {
            // With the 0 that the right-hand side puts here, this unknown solves to 0. Without the
            // 1 the row would be empty and the matrix singular.
            A(r, r) = 1.0;
            continue;
        }
        // Row r: the motion of the point in degree of freedom i.
        double c[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        c[i] = 1.0;
        // Only translations pick up rotation terms. For a point at (0, 0, 2), row 7 has 1 in
        // column 1 and 2 in column 5, so a rotation r_y of 0.01 adds 0.02 to the motion in x.
        if (i == 1) {
            c[5] = z;
            c[6] = -y;
        } else if (i == 2) {
            c[4] = -z;
            c[6] = x;
        } else if (i == 3) {
            c[4] = y;
            c[5] = -x;
        }
        for (int j = 1; j <= 6; ++j) {
            A(r, j) = c[j];
            // The transposed entries bring the holding force into the cap's equilibrium, with its
            // moment about the origin.
            A(j, r) = c[j];
        }
    }
}

void BUILD_BC_SYSTEM_2D(Mat6& A, const Mat3& K, const Vec3& POINT, const FArray<int, 3>& FLAGS) {
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) A(i, j) = 0.0;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) A(i, j) = K(i, j);
    const double x = POINT(1), y = POINT(2);
    for (int i = 1; i <= 3; ++i) {
        const int r = 3 + i;
        if (FLAGS(i) == 1) {
            A(r, r) = 1.0;
            continue;
        }
        double c[4] = {0.0, 0.0, 0.0, 0.0};
        c[i] = 1.0;
        // For y = 3, row 4 begins 1, 0, -3.
        if (i == 1) c[3] = -y;
        if (i == 2) c[3] = x;
        for (int j = 1; j <= 3; ++j) {
            A(r, j) = c[j];
            A(j, r) = c[j];
        }
    }
}

void BUILD_MIXED_RHS(Vec12& B, Vec12& OUTV, const Vec6& R, const Vec6& F, const Vec6& DISPP, const Vec6& U,
                     const Vec3& POINT, const FArray<int, 6>& FLAGS) {
    for (int i = 1; i <= 6; ++i) {
        B(i) = R(i);
        OUTV(i) = F(i);
    }
    const double x = POINT(1), y = POINT(2), z = POINT(3);
    for (int i = 1; i <= 6; ++i) {
        if (FLAGS(i) == 1) {
            B(6 + i) = 0.0;
            OUTV(6 + i) = 0.0;
            continue;
        }
        OUTV(6 + i) = DISPP(i);
        double motion = U(i);
        if (i == 1) motion = U(1) - U(6) * y + U(5) * z;
        if (i == 2) motion = U(2) - U(4) * z + U(6) * x;
        if (i == 3) motion = U(3) - U(5) * x + U(4) * y;
        // Only the part still missing is asked for: a given 0.02 with 0.015 already reached leaves
        // 0.005, and 0 once the point is in place.
        B(6 + i) = DISPP(i) - motion;
    }
}

void CAP_RESIDUAL_2D(Vec6& B, Vec6& OUTV, const Vec3& R, const Vec3& F, const Vec3& DISPP, const Vec3& U,
                     const Vec3& POINT, const FArray<int, 3>& FLAGS) {
    for (int i = 1; i <= 3; ++i) {
        B(i) = R(i);
        OUTV(i) = F(i);
    }
    const double x = POINT(1), y = POINT(2);
    for (int i = 1; i <= 3; ++i) {
        if (FLAGS(i) == 1) {
            B(3 + i) = 0.0;
            OUTV(3 + i) = 0.0;
            continue;
        }
        OUTV(3 + i) = DISPP(i);
        // The rotation terms have the signs used in BUILD_BC_SYSTEM_2D; if they differed, the
        // iterations would aim at another motion than the one given.
        if (i == 1) B(4) = DISPP(1) - (U(1) - U(3) * y);
        if (i == 2) B(5) = DISPP(2) - (U(3) * x + U(2));
        if (i == 3) B(6) = DISPP(3) - U(3);
    }
}

void LIMIT_COUPLING_TERMS(double* K, const int& N) {
    auto k = [&](int i, int j) -> double& { return K[(i - 1) + (j - 1) * N]; };
    for (int i = 1; i <= N; ++i) {
        const double d = std::fabs(k(i, i)) / 2.0;
        for (int j = 1; j <= N; ++j) {
            // Rows are taken in turn on values already cut. With diagonals 10 and 4 and a coupling
            // of 8, row 1 cuts both entries to 5, then row 2 cuts both to 2. A pair within both
            // bounds stays as it is, even when unsymmetric.
            if (j == i || !(std::fabs(k(i, j)) > d)) continue;
            const double v = std::copysign(d, k(i, j));
            k(i, j) = v;
            k(j, i) = v;
        }
    }
}

void TRANSFER_TO_POINT(const Vec6& U, Vec6& LOAD, const Vec3& POINT, Vec6& DPOINT, Vec6& LPOINT, const Vec6& LOADPF,
                       const FArray<int, 6>& FLAGS, int& DONE) {
    const double x = POINT(1), y = POINT(2), z = POINT(3);
    // DPOINT and LPOINT are left untouched here, so the caller must test DONE before reading them.
    if (x == 0.0 && y == 0.0 && z == 0.0) {
        DONE = 0;
        return;
    }
    DPOINT(1) = U(1) + z * U(5) - y * U(6);
    DPOINT(2) = U(2) - z * U(4) + x * U(6);
    DPOINT(3) = U(3) + y * U(4) - x * U(5);
    for (int i = 4; i <= 6; ++i) DPOINT(i) = U(i);

    // The loop below overwrites forces in LOAD that the moments still need, hence the copy.
    const Vec6 L0 = LOAD;
    for (int i = 1; i <= 3; ++i) {
        if (FLAGS(i) == 1) {
            LPOINT(i) = LOADPF(i);
            LOAD(i) = LOADPF(i);
        } else {
            LPOINT(i) = LOAD(i);
        }
    }
    const double Fx = L0(1), Fy = L0(2), Fz = L0(3);
    // Places 0 to 3 are padding, so that the index is the degree of freedom. A force Fz of 100 at
    // y = 2 lowers the first moment by 200.
    const double moment[7] = {0.0, 0.0, 0.0, 0.0, L0(4) - y * Fz + z * Fy, L0(5) - z * Fx + x * Fz,
                              L0(6) - x * Fy + y * Fx};
    for (int i = 4; i <= 6; ++i) LPOINT(i) = FLAGS(i) == 1 ? LOADPF(i) : moment[i];
    DONE = 1;
}

void TRANSFER_TO_POINT_2D(const Vec3& U, Vec3& LOAD, const Vec3& POINT, Vec3& DPOINT, Vec3& LPOINT,
                          const Vec3& LOADPF, const FArray<int, 3>& FLAGS, int& DONE) {
    const double x = POINT(1), y = POINT(2);
    if (x == 0.0 && y == 0.0) {
        DONE = 0;
        return;
    }
    DPOINT(1) = U(1) - y * U(3);
    DPOINT(2) = U(2) + x * U(3);
    DPOINT(3) = U(3);
    const Vec3 L0 = LOAD;
    for (int i = 1; i <= 2; ++i) {
        if (FLAGS(i) == 1) {
            LPOINT(i) = LOADPF(i);
            LOAD(i) = LOADPF(i);
        } else {
            LPOINT(i) = LOAD(i);
        }
    }
    // L0 keeps the entry forces, as LOAD may have changed above. With x = 0, y = 2 and a first
    // force of 50, the moment grows by 100.
    LPOINT(3) = FLAGS(3) == 1 ? LOADPF(3) : L0(3) - x * L0(2) + y * L0(1);
    DONE = 1;
}

namespace {
// FLAGS counts from 1 and the texts from 0. Flags 1, 0, 1 put stars in places 1 and 3 of LROW and
// in place 2 of DROW; a flag other than 1 counts as a given displacement.
template <int N>
void mark(const FArray<int, N>& FLAGS, FText<N>& LROW, FText<N>& DROW) {
    for (int i = 1; i <= N; ++i) {
        const bool load = FLAGS(i) == 1;
        LROW[i - 1] = load ? '*' : ' ';
        DROW[i - 1] = load ? ' ' : '*';
    }
}
}  // namespace

void MARK_PRESCRIBED_DOFS(const FArray<int, 6>& FLAGS, FText<6>& LROW, FText<6>& DROW) { mark(FLAGS, LROW, DROW); }

void DOF_CONTROL_LABELS(const FArray<int, 3>& FLAGS, FText<3>& LROW, FText<3>& DROW) { mark(FLAGS, LROW, DROW); }

// Each component depends on its own place alone, so V and W may be the same vector.
void NEGATE_VECTOR6(const Vec6& V, Vec6& W) {
    for (int i = 1; i <= 6; ++i) W(i) = -V(i);
}

void COPY3(const Vec3& V, Vec3& W) {
    for (int i = 1; i <= 3; ++i) W(i) = V(i);
}
