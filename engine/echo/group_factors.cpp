#include "echo/group_factors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/farray.h"
#include "base/numeric.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_sections.h"

namespace {

// Individual piles one estimation holds. The input refuses a model with more;
// should one reach here all the same, it is estimated with the piles that fit,
// in row order, and a row none of whose piles fit keeps the multiplier 1.0.
constexpr int MAX_FACTOR_PILES = MAX_GROUP_FACTOR_PILES;

// Power laws of the reduction by one neighbour at the spacing ratio r.
const double SIDE_COEF = sp(0.64f), SIDE_EXP = sp(0.34f);
const double LEAD_COEF = sp(0.7f), LEAD_EXP = sp(0.26f);
const double TRAIL_COEF = sp(0.48f), TRAIL_EXP = sp(0.38f);
// Below these offsets two piles count as side by side or in line.
const double SIDE_BY_SIDE_TOL = sp(1e-5f);
const double IN_LINE_TOL = sp(1e-6f);
// Spacing ratios beyond which a neighbour no longer reduces a pile.
constexpr double SIDE_LIMIT = 5.0;
constexpr double LINE_LIMIT = 8.0;

double side(double r) { return std::min(1.0, SIDE_COEF * std::pow(r, SIDE_EXP)); }
double lead(double r) { return std::min(1.0, LEAD_COEF * std::pow(r, LEAD_EXP)); }
double trail(double r) { return std::min(1.0, TRAIL_COEF * std::pow(r, TRAIL_EXP)); }

// The factor by which pile l reduces pile k: dy is their offset k - l along
// the movement, dz across it, both divided by the diameter.
double pair_factor(double dy, double dz, double dir) {
    const double ady = std::fabs(dy);
    const double adz = std::fabs(dz);
    if (ady < SIDE_BY_SIDE_TOL) {
        if (adz > SIDE_LIMIT) return 1.0;
        return side(adz);
    }
    if (adz < IN_LINE_TOL) {
        if (ady > LINE_LIMIT) return 1.0;
        // Pile k ahead of pile l in the direction of movement leads.
        return dy * dir > 0.0 ? lead(ady) : trail(ady);
    }
    const double r = std::sqrt(dy * dy + dz * dz);
    if (r > LINE_LIMIT) return 1.0;
    const double t = std::atan(adz / ady);
    const double g = dy * dir >= 0.0 ? lead(r) : trail(r);
    const double a = std::sin(t) * side(r);
    const double c = std::cos(t) * g;
    return std::min(1.0, std::sqrt(a * a + c * c));
}

struct FactorPile {
    double y;  // coordinate along Y
    double z;  // coordinate along Z (in two dimensions: the offset within the row)
    int row;
};

std::vector<FactorPile>& work_piles() {
    thread_local std::vector<FactorPile> piles;
    return piles;
}

// Offset out of the plane of pile j (1-based) of a row spread symmetrically
// at the spacing s: an odd number of piles at 0, +s, -s, +2s, -2s, ...; an
// even number at +s/2, -s/2, +3s/2, -3s/2, ...
double row_offset(int j, bool odd, double s) {
    if (odd) {
        const int m = j / 2;
        return j % 2 == 0 ? m * s : -(m * s);
    }
    const int m = (j + 1) / 2;
    const double half = (2 * m - 1) * s / 2.0;
    return j % 2 == 1 ? half : -half;
}

// The rows expanded into their individual piles, in row order.
void expand_rows(std::vector<FactorPile>& piles) {
    const PileGeom& g = PILE_GEOM;
    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    piles.clear();
    for (int i = 1; i <= g.NPILE; ++i) {
        const int room = MAX_FACTOR_PILES - int(piles.size());
        if (!two_d) {
            if (room > 0) piles.push_back({g.PILE_HEAD_Y(i), g.PILE_HEAD_Z(i), i});
            continue;
        }
        const double count = std::trunc(g.PILE_ROW_COUNT(i));
        if (count < 1.0) continue;
        const int n = count > double(room) ? room : int(count);
        const bool odd = std::fmod(count, 2.0) == 1.0;
        const double s = PILE_GEOM_SPACING_2D(i);
        for (int j = 1; j <= n; ++j) piles.push_back({g.PILE_HEAD_Y(i), row_offset(j, odd, s), i});
    }
}

double first_section_diameter(int row) { return PILE_SECTIONS.SECT_DIAM_TOP(PILE_GEOM.PILE_PROPERTY(row), 1); }

bool same_piles(const std::vector<FactorPile>& a, const std::vector<FactorPile>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].y != b[k].y || a[k].z != b[k].z || a[k].row != b[k].row) return false;
    return true;
}

// The multipliers depend on the pile positions and diameters and on the
// sense of the movement only, and a solution asks for them again at every
// iteration and at every perturbed displacement of its tangent, with at most
// four different senses. The work is quadratic in the piles (six million
// pairs for 2500 piles), so each result is kept with the inputs it was
// computed from, and given back while those inputs are the same.
struct EstimateMemo {
    std::vector<FactorPile> piles;  // the expanded piles the results hold for
    std::vector<double> diameters;  // first-section diameter of each row
    int npile = -1;
    bool average = false;
    bool have[2][2] = {{false, false}, {false, false}};  // [along_y][dir > 0]
    std::vector<double> pmult[2][2];                     // (row - 1)
};

EstimateMemo& estimate_memo() {
    thread_local EstimateMemo memo;
    return memo;
}

// True when the memo holds results for these inputs; otherwise it is made to
// hold these inputs with no results.
bool memo_matches(EstimateMemo& m, const std::vector<FactorPile>& piles, int npile, bool average) {
    bool same = m.npile == npile && m.average == average && same_piles(m.piles, piles);
    if (same) {
        for (int i = 1; i <= npile && same; ++i) same = m.diameters[std::size_t(i - 1)] == first_section_diameter(i);
    }
    if (same) return true;
    m.piles = piles;
    m.npile = npile;
    m.average = average;
    m.diameters.resize(std::size_t(npile));
    for (int i = 1; i <= npile; ++i) m.diameters[std::size_t(i - 1)] = first_section_diameter(i);
    for (auto& h : m.have) h[0] = h[1] = false;
    return false;
}

// Estimates the multipliers of every row for a movement along Y (along_y) or
// along Z in the sense dir.
void estimate(double dir, bool along_y, FArray<double, PILE_ARRAY_SLOTS>& pmult,
              FArray<double, PILE_ARRAY_SLOTS>& ymult) {
    const int npile = PILE_GEOM.NPILE;
    if (npile < 1) return;
    std::vector<FactorPile>& piles = work_piles();
    expand_rows(piles);
    const bool average = INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG != 0;
    const double b1 = first_section_diameter(1);

    // A row without piles is not reduced.
    for (int i = 1; i <= npile; ++i) {
        pmult(i) = 1.0;
        ymult(i) = 1.0;
    }
    // The solver asks with the sense of the movement, +1 or -1; any other
    // direction is estimated afresh.
    EstimateMemo& memo = estimate_memo();
    const bool memo_used = dir == 1.0 || dir == -1.0;
    const bool known = memo_used && memo_matches(memo, piles, npile, average);
    const int ay = along_y ? 1 : 0, sd = dir > 0.0 ? 1 : 0;
    std::vector<double>& kept = memo.pmult[ay][sd];
    if (known && memo.have[ay][sd]) {
        for (int i = 1; i <= npile; ++i) pmult(i) = kept[std::size_t(i - 1)];
        return;
    }
    const int count = int(piles.size());
    double sum = 0.0;  // products of the piles of the current row so far
    int in_row = 0;
    for (int k = 0; k < count; ++k) {
        const FactorPile& pk = piles[std::size_t(k)];
        const double bk = average ? first_section_diameter(pk.row) : b1;
        double product = 1.0;
        for (int l = 0; l < count; ++l) {
            if (l == k) continue;
            const FactorPile& pl = piles[std::size_t(l)];
            const double b = average ? (bk + first_section_diameter(pl.row)) / 2.0 : b1;
            const double dy = (along_y ? pk.y - pl.y : pk.z - pl.z) / b;
            const double dz = (along_y ? pk.z - pl.z : pk.y - pl.y) / b;
            product *= pair_factor(dy, dz, dir);
        }
        sum += product;
        ++in_row;
        // The row's multiplier is the mean over its piles.
        if (k + 1 == count || piles[std::size_t(k + 1)].row != pk.row) {
            pmult(pk.row) = sum / in_row;
            sum = 0.0;
            in_row = 0;
        }
    }
    if (!memo_used) return;
    kept.resize(std::size_t(npile));
    for (int i = 1; i <= npile; ++i) kept[std::size_t(i - 1)] = pmult(i);
    memo.have[ay][sd] = true;
}

}  // namespace

void CALC_GROUP_FACTORS(const double& DIR) {
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    estimate(DIR, true, f.GROUP_P_MULT, f.GROUP_Y_MULT);
}

void CALC_GROUP_FACTORS_2(const double& DIR) {
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    estimate(DIR, false, f.GROUP_P_MULT_Z, f.GROUP_Y_MULT_Z);
}
