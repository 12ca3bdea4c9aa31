// Flexural rigidity from the moment-curvature tables.
#include "pile/update_ei_from_mphi.h"

#include <cmath>

#include "base/numeric.h"
#include "model/increment_length_shared.h"
#include "model/mphi_tables.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/station_arrays.h"

bool MPHI_LEVEL_EI(int M, int G, double PHI, double& EI) {
    const MphiTables& T = MPHI_TABLES;
    const int N = T.MPHI_NPTS(M, G);
    if (N <= 0) return false;
    auto mom = [&](int k) { return T.MPHI_A(M, G, k); };
    auto cur = [&](int k) { return T.MPHI_B(M, G, k); };
    // At zero curvature M / phi is undefined, so the secant to the second point stands for it. If
    // that point has no curvature either, the result is false and EI stays untouched.
    if (PHI <= cur(1)) {
        // The initial slope: the second point's secant (the first is the origin).
        const int k = N >= 2 ? 2 : 1;
        if (cur(k) == 0.0) return false;
        EI = mom(k) / cur(k);
        return true;
    }
    int k = 2;
    while (k <= N && PHI > cur(k)) ++k;
    // For a last moment of 150, a curvature of 0.003 gives 50000, and the rigidity keeps falling
    // as the curvature grows.
    if (k > N) {
        // Beyond the last point the moment holds at its last value.
        EI = mom(N) / PHI;
        return true;
    }
    // The search leaves PHI above point k - 1 and at or below point k, so the divisor is positive.
    // Between (0.001, 100) and (0.002, 150), a curvature of 0.0015 gives the moment 125 and the
    // rigidity 83333.
    EI = (mom(k - 1) + (PHI - cur(k - 1)) * (mom(k) - mom(k - 1)) / (cur(k) - cur(k - 1))) / PHI;
    return true;
}

namespace {

void update_ei(int p, int plane, double Q, PlaneArray& EI, const PlaneArray& Y) {
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const double h = INCREMENT_LENGTH_SHARED(t);
    const double h2 = h * h;
    const MphiTables& T = MPHI_TABLES;
    for (int s = 1; s <= n + 1; ++s) {
        // Curvature is the central second difference of the deflections. Stations 1 and n + 1 also
        // read Y(0) and Y(n + 2), so the points beyond both pile ends must be set before the call.
        double phi = std::fabs(Y(s + 1) - 2.0 * Y(s) + Y(s - 1)) / h2;
        if (phi < sp(1.0e-15f)) phi = 0.0;
        const double X = STATION_AXIAL_POS(p, s);
        const int m = plane == 1 ? SECT_EIZ_INDEX_AT(p, t, X) : SECT_EIY_INDEX_AT(p, t, X);
        if (m <= 0) continue;

        // The axial-load level: the first at or below Q (the first level when
        // Q lies below every level, the last when it lies above).
        const int L = T.MPHI_NLEVELS(m);
        if (L <= 0) continue;
        int g = 1;
        // For ascending levels 100, 200 and 300, Q = 250 gives g = 2, the last level not above Q.
        if (L == 1 || Q <= T.MPHI_AXIAL_LOAD(m, 1)) {
            g = 1;
        } else if (Q >= T.MPHI_AXIAL_LOAD(m, L)) {
            g = L;
        } else {
            while (g < L && !(Q < T.MPHI_AXIAL_LOAD(m, g + 1))) ++g;
        }
        double ei = EI(s);
        if (!MPHI_LEVEL_EI(m, g, phi, ei)) continue;
        const double Pg = T.MPHI_AXIAL_LOAD(m, g);
        // Interpolates between levels g and g + 1 and never extrapolates outside the table.
        // Rigidities 80 at load 100 and 100 at load 200 give 90 for Q = 150. If the upper level
        // yields nothing, the lower one's value stands.
        if (g < L && Q > Pg) {
            double ei1 = ei;
            if (MPHI_LEVEL_EI(m, g + 1, phi, ei1)) {
                const double Pg1 = T.MPHI_AXIAL_LOAD(m, g + 1);
                ei = ei1 - (Pg1 - Q) * (ei1 - ei) / (Pg1 - Pg);
            }
        }
        EI(s) = ei;
    }
}

}  // namespace

bool PILE_HAS_MPHI_SET(int PILE, int PLANE) {
    const PileSections& S = PILE_SECTIONS;
    const int t = PILE_GEOM.PILE_PROPERTY(PILE);
    const int c = S.SECT_COUNT(t);
    // One section with a set is enough, even if the pile's other sections have none.
    for (int k = 1; k <= c && k <= MAX_TYPE_SECTIONS; ++k) {
        if ((PLANE == 1 ? S.SECT_EIZ_SET(t, k) : S.SECT_EIY_SET(t, k)) > 0) return true;
    }
    return false;
}

void UPDATE_EI_FROM_MPHI_1(const int& PILE, const double& Q, PlaneArray& EI, const PlaneArray& Y) {
    update_ei(PILE, 1, Q, EI, Y);
}

void UPDATE_EI_FROM_MPHI_2(const int& PILE, const double& Q, PlaneArray& EI, const PlaneArray& Y) {
    update_ei(PILE, 2, Q, EI, Y);
}
