// Section values along a pile, read from the section table. Every value read
// here, the end marker after the last section included, is stored when the
// section table is built, so the lookups write nothing.
#include "model/pile_section_lookups.h"

#include <algorithm>

#include "base/numeric.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"

namespace {

using SectionValues = FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS>;

// Sections of type t that the searches run over: a type without sections is
// searched as one section, so no search reads outside the table.
int section_count(int t) { return std::clamp(PILE_SECTIONS.SECT_COUNT(t), 1, MAX_TYPE_SECTIONS); }

double distance_from_head(int p, double X) { return X - PILE_GEOM.PILE_HEAD_X(p); }

// The section that holds distance x for the interpolated lookups: the first
// whose bottom is at or below x, the first section above the pile and the
// last below it.
int holding_section(int t, int n, double x) {
    const PileSections& S = PILE_SECTIONS;
    if (x < S.SECT_FROM(t, 1)) return 1;
    for (int s = 1; s <= n; ++s) {
        if (x <= S.SECT_TO(t, s)) return s;
    }
    return n;
}

double interpolated(const SectionValues& top, const SectionValues& bot, int p, int t, double X) {
    const PileSections& S = PILE_SECTIONS;
    const int n = section_count(t);
    const double x = distance_from_head(p, X);
    if (x < S.SECT_FROM(t, 1)) return top(t, 1);
    if (x > S.SECT_TO(t, n)) return bot(t, n);
    const int s = holding_section(t, n, x);
    const double length = S.SECT_TO(t, s) - S.SECT_FROM(t, s);
    // A section of zero length has no slope to follow: its top value.
    if (length == 0.0) return top(t, s);
    return top(t, s) + (x - S.SECT_FROM(t, s)) * (bot(t, s) - top(t, s)) / length;
}

// The section of the next-top search: the first whose successor starts
// below x. The end marker bounds the last section down to 1.2 times the pile
// length; deeper points stay in the last section too.
int next_top_section(int p, int t, double X) {
    const PileSections& S = PILE_SECTIONS;
    const int n = section_count(t);
    const double x = distance_from_head(p, X);
    for (int s = 1; s <= n; ++s) {
        if (x < S.SECT_FROM(t, s + 1)) return s;
    }
    return n;
}

}  // namespace

double SECT_DIAMETER_AT(const int& p, const int& t, const double& X) {
    const PileSections& S = PILE_SECTIONS;
    const double d = interpolated(S.SECT_DIAM_TOP, S.SECT_DIAM_BOT, p, t, X);
    if (d < sp(1e-5f)) return S.SECT_DIAM_TOP(t, section_count(t));
    return d;
}

double SECT_AREA_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_AREA_TOP, PILE_SECTIONS.SECT_AREA_BOT, p, t, X);
}
double SECT_IZ_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_IZ_TOP, PILE_SECTIONS.SECT_IZ_BOT, p, t, X);
}
double SECT_IY_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_IY_TOP, PILE_SECTIONS.SECT_IY_BOT, p, t, X);
}
double SECT_GJ_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_GJ_TOP, PILE_SECTIONS.SECT_GJ_BOT, p, t, X);
}
double SECT_MN_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_MN_TOP, PILE_SECTIONS.SECT_MN_BOT, p, t, X);
}
double SECT_VN_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_VN_TOP, PILE_SECTIONS.SECT_VN_BOT, p, t, X);
}
double SECT_EIZ_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_EIZ_TOP, PILE_SECTIONS.SECT_EIZ_BOT, p, t, X);
}
double SECT_EIY_AT(const int& p, const int& t, const double& X) {
    return interpolated(PILE_SECTIONS.SECT_EIY_TOP, PILE_SECTIONS.SECT_EIY_BOT, p, t, X);
}

int SECT_SHAPE_AT(const int& p, const int& t, const double& X) {
    return PILE_SECTIONS.SECT_SHAPE(t, holding_section(t, section_count(t), distance_from_head(p, X)));
}
double SECT_DEPTH_Z_AT(const int& p, const int& t, const double& X) {
    return PILE_SECTIONS.SECT_DEPTH_Z(t, holding_section(t, section_count(t), distance_from_head(p, X)));
}
double SECT_DEPTH_Y_AT(const int& p, const int& t, const double& X) {
    return PILE_SECTIONS.SECT_DEPTH_Y(t, holding_section(t, section_count(t), distance_from_head(p, X)));
}

double SECT_E_AT(const int& p, const int& t, const double& X) {
    return PILE_SECTIONS.SECT_E_TOP(t, next_top_section(p, t, X));
}
int SECT_EIZ_INDEX_AT(const int& p, const int& t, const double& X) {
    return PILE_SECTIONS.SECT_EIZ_SET(t, next_top_section(p, t, X));
}
int SECT_EIY_INDEX_AT(const int& p, const int& t, const double& X) {
    return PILE_SECTIONS.SECT_EIY_SET(t, next_top_section(p, t, X));
}
