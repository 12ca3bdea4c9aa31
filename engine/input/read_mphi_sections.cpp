// Sections 16 and 17 of the input data file: the user moment-curvature sets
// and the moment-curvature data of the cross sections. A set holds a curve
// for each of several axial-load levels.
#include <cstdio>

#include "input/soil_section_readers.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/section_mphi_input.h"
#include "model/user_mphi_curves.h"

namespace {

// The pile analyses take the bending stiffness of a level from its points:
// the secant of the second point for curvatures up to the first, elsewhere by
// interpolation between neighbouring points. So a level with points needs at
// least two, with curvatures that increase from point to point and a second
// curvature above 0. `what` names the level; `curvature(k)` gives the
// curvature of point k.
template <class Curvature>
bool check_level_points(int& STATUS, const char* what, int npts, Curvature curvature) {
    if (npts == 0) return true;
    if (npts < 2) return INPUT_CHECK_VALUE(STATUS, what, false, "IT HAS ONE POINT; A LEVEL NEEDS AT LEAST 2 POINTS");
    char why[200];
    for (int p = 2; p <= npts; ++p) {
        if (curvature(p) > curvature(p - 1)) continue;
        std::snprintf(why, sizeof why,
                      "THE CURVATURE OF POINT %d (%g) IS NOT ABOVE THAT OF POINT %d (%g); THE CURVATURES MUST INCREASE",
                      p, curvature(p), p - 1, curvature(p - 1));
        return INPUT_CHECK_VALUE(STATUS, what, false, why);
    }
    if (curvature(2) > 0.0) return true;
    std::snprintf(why, sizeof why, "THE CURVATURE OF POINT 2 IS %g; IT MUST BE ABOVE 0", curvature(2));
    return INPUT_CHECK_VALUE(STATUS, what, false, why);
}

}  // namespace

void READ_USER_MPHI_SECTION(int& STATUS) {
    UserMphiCurves& u = USER_MPHI_CURVES;
    if (!INPUT_SECTION_HEADER(STATUS, INPUT_WHAT("SECTION 16, USER MOMENT-CURVATURE SETS (PRESENT BECAUSE ITEM 9 OF "
                                                 "THE CONTROL RECORD IS %d)",
                                                 INPUT_CONTROL_RECORD.USER_MPHI_FLAG))) return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF USER MOMENT-CURVATURE SETS", u.NUM_USER_MPHI, MAX_MPHI_SETS)) return;
    for (int i = 1; i <= u.NUM_USER_MPHI; ++i) {
        int nlevel = u.UMPHI_NPTS(i, UMPHI_LEVEL_COUNT);
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("LABEL AND NUMBER OF LEVELS OF USER MOMENT-CURVATURE SET %d", i),
                          u.UMPHI_ITEM_1(i), nlevel))
            return;
        if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF LEVELS OF USER MOMENT-CURVATURE SET %d", i), nlevel,
                               MAX_MPHI_LEVELS))
            return;
        u.UMPHI_NPTS(i, UMPHI_LEVEL_COUNT) = nlevel;
        for (int k = 1; k <= nlevel; ++k) {
            if (!INPUT_RECORD(STATUS, INPUT_WHAT("AXIAL LOAD OF LEVEL %d OF USER MOMENT-CURVATURE SET %d", k, i),
                              u.UMPHI_A(i, k, UMPHI_AXIAL_SLOT)))
                return;
            int unused = 0;
            int npts = u.UMPHI_NPTS(i, k);
            if (!INPUT_RECORD(STATUS, INPUT_WHAT("NUMBER OF POINTS OF LEVEL %d OF USER MOMENT-CURVATURE SET %d", k, i),
                              unused, npts))
                return;
            if (!INPUT_CHECK_COUNT(STATUS,
                                   INPUT_WHAT("NUMBER OF POINTS OF LEVEL %d OF USER MOMENT-CURVATURE SET %d", k, i),
                                   npts, MAX_MPHI_POINTS))
                return;
            u.UMPHI_NPTS(i, k) = npts;
            for (int p = 1; p <= npts; ++p) {
                if (!INPUT_RECORD(STATUS,
                                  INPUT_WHAT("POINT %d OF LEVEL %d OF USER MOMENT-CURVATURE SET %d", p, k, i),
                                  u.UMPHI_A(i, k, p), u.UMPHI_B(i, k, p)))
                    return;
            }
            if (!check_level_points(STATUS, INPUT_WHAT("LEVEL %d OF USER MOMENT-CURVATURE SET %d", k, i), npts,
                                    [&](int p) { return u.UMPHI_B(i, k, p); }))
                return;
        }
    }
}

namespace {

// The arrays of one bending direction of the cross-section sets.
struct MphiDirection {
    int number;  // 1 or 2, for messages
    SecMphiItems& item;
    SecMphiCounts& npts;
    SecMphiAxial& axial;
    SecMphiPoints& a;
    SecMphiPoints& b;
};

// The records of set i in one direction: label and level count, then per
// level its axial load, a second level value, a discarded integer with the
// point count, and the points.
bool read_direction(int& STATUS, int i, const MphiDirection& d) {
    const int dir = d.number;
    int nlevel = d.npts(i, 0);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("LABEL AND NUMBER OF LEVELS OF SECTION MOMENT-CURVATURE SET %d, DIRECTION %d",
                                         i, dir),
                      d.item(i), nlevel))
        return false;
    if (!INPUT_CHECK_COUNT(STATUS,
                           INPUT_WHAT("NUMBER OF LEVELS OF SECTION MOMENT-CURVATURE SET %d, DIRECTION %d", i, dir),
                           nlevel, MAX_MPHI_LEVELS))
        return false;
    d.npts(i, 0) = nlevel;
    for (int k = 1; k <= nlevel; ++k) {
        if (!INPUT_RECORD(STATUS,
                          INPUT_WHAT("AXIAL LOAD OF LEVEL %d OF SECTION MOMENT-CURVATURE SET %d, DIRECTION %d", k, i,
                                     dir),
                          d.axial(i, k)))
            return false;
        if (!INPUT_RECORD(STATUS,
                          INPUT_WHAT("LEVEL VALUE OF LEVEL %d OF SECTION MOMENT-CURVATURE SET %d, DIRECTION %d", k, i,
                                     dir),
                          d.a(i, k, 0)))
            return false;
        int unused = 0;
        int npts = d.npts(i, k);
        const char* what =
            INPUT_WHAT("NUMBER OF POINTS OF LEVEL %d OF SECTION MOMENT-CURVATURE SET %d, DIRECTION %d", k, i, dir);
        if (!INPUT_RECORD(STATUS, what, unused, npts)) return false;
        if (!INPUT_CHECK_COUNT(STATUS, what, npts, MAX_MPHI_POINTS)) return false;
        d.npts(i, k) = npts;
        for (int p = 1; p <= npts; ++p) {
            if (!INPUT_RECORD(STATUS,
                              INPUT_WHAT("POINT %d OF LEVEL %d OF SECTION MOMENT-CURVATURE SET %d", p, k, i),
                              d.a(i, k, p), d.b(i, k, p)))
                return false;
        }
        if (!check_level_points(STATUS,
                                INPUT_WHAT("LEVEL %d OF SECTION MOMENT-CURVATURE SET %d, DIRECTION %d", k, i, dir),
                                npts, [&](int p) { return d.b(i, k, p); }))
            return false;
    }
    return true;
}

}  // namespace

void READ_SECTION_MPHI_SECTION(int& STATUS) {
    SectionMphiInput& s = SECTION_MPHI_INPUT;
    if (!INPUT_SECTION_HEADER(STATUS, INPUT_WHAT("SECTION 17, MOMENT-CURVATURE DATA OF THE CROSS SECTIONS (PRESENT "
                                                 "BECAUSE THE NUMBER OF CROSS SECTIONS IS %d)",
                                                 CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS))) return;
    if (!READ_COUNT_RECORD(STATUS, "NUMBER OF SECTION MOMENT-CURVATURE SETS", s.NUM_SEC_MPHI, MAX_SEC_MPHI_SETS))
        return;
    const MphiDirection dir1{1, s.SMPHI_ITEM_1, s.SMPHI_NPTS1, s.SMPHI_AXIAL1, s.SMPHI_A1, s.SMPHI_B1};
    const MphiDirection dir2{2, s.SMPHI_ITEM_2, s.SMPHI_NPTS2, s.SMPHI_AXIAL2, s.SMPHI_A2, s.SMPHI_B2};
    for (int i = 1; i <= s.NUM_SEC_MPHI; ++i) {
        if (!read_direction(STATUS, i, dir1)) return;
        s.SMPHI_ITEM_2(i) = 0;
        s.SMPHI_NPTS2(i, 0) = 0;
        if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3 && !read_direction(STATUS, i, dir2)) return;
    }
}
