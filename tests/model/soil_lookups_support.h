// Test support for the soil-profile lookups: profiles set point by point,
// the warning blocks as they must read, and the capture of the results file
// and the runtime log.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/storage_reset.h"
#include "fileio/layout.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/numeric_constants.h"
#include "model/soil_profile.h"
#include "support/run_folder.h"

namespace soil_lookups_test {

// Each profile of the base set holds factor x BASE_VALUES: a lookup that
// reads the wrong profile gives a wrong multiple. Powers of two keep every
// result exact.
constexpr double FACTOR_K = 1, FACTOR_ROCK = 2, FACTOR_GAMMA = 4, FACTOR_STRENGTH = 8, FACTOR_PHI = 0.5,
                 FACTOR_E50 = 0.25, FACTOR_TIP = 16, FACTOR_J = 32, FACTOR_SIDE = 64;
constexpr double BASE_DEPTHS[8] = {0, 128, 128, 256, 256, 384, 384, 640};
constexpr double BASE_VALUES[8] = {2, 4, 8, 0, 6, 12, 0, 20};
// The soil surface of the base set, so that depths below the surface and
// coordinates differ.
constexpr double OFFSET = 1024;

struct LayerPoints {
    double top, bottom, v_top, v_bottom;
};

// Every profile holds v_top, v_bottom of each layer (the same in all).
inline void SET_PROFILE(std::initializer_list<LayerPoints> layers) {
    SoilProfile& p = SOIL_PROFILE;
    int L = 0;
    for (const LayerPoints& l : layers) {
        ++L;
        LAYER_TOP_DEPTH(L) = l.top;
        LAYER_BOTTOM_DEPTH(L) = l.bottom;
        for (int r = 1; r <= 2; ++r) {
            const int i = 2 * L - 2 + r;
            const double d = r == 1 ? l.top : l.bottom;
            const double v = r == 1 ? l.v_top : l.v_bottom;
            p.PROFILE_DEPTH(i) = p.PROFILE_DEPTH_UW(i) = d;
            p.PROFILE_K(i) = p.PROFILE_ROCK_MODULUS(i) = p.PROFILE_GAMMA(i) = p.PROFILE_STRENGTH(i) = v;
            p.PROFILE_PHI(i) = p.PROFILE_E50(i) = p.PROFILE_TIP_MAX(i) = p.PROFILE_J(i) = v;
            p.PROFILE_SIDE_MAX(i) = v;
        }
    }
    NUM_SOIL_LAYERS = L;
    p.PROFILE_NPOINTS = p.PROFILE_NPOINTS_UW = 2 * L;
}

// The base set, its surface at `offset`.
inline void SET_BASE_PROFILE(double offset) {
    SoilProfile& p = SOIL_PROFILE;
    for (int i = 1; i <= 8; ++i) {
        p.PROFILE_DEPTH(i) = p.PROFILE_DEPTH_UW(i) = offset + BASE_DEPTHS[i - 1];
        const double v = BASE_VALUES[i - 1];
        p.PROFILE_K(i) = FACTOR_K * v;
        p.PROFILE_ROCK_MODULUS(i) = FACTOR_ROCK * v;
        p.PROFILE_GAMMA(i) = FACTOR_GAMMA * v;
        p.PROFILE_STRENGTH(i) = FACTOR_STRENGTH * v;
        p.PROFILE_PHI(i) = FACTOR_PHI * v;
        p.PROFILE_E50(i) = FACTOR_E50 * v;
        p.PROFILE_TIP_MAX(i) = FACTOR_TIP * v;
        p.PROFILE_J(i) = FACTOR_J * v;
        p.PROFILE_SIDE_MAX(i) = FACTOR_SIDE * v;
    }
    for (int L = 1; L <= 4; ++L) {
        LAYER_TOP_DEPTH(L) = offset + BASE_DEPTHS[2 * L - 2];
        LAYER_BOTTOM_DEPTH(L) = offset + BASE_DEPTHS[2 * L - 1];
    }
    NUM_SOIL_LAYERS = 4;
    p.PROFILE_NPOINTS = p.PROFILE_NPOINTS_UW = 8;
}

// The depth field of a warning (Ew.d of the standard formatted output).
inline std::string e_field(const char* layout, double x) {
    std::string s;
    FORMAT_LAYOUT_ARGS(s, layout, x);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

inline std::string warning_block(const std::string& field, const char* line2, const char* line3) {
    return "\n" + std::string(29, ' ') + "**** WARNING ****\n     THE VALUE OF X =" + field + line2 + "\n     " +
           line3 + "\n";
}

inline std::string W1(double x) {
    return warning_block(e_field("(E9.2)", x), "IS BEYOND THE EXTENT OF", "THE INPUT CURVE FOR UNIT WEIGHT");
}
inline std::string W2(double x) {
    return warning_block(e_field("(E9.1)", x), " IS BEYOND THE EXTENT OF", "THE INPUT STRENGTH CURVE");
}
inline std::string W3(double x) {
    return warning_block(e_field("(E9.2)", x), "IS BEYOND THE EXTENT OF THE", "INPUT CURVE FOR STRENGTH");
}
inline std::string W4(double x) {
    return warning_block(e_field("(E9.1)", x), " IS BEYOND THE EXTENT OF", "THE INPUT PHI CURVE");
}
inline std::string W5(double x) {
    return warning_block(e_field("(E9.2)", x), " IS BEYOND THE EXTENT OF", "THE INPUT MAX. LOAD TRANSFER");
}
inline std::string W6(double x) {
    return warning_block(e_field("(E9.2)", x), "IS BEYOND THE EXTENT OF", "THE INPUT MAX. LOAD TRANSFER");
}
inline std::string W7(double x) {
    return warning_block(e_field("(E9.2)", x), "IS BEYOND THE EXTENT OF", "THE INPUT STRENGTH CURVE, BPHI");
}

struct Output {
    std::string results, log;
};

class SoilLookupsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        NUMERIC_CONSTANTS.PI = 3.141592653589793;
        NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
        NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
        NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // Runs f with the results file and the runtime log open; returns what
    // they received.
    template <class F>
    Output capture(F f) {
        UNIT_OPEN(RESULTS_FILE, folder.path("run.out"), UnitMode::WRITE_NEW);
        UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW);
        f();
        UNIT_CLOSE(RESULTS_FILE);
        UNIT_CLOSE(RUNTIME_FILE);
        return {folder.read_file("run.out"), folder.read_file("run.log")};
    }

    RunFolder folder;
};

}  // namespace soil_lookups_test
