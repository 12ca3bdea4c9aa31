// Empirical p-y factors that depend on the depth below the ground in pile
// widths, z/D, read from small tables.
#include <atomic>
#include <limits>

#include "base/numeric.h"
#include "model/pile_ground_offset.h"
#include "model/pile_section_lookups.h"
#include "model/soil_lookups.h"

namespace {

// z/D of position X on pile p of section type t: z below the ground level
// that the p-y evaluation under way stored for the pile, D the section width
// at X in every mode of that evaluation. A pile without width (every section
// width given as 0) takes the limit: a point below the ground level lies
// infinitely many widths deep, a point on it at z/D = 0.
double depth_ratio(int p, int t, double X) {
    const double d = SECT_DIAMETER_AT(p, t, X);
    // The p-y evaluation stores the pile's ground level with a relaxed atomic
    // store; read it the same way.
    const double ground = LOAD_PILE_GROUND_OFFSET(p);
    if (d == 0.0) {
        const double z = X - ground;
        if (z == 0.0) return 0.0;
        return z > 0.0 ? std::numeric_limits<double>::infinity()
                       : -std::numeric_limits<double>::infinity();
    }
    return (X - ground) / d;
}

// Value of the table VALUES(1..npts) against ZD(1..npts) at r, linear
// between the points and along the first or last interval outside them.
// The tables arrive as C arrays: element i of the table is [i - 1].
double table_at(const double* VALUES, const double* ZD, int npts, double r) {
    auto zd = [ZD](int i) { return ZD[i - 1]; };
    auto v = [VALUES](int i) { return VALUES[i - 1]; };
    int i = 2;
    while (i < npts && !(zd(i) > r)) ++i;
    // A flat interval holds its value at every ratio, the infinite ratio of
    // a pile without width included (the formula gives the same for a finite
    // one).
    if (v(i) == v(i - 1)) return v(i - 1);
    return v(i - 1) + (v(i) - v(i - 1)) / (zd(i) - zd(i - 1)) * (r - zd(i - 1));
}

constexpr double AS_ZD[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
constexpr double AS_VALUES[] = {sp(0.223f), sp(0.46f), sp(0.55f), sp(0.59f), sp(0.6f), sp(0.6f)};
constexpr double AC_ZD[] = {0.0, 1.0, 2.0, 3.0};
constexpr double AC_VALUES[] = {sp(0.2f), sp(0.29f), sp(0.3f), sp(0.3f)};

}  // namespace

double FACTOR_AS_AT(const int& p, const int& t, const double& X) {
    return table_at(AS_VALUES, AS_ZD, 6, depth_ratio(p, t, X));
}

double FACTOR_AC_AT(const int& p, const int& t, const double& X) {
    return table_at(AC_VALUES, AC_ZD, 4, depth_ratio(p, t, X));
}

double TABLE_BY_DEPTH_RATIO(const int& p, const int& t, const double& X, const double (&VALUES)[10],
                            const double (&ZD)[10]) {
    return table_at(VALUES, ZD, 10, depth_ratio(p, t, X));
}
