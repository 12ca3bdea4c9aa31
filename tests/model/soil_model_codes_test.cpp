// The sets of soil model codes: each rule that sorts the codes into kinds
// gives every code from 1 to 14 exactly one kind, and no code outside them
// belongs to any set.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/soil_model_codes.h"

namespace {

// The kinds of one rule, in the order the rule tests them; `rest` is the
// kind the rule gives every code none of the sets holds (0 = none).
struct Rule {
    const char* name;
    std::initializer_list<SoilCodeSet> kinds;
    int rest;  // the number of codes left to the rule's last branch
};

int count(SoilCodeSet s) {
    int n = 0;
    for (int code = SOIL_MODEL_CODE_FIRST; code <= SOIL_MODEL_CODE_LAST; ++code) n += s.has(code) ? 1 : 0;
    return n;
}

TEST(SoilModelCodes, EachRuleGivesEveryCodeOneKind) {
    const Rule rules[] = {
        // Side resistance: the strength, the rock, the friction, the input.
        {"side resistance", {SIDE_FROM_STRENGTH, SIDE_OF_ROCK, SIDE_FROM_FRICTION, SIDE_AS_GIVEN}, 0},
        // Tip capacity: the clay, the bearing factor, the input or the clay;
        // the elastic subgrade alone keeps its input.
        {"tip capacity", {TIP_CLAY, TIP_BEARING_FACTOR, TIP_GIVEN_OR_CLAY}, 1},
        {"q-w tip", {QW_SAND_LIKE_TIP, QW_CLAY_LIKE_TIP}, 0},
        // t-z: the sand laws, the table law; the clay laws for the other nine.
        {"t-z law", {TZ_SAND, TZ_TABLE_DRIVEN}, 9},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.name);
        for (int code = SOIL_MODEL_CODE_FIRST; code <= SOIL_MODEL_CODE_LAST; ++code) {
            int kinds = 0;
            for (const SoilCodeSet& s : r.kinds) kinds += s.has(code) ? 1 : 0;
            EXPECT_LE(kinds, 1) << code;
        }
        int held = 0;
        for (const SoilCodeSet& s : r.kinds) held += count(s);
        EXPECT_EQ(held + r.rest, 14);
    }
}

// Where two rules sort one code differently: the liquefied sand's side
// resistance comes from its strength while its tip takes the input capacity
// first; the vuggy limestone's tip is clay-like for the q-w law and checked
// as such, while its capacity follows the rock's rule.
TEST(SoilModelCodes, TheRulesThatDiffer) {
    EXPECT_TRUE(SIDE_FROM_STRENGTH.has(SOIL_LIQUEFIED_SAND));
    EXPECT_FALSE(TIP_CLAY.has(SOIL_LIQUEFIED_SAND));
    EXPECT_TRUE(TIP_GIVEN_OR_CLAY.has(SOIL_LIQUEFIED_SAND));
    EXPECT_TRUE(QW_CLAY_DRIVEN_CHECKED.has(SOIL_VUGGY_LIMESTONE));
    EXPECT_FALSE(TIP_CLAY.has(SOIL_VUGGY_LIMESTONE));
    EXPECT_TRUE(TORSION_TIP_ROCK.has(SOIL_VUGGY_LIMESTONE));
    EXPECT_FALSE(QW_CLAY_DRIVEN_CHECKED.has(SOIL_USER_PY_CURVES));
    EXPECT_TRUE(QW_CLAY_LIKE_TIP.has(SOIL_USER_PY_CURVES));
}

TEST(SoilModelCodes, CodesOutsideOneToFourteenBelongToNoSet) {
    for (int code : {-1, 0, 15, 31, 32, 1000}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(ALL_SOIL_MODEL_CODES.has(code));
        EXPECT_FALSE(SIDE_FROM_STRENGTH.has(code));
        EXPECT_FALSE(QW_CLAY_LIKE_TIP.has(code));
    }
}

}  // namespace
