// T-z and q-w curves: the points of every law in English and SI units against
// values computed by hand (tz_qw_reference.py), the choice of the t-z law by
// soil model code and pile method, the reading rules, and the failures of the
// clay-like driven tip with their warning lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/soil_lookups_support.h"
#include "soil/axial/qw_curves.h"
#include "soil/axial/tz_curves.h"
#include "zorva.h"

namespace {

using soil_lookups_test::SoilLookupsFixture;

// Relative agreement of the hand-computed points; a zero is exact.
void expect_close(double got, double want, const std::string& what) {
    if (want == 0.0) {
        EXPECT_EQ(got, 0.0) << what;
    } else {
        // The allowance scales with the expected value, about 2.4e-11 on a movement of 0.024 and
        // 3e-4 on a tip load of 306186, so one limit serves both unit systems.
        EXPECT_NEAR(got, want, 1e-9 * std::fabs(want)) << what;
    }
}

// Parameters of the tables (as in tz_qw_reference.py): D, tmax, phi of the
// t-z laws and Q, D, D_tip, e50 of the q-w laws, by unit system.
struct TzParams {
    // The t-z laws take these values as arguments, so changing one here means recomputing the rows
    // of that unit system in TZ_CASES.
    double d, tmax, phi;
};
// Indexed by unit system, 1 English and 2 SI. The empty entry 0 lets UNIT_SYSTEM serve as the
// index without a shift.
const TzParams TZ_PARAMS[3] = {{}, {24.0, 5.5, 33.0}, {0.61, 38.0, 36.5}};
struct QwParams {
    double q, d, dtip, e50;
};
// The pile and tip diameters differ on purpose: a law that used the wrong one would miss its
// points. The clay-like driven tip takes its movements from the tip diameter, 30 x 0.007 = 0.21 at
// point 1, while the drilled laws use the pile diameter, 0.005 x 24 = 0.12.
const QwParams QW_PARAMS[3] = {{}, {150000.0, 24.0, 30.0, 0.007}, {650.0, 0.61, 0.75, 0.005}};

struct TzCase {
    int iunit;
    const char* law;
    // Point k of the curve is row k - 1 here, because T and Z count their points from 1.
    double p[10][2];  // (z, t) of points 1..10
};
struct QwCase {
    int iunit;
    double phi_last;
    const char* law;
    // These points count from 0 like the q-w arrays themselves, so point k is row k, without the
    // shift of the t-z table.
    double p[10][2];  // (w, q) of points 0..9
};

// The long decimals are deliberate. Many of the laws' constants carry single-precision rounding,
// so point 2 of the drilled sand law is 24 x 0.001 = 0.02400000114 and not 0.024. That differs by
// 5e-8 of the value, fifty times what expect_close allows, so rounded entries would fail. The
// drilled laws scale their movements with the diameter, while the driven clay and sand laws use
// fixed ones, 0.01 in or 0.000254 m at point 2.
const TzCase TZ_CASES[] = {
    {1, "DRILLED_SAND", {
        {0.0, 0.0}, {0.02400000113993883, 1.8425000458955765},
        {0.04800000227987766, 3.189999908208847}, {0.07200000062584877, 3.960000157356262},
        {0.11999999731779099, 4.730000078678131}, {0.14400000125169754, 5.00500014424324},
        {0.19200000911951065, 5.224999934434891}, {0.2880000025033951, 5.30749985575676},
        {0.3840000182390213, 5.279999881982803}, {2.400000035762787, 5.224999934434891},
    }},
    {1, "DRILLED_CLAY", {
        {0.0, 0.0}, {0.02400000113993883, 2.8049999475479126},
        {0.04800000227987766, 3.960000157356262}, {0.07200000062584877, 4.9499998688697815},
        {0.11999999731779099, 5.087500065565109}, {0.14400000125169754, 5.1974999606609344},
        {0.19200000911951065, 5.252499908208847}, {0.2880000025033951, 5.087500065565109},
        {0.3840000182390213, 4.9499998688697815}, {2.400000035762787, 4.592499881982803},
    }},
    {1, "DRIVEN_OTHER", {
        {0.0, 0.0}, {0.038399999029934406, 1.6500000655651093},
        {0.07440000213682652, 2.75}, {0.13680000230669975, 4.125},
        {0.19200000911951065, 4.9499998688697815}, {0.23999999463558197, 5.5},
        {0.47999998927116394, 4.400000065565109}, {0.7199999839067459, 4.400000065565109},
        {1.2000000178813934, 4.400000065565109}, {2.400000035762787, 4.400000065565109},
    }},
    {1, "DRIVEN_CLAY", {
        {0.0, 0.0}, {0.009999999776482582, 0.9900000393390656},
        {0.019999999552965164, 2.0899999737739563}, {0.03999999910593033, 4.345000118017197},
        {0.05999999865889549, 5.335000157356262}, {0.07999999821186066, 5.5},
        {0.11999999731779099, 5.335000157356262}, {0.1599999964237213, 5.1150000393390656},
        {0.5, 5.1150000393390656}, {10.0, 5.1150000393390656},
    }},
    {1, "DRIVEN_SAND", {
        {0.0, 0.0}, {0.009999999776482582, 0.688510736006468},
        {0.019999999552965164, 1.2238191738128112}, {0.03999999910593033, 2.0021375596136313},
        {0.05999999865889549, 2.5407568241884206}, {0.07999999821186066, 2.9356317423862563},
        {0.11999999731779099, 3.4758326457526647}, {0.1599999964237213, 3.8280415921895297},
        {0.5, 4.8255556527240095}, {2.5, 5.350439052652148},
    }},
    {2, "DRILLED_SAND", {
        {0.0, 0.0}, {0.0006100000289734453, 12.73000031709671},
        {0.0012200000579468905, 22.03999936580658}, {0.0018300000159069895, 27.36000108718872},
        {0.0030499999318271873, 32.68000054359436}, {0.003660000031813979, 34.58000099658966},
        {0.004880000231787562, 36.0999995470047}, {0.007320000063627958, 36.66999900341034},
        {0.009760000463575124, 36.47999918460846}, {0.061000000908970835, 36.0999995470047},
    }},
    {2, "DRILLED_CLAY", {
        {0.0, 0.0}, {0.0006100000289734453, 19.37999963760376},
        {0.0012200000579468905, 27.36000108718872}, {0.0018300000159069895, 34.1999990940094},
        {0.0030499999318271873, 35.1500004529953}, {0.003660000031813979, 35.90999972820282},
        {0.004880000231787562, 36.28999936580658}, {0.007320000063627958, 35.1500004529953},
        {0.009760000463575124, 34.1999990940094}, {0.061000000908970835, 31.72999918460846},
    }},
    {2, "DRIVEN_OTHER", {
        {0.0, 0.0}, {0.0009759999753441662, 11.4000004529953},
        {0.0018910000543110072, 19.0}, {0.0034770000586286185, 28.5},
        {0.004880000231787562, 34.1999990940094}, {0.006099999863654375, 38.0},
        {0.01219999972730875, 30.4000004529953}, {0.018299999590963126, 30.4000004529953},
        {0.030500000454485417, 30.4000004529953}, {0.061000000908970835, 30.4000004529953},
    }},
    {2, "DRIVEN_CLAY", {
        {0.0, 0.0}, {0.00025399999125301845, 6.84000027179718},
        {0.0005079999825060369, 14.43999981880188}, {0.0010159999650120738, 30.02000081539154},
        {0.0015239999475181107, 36.86000108718872}, {0.0020319999300241476, 38.0},
        {0.0030479998950362214, 36.86000108718872}, {0.004063999860048295, 35.34000027179718},
        {0.01269999984651804, 35.34000027179718}, {0.2539999969303608, 35.34000027179718},
    }},
    {2, "DRIVEN_SAND", {
        {0.0, 0.0}, {0.00025399999125301845, 6.376892412610767},
        {0.0005079999825060369, 10.92108520921792}, {0.0010159999650120738, 16.966150124244777},
        {0.0015239999475181107, 20.804788749227733}, {0.0020319999300241476, 23.45857234912756},
        {0.0030479998950362214, 26.88835345849402}, {0.004063999860048295, 29.008996310650605},
        {0.01269999984651804, 34.57121621441407}, {0.0634999992325902, 37.26089069553718},
    }},
};
// The driven sand law comes with several friction angles because the shape of its curve depends on
// them. All these curves pass through Q at a movement of 0.05 D, but at 5 in the English ones
// reach 2.04 Q for 30 degrees, 1.61 Q for 35 and 1.43 Q for 40. The clay-like driven law gives Q
// sqrt(k / 8) at point k up to 8, so point 2 is half of 150000, and its point 9 repeats Q at ten
// times the movement of point 8.
const QwCase QW_CASES[] = {
    {1, 30.0, "SAND_DRIVEN", {
        {0.0, 0.0}, {9.999999747378752e-05, 1369.3063662649931},
        {0.004999999888241291, 9682.458185168702}, {0.009999999776482582, 13693.063682575963},
        {0.05000000074505806, 30618.621784789728}, {0.10000000149011612, 43301.27018922193},
        {0.20000000298023224, 61237.243569579456}, {0.4000000059604645, 86602.54037844385},
        {0.800000011920929, 122474.48713915891}, {5.0, 306186.21556663216},
    }},
    {1, 30.0, "SAND_DRILLED", {
        {0.0, 0.0}, {0.11999999731779099, 26249.999552965164},
        {0.23999999463558197, 51749.999821186066}, {0.35999999195337296, 72750.00214576721},
        {0.6000000089406967, 97499.99642372131}, {0.7199999839067459, 109500.00286102295},
        {0.9599999785423279, 131999.99928474426}, {1.2000000178813934, 152249.9978542328},
        {1.6800000071525574, 179250.0078678131}, {2.400000035762787, 219000.0057220459},
    }},
    {1, 30.0, "CLAY_DRILLED", {
        {0.0, 0.0}, {0.11999999731779099, 59250.00160932541},
        {0.23999999463558197, 84000.00035762787}, {0.35999999195337296, 104999.99821186066},
        {0.6000000089406967, 129750.00143051147}, {0.7199999839067459, 134999.9964237213},
        {0.9599999785423279, 142499.99821186066}, {1.2000000178813934, 145500.00429153442},
        {1.6800000071525574, 147000.00286102295}, {2.400000035762787, 148500.00143051147},
    }},
    {1, 30.0, "CODE5_DRIVEN", {
        {0.0, 0.0}, {0.04800000227987766, 37500.0},
        {0.31200000643730164, 75000.0}, {1.007999986410141, 112500.0},
        {1.7519999742507935, 134999.9964237213}, {2.400000035762787, 150000.0},
        {2.8799999356269836, 150000.0}, {3.6000001430511475, 150000.0},
        {4.320000171661377, 150000.0}, {4.800000071525574, 150000.0},
    }},
    {1, 30.0, "CLAY_DRIVEN", {
        {0.0, 0.0}, {0.21, 53033.00858899107},
        {0.42, 75000.0}, {0.63, 91855.86535436919},
        {0.84, 106066.01717798214}, {1.05, 118585.41225631424},
        {1.26, 129903.81056766582}, {1.47, 140312.15200402282},
        {1.6799999999999997, 150000.0}, {16.8, 150000.0},
    }},
    {1, 35.0, "SAND_DRIVEN", {
        {0.0, 0.0}, {9.999999747378752e-05, 6572.398393291277},
        {0.004999999888241291, 24181.369872342115}, {0.009999999776482582, 30459.57853800599},
        {0.05000000074505806, 52057.212541983106}, {0.10000000149011612, 65572.82578543287},
        {0.20000000298023224, 82597.497474899}, {0.4000000059604645, 104042.28439750335},
        {0.800000011920929, 131054.78099915282}, {5.0, 241257.55159728482},
    }},
    {1, 40.0, "SAND_DRIVEN", {
        {0.0, 0.0}, {9.999999747378752e-05, 14331.641739164044},
        {0.004999999888241291, 38109.955756669486}, {0.009999999776482582, 45320.63053827025},
        {0.05000000074505806, 67770.15027073836}, {0.10000000149011612, 80592.74488676565},
        {0.20000000298023224, 95841.46563694086}, {0.4000000059604645, 113975.35284773888},
        {0.800000011920929, 135540.30054147672}, {5.0, 214308.03142905032},
    }},
    {2, 33.0, "SAND_DRIVEN", {
        {0.0, 0.0}, {2.5399999051378116e-06, 28.47417256510631},
        {0.00012699999562650922, 104.76304956019685}, {0.00025399999125301845, 131.9626784092839},
        {0.0012700000035762785, 225.53198459361124}, {0.002540000007152557, 284.0868500762109},
        {0.005080000014305114, 357.8443143292843}, {0.010160000028610228, 450.7514278237218},
        {0.020320000057220455, 567.7800136798116}, {0.1269999984651804, 1045.2210510896946},
    }},
    {2, 33.0, "SAND_DRILLED", {
        {0.0, 0.0}, {0.0030499999318271873, 113.74999806284904},
        {0.006099999863654375, 224.24999922513962}, {0.009149999795481563, 315.2500092983246},
        {0.015250000227242709, 422.49998450279236}, {0.018299999590963126, 474.5000123977661},
        {0.0243999994546175, 571.9999969005585}, {0.030500000454485417, 659.7499907016754},
        {0.042700000181794165, 776.7500340938568}, {0.061000000908970835, 949.0000247955322},
    }},
    {2, 33.0, "CLAY_DRILLED", {
        {0.0, 0.0}, {0.0030499999318271873, 256.75000697374344},
        {0.006099999863654375, 364.00000154972076}, {0.009149999795481563, 454.9999922513962},
        {0.015250000227242709, 562.250006198883}, {0.018299999590963126, 584.9999845027924},
        {0.0243999994546175, 617.4999922513962}, {0.030500000454485417, 630.5000185966492},
        {0.042700000181794165, 637.0000123977661}, {0.061000000908970835, 643.500006198883},
    }},
    {2, 33.0, "CODE5_DRIVEN", {
        {0.0, 0.0}, {0.0012200000579468905, 162.5},
        {0.00793000016361475, 325.0}, {0.025619999654591084, 487.5},
        {0.044529999345541, 584.9999845027924}, {0.061000000908970835, 650.0},
        {0.0731999983638525, 650.0}, {0.09150000363588333, 650.0},
        {0.10980000436305999, 650.0}, {0.12200000181794167, 650.0},
    }},
    {2, 33.0, "CLAY_DRIVEN", {
        {0.0, 0.0}, {0.00375, 229.80970388562795},
        {0.0075, 325.0}, {0.01125, 398.04208320226644},
        {0.015, 459.6194077712559}, {0.01875, 513.8701197773617},
        {0.0225, 562.9165124598851}, {0.02625, 608.0193253507655},
        {0.03, 650.0}, {0.3, 650.0},
    }},
};

using TzLaw = void (*)(const int&, const double&, double&, const double&, TZ_CURVE_ARRAY&, TZ_CURVE_ARRAY&,
                       TZ_COUNT_ARRAY&);

// Turns a law name of the tables into the function to call. The four comparisons come first and
// any other name ends at the driven sand law, so a new law needs a line of its own here or its
// rows would be run against that one.
TzLaw tz_law(const std::string& name) {
    if (name == "DRILLED_SAND") return MAKE_TZ_DRILLED_SAND;
    if (name == "DRILLED_CLAY") return MAKE_TZ_DRILLED_CLAY;
    if (name == "DRIVEN_OTHER") return MAKE_TZ_DRIVEN_OTHER;
    if (name == "DRIVEN_CLAY") return MAKE_TZ_DRIVEN_CLAY;
    return MAKE_TZ_DRIVEN_SAND;
}

// Tip code and pile method that select each q-w law.
void qw_selector(const std::string& name, int& b, int& method) {
    // The word DRILLED anywhere in the name gives method 2, otherwise the pile is driven.
    method = name.find("DRILLED") != std::string::npos ? 2 : 1;
    // rfind with position 0 tests only the start of the name. SAND gives code 4, CODE5 gives 5 and
    // the CLAY names fall through to 3, so CODE5_DRIVEN becomes code 5 with method 1.
    b = name.rfind("SAND", 0) == 0 ? 4 : (name.rfind("CODE5", 0) == 0 ? 5 : 3);
}

// Negative, so that it cannot be mistaken for a point of the tables, whose movements and
// resistances are all zero or more.
constexpr double SENTINEL = -7.0;

// Holds the curve arrays that the laws write into, filled beforehand with marks that show which
// entries a law has touched. The t-z arrays keep one curve per column with its point count in N,
// while the q-w arrays hold a single curve.
class TzQwCurves : public SoilLookupsFixture {
protected:
    // Tests with a table of cases also call this at the start of each case, so the marks are fresh
    // and no points of the previous case remain. Those tests set UNIT_SYSTEM after the call, so
    // the value they need holds whatever the base class does to it.
    void SetUp() override {
        SoilLookupsFixture::SetUp();
        T.fill(SENTINEL);
        Z.fill(SENTINEL);
        N.fill(-1);
        QC.fill(SENTINEL);
        WC.fill(SENTINEL);
    }
    // Every row and column of T and Z but rows 1..10 of column i still holds
    // the sentinel.
    void expect_only_column(int i) {
        // A failed ASSERT leaves only this helper, not the test that called it, so a stray write
        // gives one message per call instead of one for every entry and the test goes on to its
        // next case.
        for (int c = 1; c <= TZ_CURVE_COLUMNS; ++c) {
            for (int r = 1; r <= TZ_CURVE_ROWS; ++r) {
                if (c == i && r <= 10) continue;
                ASSERT_EQ(T(r, c), SENTINEL) << r << "," << c;
                ASSERT_EQ(Z(r, c), SENTINEL) << r << "," << c;
            }
            if (c != i) {
                // The count of another column must stay at -1 too, since a reader given that
                // column would otherwise take its marks for a curve.
                ASSERT_EQ(N(c), -1) << c;
            }
        }
    }
    TZ_CURVE_ARRAY T, Z;
    TZ_COUNT_ARRAY N;
    QW_CURVE_ARRAY QC, WC;
};

TEST_F(TzQwCurves, TzLawPointsEnglishAndSi) {
    // An inner column, so that a write one column too far to the left or to the right lands on
    // marked entries and is seen.
    const int col = 7;
    for (const TzCase& c : TZ_CASES) {
        SetUp();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.iunit;
        const TzParams& p = TZ_PARAMS[c.iunit];
        // The laws take the side resistance by reference and may change it, so a copy is passed
        // and the table stays intact. For these positive values it must come back unchanged.
        double tmax = p.tmax;
        tz_law(c.law)(col, p.d, tmax, p.phi, T, Z, N);
        const std::string what = std::string(c.law) + " unit " + std::to_string(c.iunit);
        EXPECT_EQ(N(col), 10) << what;
        EXPECT_EQ(tmax, p.tmax) << what;
        for (int k = 1; k <= 10; ++k) {
            expect_close(Z(k, col), c.p[k - 1][0], what + " z" + std::to_string(k));
            expect_close(T(k, col), c.p[k - 1][1], what + " t" + std::to_string(k));
        }
        expect_only_column(col);
    }
}

// Unit systems 0 and 3 are neither English nor SI and show which way the choice falls. The last
// points lie at 10 in and 2.5 in, which become 0.254 and 0.0635. The q-w laws fall the other way
// and keep inches for system 3.
TEST_F(TzQwCurves, DrivenClayAndSandUseInchesOnlyInEnglishUnits) {
    // Any unit system but English takes the metric movements of the fixed laws.
    for (int iunit : {0, 3}) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = iunit;
        double tmax = 5.5;
        MAKE_TZ_DRIVEN_CLAY(1, 24.0, tmax, 33.0, T, Z, N);
        MAKE_TZ_DRIVEN_SAND(2, 24.0, tmax, 33.0, T, Z, N);
        EXPECT_EQ(Z(10, 1), 10.0 * sp(0.0254f)) << iunit;
        EXPECT_EQ(Z(10, 2), 2.5 * sp(0.0254f)) << iunit;
    }
}

TEST_F(TzQwCurves, DrivenSandModulusAcrossItsPieces) {
    const double s = sp(1333.3f);
    // The smallest double above 34. It must already give 14000, which pins the step to the exact
    // bound where 34.0001 alone would leave a gap.
    const double above34 = std::nextafter(34.0, 100.0);
    struct Case {
        double phi, cm;
    };
    const Case cases[] = {
        {0.0, 6000.0},           {28.0, 6000.0},       {29.5, 6000.0 + 1.5 * s},
        {31.0, 6000.0 + 3 * s},  {31.5, 10000.0},      {32.0, 10000.0},
        {33.0, 10000.0 + s},     {34.0, 10000.0 + 2 * s}, {above34, 14000.0},
        {34.0001, 14000.0},      {35.0, 14000.0},      {36.5, 14000.0 + 1.5 * s},
        {38.0, 14000.0 + 3 * s}, {38.0001, 18000.0},   {50.0, 18000.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TZ_SAND_MODULUS(c.phi), c.cm) << c.phi;
    // The rounded values the laws are known by.
    EXPECT_NEAR(TZ_SAND_MODULUS(31.0), 9999.9, 1e-3);
    // This is the only large step, about 1333, so using the wrong side of 34 would change the
    // curve visibly.
    EXPECT_NEAR(TZ_SAND_MODULUS(34.0), 12666.6, 1e-3);
    EXPECT_NEAR(TZ_SAND_MODULUS(38.0), 17999.9, 1e-3);
}

// The law divides by the side resistance, so zero or less is replaced by 0.001 and the caller's
// variable receives the value used. The limit lies between the third and fourth cases: 1e-15 is
// replaced, 2e-15 is kept.
TEST_F(TzQwCurves, DrivenSandWithoutSideResistanceGetsTheFloorWrittenBack) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    const double floor = sp(0.001f);
    struct Case {
        double tmax, used;
    };
    const Case cases[] = {{0.0, floor}, {-2.0, floor}, {sp(1e-15f), floor}, {2e-15, 2e-15}, {5.5, 5.5}};
    for (const Case& c : cases) {
        double tmax = c.tmax;
        MAKE_TZ_DRIVEN_SAND(3, 24.0, tmax, 33.0, T, Z, N);
        EXPECT_EQ(tmax, c.used) << c.tmax;
        // The modulus at 33 degrees, one degree into the piece that starts at 32: 11333.3.
        const double cm = 10000.0 + sp(1333.3f);
        const double z = sp(2.5f);
        // The last point worked out from the hyperbola t = z / (z / tmax + 144 / cm). With tmax
        // 5.5 it is 2.5 / (0.45455 + 0.01271) = 5.3504, the value in TZ_CASES, so the curve nears
        // tmax without reaching it. The tolerance follows the resistance used, otherwise the case
        // of 2e-15 would pass with any tiny result.
        EXPECT_NEAR(T(10, 3), z / (z / c.used + 144.0 / cm), 1e-12 * c.used) << c.tmax;
    }
}

TEST_F(TzQwCurves, LawChoiceByCodeAndMethod) {
    // Indexed by soil model code. Codes 4, 7 and 8 are sand for both pile methods, while 5 and 12
    // have the general law for driven piles only.
    const char* driven[15] = {"",          "DRIVEN_CLAY", "DRIVEN_CLAY",  "DRIVEN_CLAY", "DRIVEN_SAND",
                              "DRIVEN_OTHER", "DRIVEN_CLAY", "DRIVEN_SAND", "DRIVEN_SAND", "DRIVEN_CLAY",
                              "DRIVEN_CLAY", "DRIVEN_CLAY", "DRIVEN_OTHER", "DRIVEN_CLAY", "DRIVEN_CLAY"};
    // Code 5 has no fixed law under a drilled shaft, since its friction angle decides. Its entry
    // is skipped when the cases are built and the cases added below cover it.
    const char* drilled[15] = {"",          "DRILLED_CLAY", "DRILLED_CLAY", "DRILLED_CLAY", "DRILLED_SAND",
                               "",             "DRILLED_CLAY", "DRILLED_SAND", "DRILLED_SAND", "DRILLED_CLAY",
                               "DRILLED_CLAY", "DRILLED_CLAY", "DRILLED_CLAY", "DRILLED_CLAY", "DRILLED_CLAY"};
    struct Case {
        int code, method;
        double phi;
        const char* law;
    };
    std::vector<Case> cases;
    for (int code = 1; code <= 14; ++code) {
        cases.push_back({code, 1, 33.0, driven[code]});
        if (code != 5) cases.push_back({code, 2, 33.0, drilled[code]});
    }
    // Code 5 under a drilled shaft: clay below 1.0 degree, sand from 1.0 on.
    cases.push_back({5, 2, 0.0, "DRILLED_CLAY"});
    // The largest double below 1.0, so the pair with the next case fixes the bound and the side it
    // belongs to.
    cases.push_back({5, 2, std::nextafter(1.0, 0.0), "DRILLED_CLAY"});
    cases.push_back({5, 2, 1.0, "DRILLED_SAND"});
    cases.push_back({5, 2, 1.5, "DRILLED_SAND"});
    cases.push_back({5, 2, 33.0, "DRILLED_SAND"});
    for (int iunit : {1, 2}) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = iunit;
        for (const Case& c : cases) {
            // Two copies, so that a value written back by the first call cannot reach the second
            // and hide a difference.
            double t1 = 5.5, t2 = 5.5;
            // The chosen curve goes to column 4 and the law named by the table to column 5 with
            // the same arguments. Both run the same arithmetic if the choice is right, so the
            // points must be equal to the last bit and no tolerance is needed.
            MAKE_TZ_CURVE(c.code, c.method, 4, 24.0, t1, c.phi, T, Z, N);
            tz_law(c.law)(5, 24.0, t2, c.phi, T, Z, N);
            EXPECT_EQ(N(4), 10);
            for (int k = 1; k <= 10; ++k) {
                ASSERT_EQ(Z(k, 4), Z(k, 5)) << c.code << " " << c.method << " " << c.phi << " " << c.law;
                ASSERT_EQ(T(k, 4), T(k, 5)) << c.code << " " << c.method << " " << c.phi << " " << c.law;
            }
        }
    }
}

// Reading is linear between points, zero before the first and constant beyond the last. The driven
// clay law suits this because it rises, peaks at point 6, falls and ends on a plateau.
TEST_F(TzQwCurves, TzReadingRule) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    double tmax = 5.5;
    MAKE_TZ_DRIVEN_CLAY(9, 24.0, tmax, 0.0, T, Z, N);
    // At every point its own t.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(READ_TZ_CURVE(9, Z(k, 9), T, Z, N), T(k, 9)) << k;
    struct Case {
        double r, t;
    };
    // The expected values are fractions of this resistance. Half way to point 2 gives 0.5 x 0.18 x
    // 5.5 = 0.495, a quarter of the way from the peak to point 7 gives 0.9925 x 5.5 = 5.459, and
    // the plateau gives 0.93 x 5.5 = 5.115.
    const double t = 5.5;
    const Case cases[] = {
        {-1.0, 0.0},                                                   // before the first point
        {0.5 * Z(2, 9), 0.5 * sp(0.18f) * t},                          // half way to point 2
        {0.5 * (Z(5, 9) + Z(6, 9)), 0.5 * (sp(0.97f) + 1.0) * t},      // rising to the peak
        {0.75 * Z(6, 9) + 0.25 * Z(7, 9), (0.75 + 0.25 * sp(0.97f)) * t},  // falling from it
        {0.33, sp(0.93f) * t},                                         // on the plateau
        {1e6, sp(0.93f) * t},                                          // beyond the last point
    };
    for (const Case& c : cases) EXPECT_NEAR(READ_TZ_CURVE(9, c.r, T, Z, N), c.t, 1e-12) << c.r;
}

TEST_F(TzQwCurves, QwLawPointsEnglishAndSi) {
    for (const QwCase& c : QW_CASES) {
        SetUp();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.iunit;
        const QwParams& p = QW_PARAMS[c.iunit];
        int b = 0, method = 0;
        qw_selector(c.law, b, method);
        int status = 0;
        MAKE_QW_CURVE(p.q, p.d, p.dtip, p.e50, c.phi_last, b, method, QC, WC, status);
        const std::string what = std::string(c.law) + " unit " + std::to_string(c.iunit) + " phi " +
                                 std::to_string(c.phi_last);
        EXPECT_EQ(status, 0) << what;
        for (int k = 0; k <= 9; ++k) {
            expect_close(WC(k), c.p[k][0], what + " w" + std::to_string(k));
            expect_close(QC(k), c.p[k][1], what + " q" + std::to_string(k));
        }
        // A q-w curve has ten points, 0 to 9, and the rest of the array must be left alone.
        for (int k = 10; k <= 49; ++k) ASSERT_EQ(QC(k), SENTINEL) << what;
    }
}

TEST_F(TzQwCurves, QwTipKindsByCode) {
    // Sand-like codes take the sand laws, every other code the clay laws.
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    const QwParams& p = QW_PARAMS[1];
    for (int code = 1; code <= 14; ++code) {
        // The tip does not follow the choice made for the side: codes 9, 11 and 12 count as sand
        // here, although their drilled t-z law is the clay one.
        const bool sand = code == 4 || code == 7 || code == 8 || code == 9 || code == 11 || code == 12;
        for (int method : {1, 2}) {
            int status = 0;
            QW_CURVE_ARRAY q2, w2;
            MAKE_QW_CURVE(p.q, p.d, p.dtip, p.e50, 30.0, code, method, QC, WC, status);
            // A representative code for the expected law. Code 5 has its own law only under a
            // driven pile. Under a drilled shaft it takes the clay law whatever the friction
            // angle, unlike its t-z curve.
            const int b = sand ? 4 : (code == 5 && method == 1 ? 5 : 3);
            MAKE_QW_CURVE(p.q, p.d, p.dtip, p.e50, 30.0, b, method, q2, w2, status);
            EXPECT_EQ(status, 0);
            for (int k = 0; k <= 9; ++k) {
                ASSERT_EQ(QC(k), q2(k)) << code << " " << method;
                ASSERT_EQ(WC(k), w2(k)) << code << " " << method;
            }
        }
    }
}

TEST_F(TzQwCurves, SandDrivenTipKeepsRisingBeyondItsReference) {
    // w = 5.0 in on a pile of 12 in with phi_last = 30: q = Q sqrt(5 / 0.6).
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    int status = 0;
    // The e50 of 0 is no obstacle here, because only the clay-like driven tip checks it.
    MAKE_QW_CURVE(1000.0, 12.0, 12.0, 0.0, 30.0, 4, 1, QC, WC, status);
    EXPECT_EQ(WC(9), 5.0);
    // The reference movement is 0.05 x 12 = 0.6 in, so the result is 1000 x sqrt(8.333) = 2886.75,
    // well above the capacity of 1000. The tolerance covers the single-precision rounding of 0.05,
    // which shifts the value by about 2e-5.
    EXPECT_NEAR(QC(9), 1000.0 * std::sqrt(5.0 / (0.05 * 12.0)), 1e-4);
    EXPECT_NEAR(QC(9) / 1000.0, 2.89, 0.005);
    // Any unit system but SI keeps the movements in inches.
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 3;
    MAKE_QW_CURVE(1000.0, 12.0, 12.0, 0.0, 30.0, 4, 1, QC, WC, status);
    EXPECT_EQ(WC(9), 5.0);
}

// Unlike a t-z curve, a q-w curve is continued along its first and last intervals instead of being
// held at its ends. The value read can therefore exceed the tip capacity or become negative.
TEST_F(TzQwCurves, QwReadingRule) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    int status = 0;
    MAKE_QW_CURVE(1000.0, 24.0, 24.0, 0.0, 30.0, 3, 2, QC, WC, status);  // clay-like drilled
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(READ_QW_CURVE(WC(k), QC, WC, 10), QC(k)) << k;
    const double w8 = WC(8), w9 = WC(9), q8 = QC(8), q9 = QC(9);
    struct Case {
        double w, q;
    };
    // With Q = 1000 the last two points are (1.68, 980) and (2.4, 990). One interval further, at
    // 3.12, the reading is 1000, and at 24 it is 980 + 22.32 x 10 / 0.72 = 1290. At -0.12 it is
    // -395, the mirror of point 1, because the curve starts at the origin.
    const Case cases[] = {
        {0.5 * WC(1), 0.5 * QC(1)},                          // first interval
        {0.5 * (WC(4) + WC(5)), 0.5 * (QC(4) + QC(5))},      // inside
        {w9 + (w9 - w8), q9 + (q9 - q8)},                    // one interval beyond: extended
        {10.0 * w9, q8 + (10.0 * w9 - w8) * (q9 - q8) / (w9 - w8)},
        {-WC(1), -QC(1)},                                    // the first interval extended back
    };
    for (const Case& c : cases) EXPECT_NEAR(READ_QW_CURVE(c.w, QC, WC, 10), c.q, 1e-9 * 1000.0) << c.w;
}

TEST_F(TzQwCurves, ClayDrivenTipFailsWithoutE50OrCapacity) {
    const std::string e50_block =
        "\n                             **** WARNING ****\n"
        "     THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE\n";
    const std::string q_block =
        "\n                             **** WARNING ****\n"
        "     THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE\n";
    struct Case {
        int b;
        double q, e50;
        int status;
        const std::string* block;
    };
    // The limit for both e50 and the capacity. A value equal to it still gives a curve and the
    // next double below it fails, which the cases with nextafter show.
    const double tiny = sp(1e-14f);
    // Status 32 reports e50 and 33 the capacity. The codes vary to show that the check belongs to
    // the whole clay-like group and not to code 3 alone.
    const Case cases[] = {
        {3, 1000.0, 0.0, 32, &e50_block},
        {1, 1000.0, std::nextafter(tiny, 0.0), 32, &e50_block},
        {14, 1000.0, -std::nextafter(tiny, 0.0), 32, &e50_block},
        {6, 0.0, 0.0, 32, &e50_block},  // e50 is checked first
        {2, 0.0, 0.005, 33, &q_block},
        {10, std::nextafter(tiny, 0.0), 0.005, 33, &q_block},
        {13, tiny, tiny, 0, nullptr},  // both at the limit: a curve
        {5, 0.0, 0.0, 0, nullptr},     // code 5 has a law of its own
    };
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    for (const Case& c : cases) {
        SetUp();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        int status = 0;
        // The same warning must appear once on the results file and once in the log, and a
        // successful call must write nothing to either.
        const auto out = capture([&] { MAKE_QW_CURVE(c.q, 24.0, 30.0, c.e50, 30.0, c.b, 1, QC, WC, status); });
        EXPECT_EQ(status, c.status) << c.b;
        const std::string want = c.block ? *c.block : "";
        EXPECT_EQ(out.results, want) << c.b;
        EXPECT_EQ(out.log, want) << c.b;
        if (c.status != 0) {
            // The checks come before any load is stored, so a failed call leaves the load array as
            // it was and a caller has to look at the status before reading it.
            for (int k = 0; k <= 9; ++k) ASSERT_EQ(QC(k), SENTINEL);
        }
    }
    // The drilled clay-like law never fails.
    int status = 0;
    MAKE_QW_CURVE(0.0, 24.0, 30.0, 0.0, 30.0, 3, 2, QC, WC, status);
    EXPECT_EQ(status, 0);
}

TEST_F(TzQwCurves, ClayDrivenTipReachesFullCapacityAtEightDiameterStrains) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 2;
    int status = 0;
    MAKE_QW_CURVE(650.0, 0.61, 0.75, 0.005, 33.0, 1, 1, QC, WC, status);
    // With a tip diameter of 0.75 and an e50 of 0.005 this is 0.03, and one strain movement is
    // 0.00375.
    EXPECT_NEAR(WC(8), 8.0 * 0.75 * 0.005, 1e-15);
    EXPECT_EQ(QC(8), 650.0);
    // Half the capacity at twice the strain movement.
    EXPECT_NEAR(QC(2), 325.0, 1e-12);
    // Point 9 lies at 0.3 with the same load as point 8. The last interval is therefore flat, and
    // since reading continues that interval, larger movements stay at the full capacity too.
    EXPECT_NEAR(READ_QW_CURVE(WC(9), QC, WC, 10), 650.0, 1e-12);
}

}  // namespace
