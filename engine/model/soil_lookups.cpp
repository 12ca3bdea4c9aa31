// Point and interval lookups of the soil profile, and k with its default from
// the strength class.
#include "model/soil_lookups.h"

#include <cmath>

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/soil_lookups_profile.h"
#include "model/soil_lookups_beyond_profile.h"
#include "model/soil_profile.h"
#include "zorva.h"

namespace {

using Profile = FArray<double, MAX_PROFILE_POINTS>;

// A value at or below this counts as absent when two layers meet.
constexpr double ABSENT = 1e-20;

enum class BoundaryRule {
    MEAN,  // the mean of the two values, or the one that is not absent
    LOWER  // the lower layer's top value, or the upper one's bottom value
};

// Value of profile V at depth x; false when no point lies at or below x (x
// below the deepest point, or no points at all).
bool point_value(const Profile& V, double x, BoundaryRule rule, double& result) {
    const Profile& D = SOIL_PROFILE.PROFILE_DEPTH;
    const int n = PROFILE_POINTS_IN_STORAGE(SOIL_PROFILE.PROFILE_NPOINTS);
    int i = 2;
    while (i <= n && !(x <= D(i))) ++i;
    if (i > n) return false;
    if (x == D(n)) {
        result = V(i);
    } else if (x != D(i)) {
        result = V(i - 1) + (V(i) - V(i - 1)) / (D(i) - D(i - 1)) * (x - D(i - 1));
    } else if (D(i + 1) != D(i)) {  // i < n here, since x differs from D(n)
        result = V(i);
    } else if (rule == BoundaryRule::MEAN) {
        if (V(i + 1) < ABSENT) {
            result = V(i);
        } else if (V(i) < ABSENT) {
            result = V(i + 1);
        } else {
            result = (V(i) + V(i + 1)) / 2.0;
        }
    } else {
        result = V(i + 1) < ABSENT ? V(i) : V(i + 1);
    }
    return true;
}

// Value of profile V at depth x by the interval containing it (a depth on a
// layer boundary belongs to the lower layer); false below the deepest point
// or when there are no points.
bool interval_value(const Profile& V, double x, double& result) {
    const Profile& D = SOIL_PROFILE.PROFILE_DEPTH;
    const int n = PROFILE_POINTS_IN_STORAGE(SOIL_PROFILE.PROFILE_NPOINTS);
    int i = 2;
    while (i <= n && !(x < D(i))) ++i;
    if (i > n) {
        if (n < 2 || !(x == D(n))) return false;
        i = n;
    }
    if (D(i) - D(i - 1) < NUMERIC_CONSTANTS.EPS_1E6) {
        result = (V(i - 1) + V(i)) / 2.0;
    } else {
        result = V(i - 1) + (V(i) - V(i - 1)) / (D(i) - D(i - 1)) * (x - D(i - 1));
    }
    return true;
}

double point_or_warn(const Profile& V, double x, BoundaryRule rule, SoilWarning warning, int code,
                     int& STATUS) {
    double result = 0.0;
    if (point_value(V, x, rule, result)) return result;
    WRITE_SOIL_WARNING(warning, x);
    STORE_LOOKUP_STATUS(STATUS, code);
    return 0.0;
}

double point_or_zero(const Profile& V, double x) {
    double result = 0.0;
    return point_value(V, x, BoundaryRule::MEAN, result) ? result : 0.0;
}

double interval_or_warn(const Profile& V, double x, SoilWarning warning, int code, int& STATUS) {
    double result = 0.0;
    if (interval_value(V, x, result)) return result;
    WRITE_SOIL_WARNING(warning, x);
    STORE_LOOKUP_STATUS(STATUS, code);
    return 0.0;
}

}  // namespace

double SOIL_STRENGTH_AT(const double& X, int& STATUS) {
    return point_or_warn(SOIL_PROFILE.PROFILE_STRENGTH, X, BoundaryRule::LOWER, SoilWarning::STRENGTH,
                         ZORVA_STATUS_DEPTH_BEYOND_COHESION, STATUS);
}

double SOIL_PHI_AT(const double& X, int& STATUS) {
    return point_or_warn(SOIL_PROFILE.PROFILE_PHI, X, BoundaryRule::MEAN, SoilWarning::PHI,
                         ZORVA_STATUS_DEPTH_BEYOND_FRICTION, STATUS);
}

double SOIL_K_AT(const double& X) { return point_or_zero(SOIL_PROFILE.PROFILE_K, X); }

double SOIL_ROCK_MODULUS_AT(const double& X) { return point_or_zero(SOIL_PROFILE.PROFILE_ROCK_MODULUS, X); }

double SOIL_E50_AT(const double& X) { return point_or_zero(SOIL_PROFILE.PROFILE_E50, X); }

double SOIL_J_AT(const double& X) { return point_or_zero(SOIL_PROFILE.PROFILE_J, X); }

double SOIL_K_OR_DEFAULT_AT(const double& X) {
    const int n = PROFILE_POINTS_IN_STORAGE(SOIL_PROFILE.PROFILE_NPOINTS);
    if (n < 2) {
        // No soil layers: no k and no strength to take a default from.
        WRITE_SOIL_WARNING(SoilWarning::STRENGTH, X);
        return 0.0;
    }
    if (X < SOIL_PROFILE.PROFILE_DEPTH(1)) return 0.0;
    const double k = SOIL_K_AT(X);
    if (std::abs(k) > sp(1e-4f)) return k;

    // The strength lookup warns below the profile; its status is not ours to
    // set, and its 0 gives the weakest class.
    int strength_status = 0;
    double c = SOIL_STRENGTH_AT(X, strength_status);
    const bool si = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2;
    if (si) c = c / sp(6.895f);  // kPa to psi
    double k_default;
    if (c <= sp(3.47f)) {
        k_default = 50.0;
    } else if (c <= sp(6.94f)) {
        k_default = 100.0;
    } else if (c <= sp(13.9f)) {
        k_default = 500.0;
    } else if (c <= sp(27.8f)) {
        k_default = 1000.0;
    } else {
        k_default = 2000.0;
    }
    if (si) k_default = k_default * 271.5;  // pci to kN/m3
    return k_default;
}

double SOIL_MAX_SIDE_AT(const double& X, int& STATUS) {
    return interval_or_warn(SOIL_PROFILE.PROFILE_SIDE_MAX, X, SoilWarning::MAX_SIDE,
                            ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION, STATUS);
}

double SOIL_MAX_TIP_AT(const double& X, int& STATUS) {
    return interval_or_warn(SOIL_PROFILE.PROFILE_TIP_MAX, X, SoilWarning::MAX_TIP,
                            ZORVA_STATUS_DEPTH_BEYOND_SIDE_RESISTANCE, STATUS);
}

double SOIL_PHI_SIDE_AT(const double& X, int& STATUS) {
    return interval_or_warn(SOIL_PROFILE.PROFILE_PHI, X, SoilWarning::PHI_SIDE,
                            ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION_ANGLE, STATUS);
}
