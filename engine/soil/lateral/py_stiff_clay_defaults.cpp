// Default e50 and k of the stiff clays by the class of the undrained
// strength.
#include "base/numeric.h"
#include "soil/lateral/py_stiff_clay.h"

namespace {

// Class 0..3 of the strength against 1000 psf, in psi or kPa as the
// single-precision values of the conversions.
int stiff_clay_class(double cu, int iunit) {
    const double b = iunit == 1 ? sp(6.9444447f) : sp(47.88026f);
    if (cu < b) return 0;
    if (cu < 2.0 * b) return 1;
    if (cu < 4.0 * b) return 2;
    return 3;
}

constexpr double kE50[4] = {sp(0.011f), sp(0.007f), sp(0.005f), sp(0.004f)};

// [unit system - 1][STATIC: 0 cyclic, 1 static][class].
constexpr double kClayK[2][2][4] = {
    {{100.0, 200.0, 400.0, 800.0}, {250.0, 500.0, 1000.0, 2000.0}},
    {{sp(27144.711f), sp(54289.422f), sp(108578.84f), sp(217157.69f)},
     {sp(67861.781f), sp(135723.56f), sp(271447.13f), sp(542894.25f)}},
};

}  // namespace

void DEFAULT_E50_STIFF_CLAY(const double& CU, double& E50, const int& IUNIT) {
    if (IUNIT != 1 && IUNIT != 2) return;
    E50 = kE50[stiff_clay_class(CU, IUNIT)];
}

void DEFAULT_K_CLAY(const double& CU, double& K, const int& IUNIT, const int& STATIC) {
    if ((IUNIT != 1 && IUNIT != 2) || (STATIC != 0 && STATIC != 1)) return;
    K = kClayK[IUNIT - 1][STATIC][stiff_clay_class(CU, IUNIT)];
}
