// Averages of a soil profile from the soil surface down to a depth: the
// integral of the piecewise-linear profile divided by the depth below the
// surface.
#include "model/numeric_constants.h"
#include "model/soil_lookups.h"
#include "model/soil_lookups_profile.h"
#include "model/soil_lookups_beyond_profile.h"
#include "model/soil_profile.h"
#include "zorva.h"

namespace {

using Profile = FArray<double, MAX_PROFILE_POINTS>;

// Sum over the intervals of profile V (n points, depths D) from the first
// point down to x, each divided by h; false when x lies below the deepest
// point. An interval thinner than 1e-6 that holds x adds nothing.
bool profile_average(const Profile& D, const Profile& V, int n, double x, double h, double& sum) {
    const double thin = NUMERIC_CONSTANTS.EPS_1E6;
    sum = 0.0;
    for (int i = 2; i <= n; ++i) {
        if (D(i) > x) {
            if (!(D(i) - D(i - 1) < thin)) {
                sum = sum + (x - D(i - 1)) / 2.0 *
                                (2.0 * V(i - 1) + (x - D(i - 1)) * (V(i) - V(i - 1)) / (D(i) - D(i - 1))) / h;
            }
            return true;
        }
        sum = sum + (V(i - 1) + V(i)) / 2.0 * (D(i) - D(i - 1)) / h;
    }
    return n >= 2 && x == D(n);
}

}  // namespace

double SOIL_AVG_UNIT_WEIGHT(const double& X, int& STATUS) {
    const SoilProfile& prof = SOIL_PROFILE;
    const int n = PROFILE_POINTS_IN_STORAGE(prof.PROFILE_NPOINTS_UW);
    if (n >= 2) {
        const double s = LAYER_TOP_DEPTH(1);
        if (X < s) return 0.0;
        const double h = X - s;
        if (h < NUMERIC_CONSTANTS.EPS_1E6) {
            for (int i = 1; i <= n; ++i) {
                if (prof.PROFILE_GAMMA(i) > 0.0) return prof.PROFILE_GAMMA(i);
            }
            return prof.PROFILE_GAMMA(n);
        }
        double sum = 0.0;
        if (profile_average(prof.PROFILE_DEPTH_UW, prof.PROFILE_GAMMA, n, X, h, sum)) return sum;
    }
    WRITE_SOIL_WARNING(SoilWarning::UNIT_WEIGHT, X);
    STORE_LOOKUP_STATUS(STATUS, ZORVA_STATUS_DEPTH_BEYOND_UNIT_WEIGHT);
    return 0.0;
}

double SOIL_AVG_STRENGTH(const double& X, int& STATUS) {
    const SoilProfile& prof = SOIL_PROFILE;
    const int n = PROFILE_POINTS_IN_STORAGE(prof.PROFILE_NPOINTS);
    if (n >= 2) {
        const double s = LAYER_TOP_DEPTH(1);
        if (X < s) return 0.0;
        const double h = X - s;
        if (h < NUMERIC_CONSTANTS.EPS_1E6) return SOIL_STRENGTH_AT(X, STATUS);
        double sum = 0.0;
        if (profile_average(prof.PROFILE_DEPTH, prof.PROFILE_STRENGTH, n, X, h, sum)) return sum;
    }
    // Below the profile (or no profile): warned in the results file; the
    // pile analyses end the run with their own code for a pile that reaches
    // below the deepest layer.
    WRITE_SOIL_WARNING(SoilWarning::AVG_STRENGTH, X);
    return 0.0;
}
