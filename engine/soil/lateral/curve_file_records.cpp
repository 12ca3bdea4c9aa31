#include "soil/lateral/curve_file_records.h"

namespace {

// Force of curve (U, V) of M points at the deflection y: linear between the
// first point at or beyond y and the one before it. A deflection beyond the
// last point (which only a list of deflections out of order can give) takes
// the last force; two points at the same deflection give the later force.
double force_at(const CurvePoints& U, const CurvePoints& V, int M, double y) {
    for (int l = 2; l <= M; ++l) {
        if (y <= U(l)) {
            if (U(l) == U(l - 1)) return V(l);
            return V(l - 1) + (y - U(l - 1)) * (V(l) - V(l - 1)) / (U(l) - U(l - 1));
        }
    }
    return M >= 1 ? V(M) : 0.0;
}

}  // namespace

void CURVE_FILE_MIRRORED_POINTS(const CurvePoints& U, const CurvePoints& V, const CurvePoints& VPOS,
                                int M) {
    const char* layout = "(1P,I10,2(1X,G15.8))";
    for (int k = 1; k <= M - 1; ++k) {
        const int r = M + 1 - k;
        CURVE_FILE_RECORD(layout, k, -U(r), -V(r));
    }
    for (int k = M; k <= 2 * M - 1; ++k) {
        const int r = k - M + 1;
        CURVE_FILE_RECORD(layout, k, U(r), VPOS(r));
    }
}

void CURVE_SUM_HALF_STEPS(CurvePoints& NU, CurvePoints& NV, const CurvePoints& GU,
                          const CurvePoints& GV, int M, CurvePoints& SU, CurvePoints& SV) {
    if (M < 1) return;
    const bool below_is_base = GU(M) <= NU(M);
    const CurvePoints& BU = below_is_base ? GU : NU;
    const CurvePoints& BV = below_is_base ? GV : NV;
    const CurvePoints& OU = below_is_base ? NU : GU;
    const CurvePoints& OV = below_is_base ? NV : GV;
    for (int k = 1; k <= M; ++k) {
        SU(k) = BU(k);
        SV(k) = BV(k) + force_at(OU, OV, M, BU(k));
    }
    for (int k = 1; k <= M; ++k) {
        NU(k) = SU(k);
        NV(k) = SV(k);
    }
}
