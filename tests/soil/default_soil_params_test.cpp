// Default e50 and k of the soil layers: class boundaries of every table in
// English and SI, the sand rule, and the input-or-default choices by code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "base/storage_reset.h"
#include "model/numeric_constants.h"
#include "soil/lateral/default_soil_params.h"

namespace {

constexpr double kPi = 3.141592653589793;

double below(double x) { return std::nextafter(x, -std::numeric_limits<double>::infinity()); }
double radians(double deg) { return deg * kPi / 180.0; }

// Base strengths of the classes: 500 psf (clays) and 1000 psf (stiff clays),
// in psi for English and kPa for SI, as single-precision values.
const double kClayBase[3] = {0.0, 3.472222328186035, 23.94013023376465};
const double kStiffBase[3] = {0.0, 6.94444465637207, 47.8802604675293};

class DefaultSoilParams : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        NUMERIC_CONSTANTS.PI = kPi;
    }
};

TEST_F(DefaultSoilParams, ClayE50ClassBoundariesEnglishAndSi) {
    struct Case {
        double factor;  // strength as a multiple of the base; below() of it when just_below
        bool just_below;
        double e50;
    };
    const Case cases[] = {
        {0.0, false, 0.019999999552965164},   {1.0, true, 0.019999999552965164},
        {1.0, false, 0.009999999776482582},   {2.0, true, 0.009999999776482582},
        {2.0, false, 0.004999999888241291},   {4.0, true, 0.004999999888241291},
        {4.0, false, 0.004999999888241291},   {8.0, true, 0.004999999888241291},
        {8.0, false, 0.004000000189989805},   {100.0, false, 0.004000000189989805},
    };
    for (int iunit : {1, 2}) {
        for (const Case& c : cases) {
            double cu = c.factor * kClayBase[iunit];
            if (c.just_below) cu = below(cu);
            double e50 = -1.0;
            DEFAULT_E50(cu, e50, iunit);
            EXPECT_EQ(e50, c.e50) << "unit " << iunit << " cu " << cu;
            // Codes 1, 7, 13 and 14 take the same table.
            for (int code : {1, 7, 13, 14}) {
                double e = -1.0;
                DEFAULT_E50_FOR_MODEL(cu, e, code, iunit);
                EXPECT_EQ(e, c.e50) << "code " << code << " unit " << iunit << " cu " << cu;
            }
        }
    }
}

TEST_F(DefaultSoilParams, StiffClayE50ClassBoundariesEnglishAndSi) {
    struct Case {
        double factor;
        bool just_below;
        double e50;
    };
    const Case cases[] = {
        {0.0, false, 0.010999999940395355}, {1.0, true, 0.010999999940395355},
        {1.0, false, 0.007000000216066837}, {2.0, true, 0.007000000216066837},
        {2.0, false, 0.004999999888241291}, {4.0, true, 0.004999999888241291},
        {4.0, false, 0.004000000189989805}, {100.0, false, 0.004000000189989805},
    };
    for (int iunit : {1, 2}) {
        for (const Case& c : cases) {
            double cu = c.factor * kStiffBase[iunit];
            if (c.just_below) cu = below(cu);
            for (int code : {2, 3, 10}) {
                double e = -1.0;
                DEFAULT_E50_FOR_MODEL(cu, e, code, iunit);
                EXPECT_EQ(e, c.e50) << "code " << code << " unit " << iunit << " cu " << cu;
            }
        }
    }
}

TEST_F(DefaultSoilParams, E50OfOtherUnitSystemsAndCodes) {
    for (int iunit : {0, 3, -1}) {
        double e = -1.0;
        DEFAULT_E50(10.0, e, iunit);
        EXPECT_EQ(e, sp(0.001f));
        e = -1.0;
        DEFAULT_E50_FOR_MODEL(10.0, e, 1, iunit);
        EXPECT_EQ(e, sp(0.001f));
        e = -1.0;
        DEFAULT_E50_FOR_MODEL(10.0, e, 2, iunit);  // stiff clay: unchanged
        EXPECT_EQ(e, -1.0);
    }
    // Codes without an e50 default leave it unchanged in either unit system.
    for (int code : {0, 4, 5, 6, 8, 9, 11, 12, 15}) {
        double e = -7.0;
        DEFAULT_E50_FOR_MODEL(10.0, e, code, 1);
        EXPECT_EQ(e, -7.0) << code;
    }
}

TEST_F(DefaultSoilParams, TipE50FollowsTheUnitSystemNotTheSoilCode) {
    // A strength of 50 (psi or kPa) is class 5 of the English clay table but
    // class 3 of the SI one: the unit system alone chooses the table.
    double e_english = 0.0, e_si = 0.0;
    DEFAULT_E50(50.0, e_english, 1);
    DEFAULT_E50(50.0, e_si, 2);
    EXPECT_EQ(e_english, sp(0.004f));
    EXPECT_EQ(e_si, sp(0.005f));
}

TEST_F(DefaultSoilParams, E50InputOrDefault) {
    // A positive input is kept whatever the code.
    for (int code : {1, 2, 3, 4, 12}) {
        double e = 0.0;
        int edef = -1;
        E50_INPUT_OR_DEFAULT(1.0, 0.0123, e, 1, code, edef);
        EXPECT_EQ(e, 0.0123);
        EXPECT_EQ(edef, 0);
    }
    struct Case {
        double cu, e50in;
        int iunit, code;
        double e50;
    };
    const Case cases[] = {
        {1.0, 0.0, 1, 1, sp(0.02f)},    {60.0, -1.0, 2, 13, sp(0.005f)},
        {7.0, 0.0, 1, 2, sp(0.007f)},   {50.0, 0.0, 2, 10, sp(0.007f)},
        {7.0, 0.0, 3, 3, 0.0},          {7.0, -2.0, 3, 7, sp(0.001f)},
        {7.0, 0.0, 1, 12, 0.0},         {7.0, -3.0, 2, 4, -3.0},
    };
    for (const Case& c : cases) {
        double e = 99.0;
        int edef = -1;
        E50_INPUT_OR_DEFAULT(c.cu, c.e50in, e, c.iunit, c.code, edef);
        EXPECT_EQ(e, c.e50) << c.code << " " << c.iunit;
        EXPECT_EQ(edef, 1) << "an input that is not positive is always marked as estimated";
    }
}

// Stiff-clay k tables, static and cyclic, pci and kN/m3.
const double kStiffKStatic[3][4] = {
    {0, 0, 0, 0}, {250.0, 500.0, 1000.0, 2000.0}, {67861.78125, 135723.5625, 271447.125, 542894.25}};
const double kStiffKCyclic[3][4] = {
    {0, 0, 0, 0}, {100.0, 200.0, 400.0, 800.0}, {27144.7109375, 54289.421875, 108578.84375, 217157.6875}};

TEST_F(DefaultSoilParams, StiffClayKClassBoundariesEnglishAndSi) {
    struct Case {
        double factor;
        bool just_below;
        int cls;
    };
    const Case cases[] = {{0.0, false, 0}, {1.0, true, 0}, {1.0, false, 1}, {2.0, true, 1},
                          {2.0, false, 2}, {4.0, true, 2}, {4.0, false, 3}, {50.0, false, 3}};
    for (int iunit : {1, 2}) {
        for (const Case& c : cases) {
            double cu = c.factor * kStiffBase[iunit];
            if (c.just_below) cu = below(cu);
            for (int code : {2, 10, 14}) {
                for (double kin : {0.0, -5.0}) {
                    double k1 = 0, k2 = 0;
                    int kdef = -1, ktwo = -1;
                    K_INPUT_OR_DEFAULT(cu, radians(30), 0.05, kin, k1, k2, iunit, code, kdef, ktwo);
                    EXPECT_EQ(k1, kStiffKStatic[iunit][c.cls]) << code << " " << iunit << " " << cu;
                    EXPECT_EQ(k2, kStiffKCyclic[iunit][c.cls]) << code << " " << iunit << " " << cu;
                    EXPECT_EQ(kdef, 1);
                    EXPECT_EQ(ktwo, 1);
                }
            }
        }
    }
}

TEST_F(DefaultSoilParams, KInputOrDefaultByCode) {
    // A positive input k is kept for every code, with no second value.
    for (int code : {1, 2, 4, 7, 8, 10, 12, 14}) {
        double k1 = 0, k2 = 0;
        int kdef = -1, ktwo = -1;
        K_INPUT_OR_DEFAULT(10.0, radians(30), 0.05, 321.5, k1, k2, 1, code, kdef, ktwo);
        EXPECT_EQ(k1, 321.5) << code;
        EXPECT_EQ(k2, 321.5) << code;
        EXPECT_EQ(kdef, 0) << code;
        EXPECT_EQ(ktwo, 0) << code;
    }

    struct Case {
        double cu, phi_deg, gamma, kin;
        int iunit, code;
        double k1, k2;
        int ktwo;
    };
    const Case cases[] = {
        // Sand and API sand: the sand rule into K1 only.
        {0.0, 30.0, 0.05, 0.0, 1, 4, 47.694003939628544, 0.0, 0},
        {0.0, 36.0, 10.0, -1.0, 2, 8, 26214.810349913532, -1.0, 0},
        // Silt: cohesive class plus frictional class, static and cyclic.
        {10.0, 32.0, 0.04, 0.0, 1, 7, 560.0, 260.0, 1},
        {100.0, 32.0, 10.0, 0.0, 2, 7, 287733.955078125, 124865.673828125, 1},
        // Silt at the class bounds of the friction angle (36 degrees is in
        // the middle class, just beyond it in the upper one) and of the water
        // table (exactly 0.045 pci is below it).
        {0.0, 36.0, 0.04500000178813934, 0.0, 1, 7, 310.0, 160.0, 1},
        {0.0, 36.000000001, 0.05, 0.0, 1, 7, 475.0, 325.0, 1},
        {60.0, 20.0, 15.0, 0.0, 2, 7, 135723.5625 + 6786.18017578125, 54289.421875 + 6786.18017578125, 1},
        {200.0, 40.0, 10.0, 0.0, 2, 7, 542894.25 + 33930.8984375, 217157.6875 + 33930.8984375, 1},
        // Silt with another unit system keeps the input, still two values.
        {10.0, 32.0, 0.04, -1.0, 3, 7, -1.0, -1.0, 1},
        // Stiff clay with another unit system: both keep the input, still two values.
        {10.0, 30.0, 0.05, -2.0, 3, 2, -2.0, -2.0, 1},
        // Codes without a k default keep the input.
        {10.0, 30.0, 0.05, 0.0, 1, 12, 0.0, 0.0, 0},
        {10.0, 30.0, 0.05, -4.0, 2, 1, -4.0, -4.0, 0},
        {10.0, 30.0, 0.05, 0.0, 1, 3, 0.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        double k1 = 99, k2 = 99;
        int kdef = -1, ktwo = -1;
        K_INPUT_OR_DEFAULT(c.cu, radians(c.phi_deg), c.gamma, c.kin, k1, k2, c.iunit, c.code, kdef, ktwo);
        EXPECT_DOUBLE_EQ(k1, c.k1) << "code " << c.code;
        EXPECT_EQ(k2, c.k2) << "code " << c.code;
        EXPECT_EQ(kdef, 1) << "code " << c.code;
        EXPECT_EQ(ktwo, c.ktwo) << "code " << c.code;
    }
}

TEST_F(DefaultSoilParams, SandRuleBranchesEnglishAndSi) {
    struct Case {
        double phi_deg, gamma;
        int iunit;
        double k;
    };
    const Case cases[] = {
        // Submerged, English: linear, polynomial, cap.
        {20.0, 0.04, 1, 7.384860306615976},
        {30.0, 0.04, 1, 34.544917449355125},
        {36.0, 0.04, 1, 96.57427227497101},
        {45.0, 0.04, 1, 228.76559343375266},
        {50.0, 0.04, 1, 228.76556396484375},
        // Exactly the water-table bound counts as submerged.
        {30.0, 0.04500000178813934, 1, 34.544917449355125},
        // Above the water table, English.
        {20.0, 0.05, 1, 7.384904467309563},
        {30.0, 0.05, 1, 47.694003939628544},
        {36.0, 0.05, 1, 163.99440336227417},
        {45.0, 0.05, 1, 394.71300145983696},
        {50.0, 0.05, 1, 394.7129821777344},
        // SI, submerged and above (bound 12.225 kN/m3).
        {20.0, 10.0, 2, 2004.5992357813004},
        {30.0, 12.225000381469727, 2, 9377.11916595993},
        {45.0, 10.0, 2, 62097.76688118513},
        {50.0, 10.0, 2, 62097.7578125},
        {20.0, 15.0, 2, 2004.611223075432},
        {36.0, 15.0, 2, 44515.81235164456},
        {45.0, 15.0, 2, 107143.71677016994},
        {60.0, 15.0, 2, 107143.7109375},
    };
    for (const Case& c : cases) {
        double k = -1.0;
        DEFAULT_K_SAND_2(radians(c.phi_deg), c.gamma, k, c.iunit);
        EXPECT_NEAR(k, c.k, 1e-12 * std::abs(c.k)) << c.phi_deg << " " << c.gamma << " " << c.iunit;
    }
    // Any other unit system leaves k as it was.
    double k = -3.0;
    DEFAULT_K_SAND_2(radians(30.0), 0.05, k, 3);
    EXPECT_EQ(k, -3.0);
}

TEST_F(DefaultSoilParams, SandRulePiecesMeet) {
    // Just below and at the linear/polynomial bound, and at and beyond 45
    // degrees, the pieces agree to the precision of their constants.
    const double lo = sp(27.6423f) * kPi / 180.0;
    for (int iunit : {1, 2}) {
        for (double gamma : {iunit == 1 ? 0.04 : 10.0, iunit == 1 ? 0.05 : 15.0}) {
            double k_lin = 0, k_poly = 0, k_poly45 = 0, k_cap = 0;
            DEFAULT_K_SAND_2(below(below(lo)), gamma, k_lin, iunit);
            DEFAULT_K_SAND_2(lo * (1 + 1e-12), gamma, k_poly, iunit);
            DEFAULT_K_SAND_2(radians(45.0), gamma, k_poly45, iunit);
            DEFAULT_K_SAND_2(radians(45.0) * (1 + 1e-12), gamma, k_cap, iunit);
            EXPECT_NEAR(k_lin, k_poly, 2e-5 * k_poly) << iunit << " " << gamma;
            EXPECT_NEAR(k_poly45, k_cap, 2e-6 * k_cap) << iunit << " " << gamma;
        }
    }
}

}  // namespace
