// The section lookups along a pile: which section a point falls in (at a
// boundary, inside a tapered section, above the head, below the tip), the
// interpolation, the diameter fallback, the end marker of a 20-section type,
// and that a lookup never writes the table it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/numeric.h"
#include "base/storage_reset.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"

namespace {

using SectionValues = FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS>;
using Lookup = double (*)(const int&, const int&, const double&);
using IndexLookup = int (*)(const int&, const int&, const double&);

constexpr double HEAD = 10.0;  // head coordinate of pile 1
constexpr double CAP_HEAD = -5.0;  // head coordinate of the pseudo-pile, slot 3

// Type 1, length 400: section 1 from 0 to 100, section 2 from 100 to 300,
// section 3 from 300 to 400. Every interpolated quantity q has, in units of
// its own multiplier m: section 1 uniform 8; section 2 tapered from 6 to 4;
// section 3 tapered from 3 to 2. The jumps at the boundaries show which
// section a boundary point is given.
struct Interpolated {
    const char* name;
    Lookup fn;
    SectionValues PileSections::*top;
    SectionValues PileSections::*bot;
};
const Interpolated INTERPOLATED[] = {
    {"DIAMETER", SECT_DIAMETER_AT, &PileSections::SECT_DIAM_TOP, &PileSections::SECT_DIAM_BOT},
    {"AREA", SECT_AREA_AT, &PileSections::SECT_AREA_TOP, &PileSections::SECT_AREA_BOT},
    {"IZ", SECT_IZ_AT, &PileSections::SECT_IZ_TOP, &PileSections::SECT_IZ_BOT},
    {"IY", SECT_IY_AT, &PileSections::SECT_IY_TOP, &PileSections::SECT_IY_BOT},
    {"GJ", SECT_GJ_AT, &PileSections::SECT_GJ_TOP, &PileSections::SECT_GJ_BOT},
    {"MN", SECT_MN_AT, &PileSections::SECT_MN_TOP, &PileSections::SECT_MN_BOT},
    {"VN", SECT_VN_AT, &PileSections::SECT_VN_TOP, &PileSections::SECT_VN_BOT},
    {"EIZ", SECT_EIZ_AT, &PileSections::SECT_EIZ_TOP, &PileSections::SECT_EIZ_BOT},
    {"EIY", SECT_EIY_AT, &PileSections::SECT_EIY_TOP, &PileSections::SECT_EIY_BOT},
};

double multiplier(int q) { return double(q + 1); }

void set_section(int t, int s, double from, double to) {
    PILE_SECTIONS.SECT_FROM(t, s) = from;
    PILE_SECTIONS.SECT_TO(t, s) = to;
}

void set_type(int t, int n, double length) {
    PILE_SECTIONS.SECT_COUNT(t) = n;
    PILE_SECTIONS.SECT_TYPE_LENGTH(t) = length;
    PILE_SECTIONS.SECT_FROM(t, n + 1) = sp(1.2f) * length;
}

class SectionLookups : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        PileGeom& g = PILE_GEOM;
        g.NPILE = 2;
        g.PILE_HEAD_X(1) = HEAD;
        g.PILE_HEAD_X(2) = 99.0;
        g.PILE_HEAD_X(3) = CAP_HEAD;
        PileSections& S = PILE_SECTIONS;
        set_type(1, 3, 400.0);
        set_section(1, 1, 0.0, 100.0);
        set_section(1, 2, 100.0, 300.0);
        set_section(1, 3, 300.0, 400.0);
        const double tops[] = {8.0, 6.0, 3.0};
        const double bots[] = {8.0, 4.0, 2.0};
        for (int q = 0; q < int(std::size(INTERPOLATED)); ++q) {
            for (int s = 1; s <= 3; ++s) {
                (S.*INTERPOLATED[q].top)(1, s) = multiplier(q) * tops[s - 1];
                (S.*INTERPOLATED[q].bot)(1, s) = multiplier(q) * bots[s - 1];
            }
        }
        // One value per section for the next-top search and the section values.
        const double e[] = {11.0, 22.0, 33.0};
        const int eiz[] = {5, 0, 7};
        const int eiy[] = {6, 0, 8};
        for (int s = 1; s <= 3; ++s) {
            S.SECT_E_TOP(1, s) = e[s - 1];
            S.SECT_E_BOT(1, s) = -1.0;  // never read by the lookups
            S.SECT_EIZ_SET(1, s) = eiz[s - 1];
            S.SECT_EIY_SET(1, s) = eiy[s - 1];
        }
    }
};

TEST_F(SectionLookups, InterpolatedLookupsAtBoundariesInsideAndOutsideThePile) {
    struct Case {
        double x;         // distance from the pile head
        double expected;  // in units of the quantity's multiplier
    };
    const Case cases[] = {
        {-5.0, 8.0},   // above the head: top of section 1
        {0.0, 8.0},    // at the head
        {100.0, 8.0},  // boundary 1/2: bottom of section 1, not the top of section 2 (6)
        {150.0, 5.5},  // tapered: 6 + 50 x (4 - 6) / 200
        {250.0, 4.5},  // 6 + 150 x (4 - 6) / 200
        {300.0, 4.0},  // boundary 2/3: bottom of section 2, not 3
        {350.0, 2.5},  // 3 + 50 x (2 - 3) / 100
        {400.0, 2.0},  // at the tip
        {450.0, 2.0},  // below the tip: bottom of section 3
        {1.0e6, 2.0},  // far below
    };
    for (const Interpolated& q : INTERPOLATED) {
        const double m = multiplier(int(&q - INTERPOLATED));
        for (const Case& c : cases) {
            const double X = HEAD + c.x;
            EXPECT_DOUBLE_EQ(q.fn(1, 1, X), m * c.expected) << q.name << " at x = " << c.x;
        }
    }
}

TEST_F(SectionLookups, PositionsAreMeasuredFromTheHeadOfThePileAsked) {
    // The pseudo-pile's head is 15 above pile 1's: the same X is 15 deeper.
    const double X = 135.0;  // x = 125 on pile 1, 140 on the pseudo-pile
    EXPECT_DOUBLE_EQ(SECT_AREA_AT(1, 1, X), 2.0 * (6.0 + 25.0 * -2.0 / 200.0));
    EXPECT_DOUBLE_EQ(SECT_AREA_AT(3, 1, X), 2.0 * (6.0 + 40.0 * -2.0 / 200.0));
    EXPECT_DOUBLE_EQ(SECT_E_AT(3, 1, CAP_HEAD + 299.0), 22.0);
    EXPECT_DOUBLE_EQ(SECT_E_AT(3, 1, CAP_HEAD + 300.0), 33.0);
}

TEST_F(SectionLookups, NextTopSearchGivesTheLowerSectionAtABoundary) {
    struct Case {
        double x;
        double e;
        int eiz;
        int eiy;
    };
    const Case cases[] = {
        {-5.0, 11.0, 5, 6},    // above the head: section 1
        {0.0, 11.0, 5, 6},     //
        {99.999, 11.0, 5, 6},  //
        {100.0, 22.0, 0, 0},   // boundary 1/2: the lower section
        {150.0, 22.0, 0, 0},   // a section value, not interpolated
        {300.0, 33.0, 7, 8},   // boundary 2/3
        {400.0, 33.0, 7, 8},   // tip
        {479.0, 33.0, 7, 8},   // above the end marker, 1.2 x 400 = 480.0000190734863
        {480.0000190734863, 33.0, 7, 8},  // at the marker: no section follows, the last one
        {1.0e6, 33.0, 7, 8},   // far below
    };
    for (const Case& c : cases) {
        const double X = HEAD + c.x;
        EXPECT_DOUBLE_EQ(SECT_E_AT(1, 1, X), c.e) << "x = " << c.x;
        EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 1, X), c.eiz) << "x = " << c.x;
        EXPECT_EQ(SECT_EIY_INDEX_AT(1, 1, X), c.eiy) << "x = " << c.x;
    }
}

TEST_F(SectionLookups, SectionValueLookupsChooseTheSectionLikeTheInterpolatedOnes) {
    // The table never stores shapes and depths (they read 0); values put in by
    // hand show which section is chosen.
    EXPECT_EQ(SECT_SHAPE_AT(1, 1, HEAD + 50.0), 0);
    EXPECT_DOUBLE_EQ(SECT_DEPTH_Z_AT(1, 1, HEAD + 50.0), 0.0);
    EXPECT_DOUBLE_EQ(SECT_DEPTH_Y_AT(1, 1, HEAD + 50.0), 0.0);
    PileSections& S = PILE_SECTIONS;
    for (int s = 1; s <= 3; ++s) {
        S.SECT_SHAPE(1, s) = s;
        S.SECT_DEPTH_Z(1, s) = 10.0 * s;
        S.SECT_DEPTH_Y(1, s) = 100.0 * s;
    }
    struct Case {
        double x;
        int s;
    };
    const Case cases[] = {{-5.0, 1}, {100.0, 1}, {100.5, 2}, {300.0, 2}, {350.0, 3}, {450.0, 3}};
    for (const Case& c : cases) {
        const double X = HEAD + c.x;
        EXPECT_EQ(SECT_SHAPE_AT(1, 1, X), c.s) << "x = " << c.x;
        EXPECT_DOUBLE_EQ(SECT_DEPTH_Z_AT(1, 1, X), 10.0 * c.s) << "x = " << c.x;
        EXPECT_DOUBLE_EQ(SECT_DEPTH_Y_AT(1, 1, X), 100.0 * c.s) << "x = " << c.x;
    }
}

TEST_F(SectionLookups, SmallDiameterFallsBackToTheTopOfTheLastSection) {
    // Type 2: section 1 tapers from 0.5 to 0, section 2 has diameter 1.5.
    PileSections& S = PILE_SECTIONS;
    set_type(2, 2, 100.0);
    set_section(2, 1, 0.0, 50.0);
    set_section(2, 2, 50.0, 100.0);
    S.SECT_DIAM_TOP(2, 1) = 0.5;
    S.SECT_DIAM_BOT(2, 1) = 0.0;
    S.SECT_DIAM_TOP(2, 2) = 1.5;
    S.SECT_DIAM_BOT(2, 2) = 1.5;
    EXPECT_DOUBLE_EQ(SECT_DIAMETER_AT(1, 2, HEAD + 25.0), 0.25);
    EXPECT_DOUBLE_EQ(SECT_DIAMETER_AT(1, 2, HEAD + 50.0), 1.5);  // 0 at the bottom of section 1
    // 0.5 x 0.001 / 50 = 1e-5 (less rounding) lies above the single-precision
    // 1e-5, 9.9999997e-6: kept.
    EXPECT_NEAR(SECT_DIAMETER_AT(1, 2, HEAD + 49.999), 1e-5, 1e-15);
    EXPECT_DOUBLE_EQ(SECT_DIAMETER_AT(1, 2, HEAD + 49.9999), 1.5);  // 1e-6
    // Only the diameter falls back.
    S.SECT_AREA_TOP(2, 1) = 1.0;
    EXPECT_DOUBLE_EQ(SECT_AREA_AT(1, 2, HEAD + 50.0), 0.0);
}

TEST_F(SectionLookups, GapBetweenSectionsAndSectionOfZeroLength) {
    PileSections& S = PILE_SECTIONS;
    // Type 3: a gap from 100 to 120; section 2 tapers from 4 to 2 over 80.
    set_type(3, 2, 200.0);
    set_section(3, 1, 0.0, 100.0);
    set_section(3, 2, 120.0, 200.0);
    S.SECT_GJ_TOP(3, 1) = 9.0;
    S.SECT_GJ_BOT(3, 1) = 9.0;
    S.SECT_GJ_TOP(3, 2) = 4.0;
    S.SECT_GJ_BOT(3, 2) = 2.0;
    S.SECT_E_TOP(3, 1) = 1.0;
    S.SECT_E_TOP(3, 2) = 2.0;
    // In the gap the line of section 2 is extended upward: 4 + (-10) x (-2) / 80.
    EXPECT_DOUBLE_EQ(SECT_GJ_AT(1, 3, HEAD + 110.0), 4.25);
    // ... and the next-top search stays in section 1 until section 2 starts.
    EXPECT_DOUBLE_EQ(SECT_E_AT(1, 3, HEAD + 110.0), 1.0);
    EXPECT_DOUBLE_EQ(SECT_E_AT(1, 3, HEAD + 120.0), 2.0);

    // Type 4: section 2 has zero length (the input reader rejects it; the
    // lookups still answer without dividing by zero).
    set_type(4, 3, 100.0);
    set_section(4, 1, 0.0, 50.0);
    set_section(4, 2, 60.0, 60.0);
    set_section(4, 3, 60.0, 100.0);
    S.SECT_MN_TOP(4, 2) = 7.0;
    S.SECT_MN_BOT(4, 2) = 3.0;
    EXPECT_DOUBLE_EQ(SECT_MN_AT(1, 4, HEAD + 60.0), 7.0);
}

TEST_F(SectionLookups, TypeWithTwentySectionsUsesItsEndMarkerSlot) {
    PileSections& S = PILE_SECTIONS;
    set_type(5, 20, 200.0);  // marker in slot 21: 240.00000953674316
    for (int s = 1; s <= 20; ++s) {
        set_section(5, s, 10.0 * (s - 1), 10.0 * s);
        S.SECT_E_TOP(5, s) = 100.0 + s;
        S.SECT_EIZ_SET(5, s) = s;
        S.SECT_VN_TOP(5, s) = s;
        S.SECT_VN_BOT(5, s) = s + 0.5;
    }
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 5, HEAD + 189.0), 19);
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 5, HEAD + 190.0), 20);
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 5, HEAD + 239.0), 20);
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 5, HEAD + 500.0), 20);
    EXPECT_DOUBLE_EQ(SECT_E_AT(1, 5, HEAD + 200.0), 120.0);
    EXPECT_DOUBLE_EQ(SECT_VN_AT(1, 5, HEAD + 195.0), 20.25);
    EXPECT_DOUBLE_EQ(SECT_VN_AT(1, 5, HEAD + 205.0), 20.5);
}

TEST_F(SectionLookups, TypeWithoutSectionsAnswersFromItsFirstSlot) {
    // A type never filled (count 0) reads the first section slot and never
    // outside the table.
    PILE_SECTIONS.SECT_E_TOP(7, 1) = 3.0;
    PILE_SECTIONS.SECT_IZ_TOP(7, 1) = 4.0;
    EXPECT_DOUBLE_EQ(SECT_E_AT(1, 7, HEAD + 5.0), 3.0);
    EXPECT_DOUBLE_EQ(SECT_IZ_AT(1, 7, HEAD - 5.0), 4.0);
    EXPECT_DOUBLE_EQ(SECT_IZ_AT(1, 7, HEAD + 5.0), 0.0);
}

TEST_F(SectionLookups, LookupsWriteNothing) {
    std::vector<unsigned char> sections(sizeof(PileSections));
    std::vector<unsigned char> geom(sizeof(PileGeom));
    std::memcpy(sections.data(), &PILE_SECTIONS, sizeof(PileSections));
    std::memcpy(geom.data(), &PILE_GEOM, sizeof(PileGeom));
    double sum = 0.0;
    for (double x = -50.0; x <= 1000.0; x += 12.5) {
        for (int p : {1, 3}) {
            const double X = PILE_GEOM.PILE_HEAD_X(p) + x;
            for (const Interpolated& q : INTERPOLATED) sum += q.fn(p, 1, X);
            sum += SECT_E_AT(p, 1, X) + SECT_EIZ_INDEX_AT(p, 1, X) + SECT_EIY_INDEX_AT(p, 1, X);
            sum += SECT_SHAPE_AT(p, 1, X) + SECT_DEPTH_Z_AT(p, 1, X) + SECT_DEPTH_Y_AT(p, 1, X);
        }
    }
    EXPECT_TRUE(std::isfinite(sum));
    EXPECT_EQ(std::memcmp(sections.data(), &PILE_SECTIONS, sizeof(PileSections)), 0);
    EXPECT_EQ(std::memcmp(geom.data(), &PILE_GEOM, sizeof(PileGeom)), 0);
}

}  // namespace
