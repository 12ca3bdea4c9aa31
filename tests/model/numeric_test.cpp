// Thread-count rule, unit scaling and the small numeric helpers.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/numeric_helpers.h"
#include "threads/processors.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/thread_count.h"
#include "model/unit_scaling.h"
#include "support/scoped_env.h"

namespace {

// The automatic rows (request 0) fit three quarters of the processors rounded down, at least one:
// 8 gives 6, 3 gives 2, 1 gives 1. The work size caps the count, so 16 processors with 4 items
// give 4, and restrict_two caps it at 2. Zero work gives 0 and a negative request comes back
// unchanged.
TEST(ThreadCount, Rule) {
    struct Case {
        int requested, procs, work, restrict_two, expected;
    };
    const Case cases[] = {
        {0, 8, 100, 0, 6}, {0, 3, 100, 0, 2},  {0, 2, 100, 0, 1}, {0, 1, 100, 0, 1}, {0, 16, 4, 0, 4},
        {0, 8, 100, 1, 2}, {0, 2, 100, 1, 1},  {12, 8, 100, 0, 8}, {3, 4, 100, 0, 3}, {3, 64, 100, 0, 3},
        {3, 8, 2, 0, 2},   {0, 8, 0, 0, 0},    {-2, 8, 100, 0, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(THREAD_COUNT_RULE(c.requested, c.procs, c.work, c.restrict_two), c.expected)
            << c.requested << " " << c.procs << " " << c.work << " " << c.restrict_two;
}

TEST(ThreadCount, RecordedOnlyForTheLoadingsOwnRegions) {
    // Pins the processor count, so the automatic result is 6 on every machine.
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    const int runtime_before = omp_get_max_threads();
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.REQUESTED_THREADS = 0;
    c.THREADS_USED = 1;
    // The two records start at different values below 6, so a stray write by the unrecorded call
    // would show in either.
    c.THREADS_USED_MAX = 3;
    // A region outside the loading's work gets the rule's count and records nothing.
    EXPECT_EQ(CHOOSE_THREAD_COUNT(100, false), 6);
    EXPECT_EQ(c.THREADS_USED, 1);
    EXPECT_EQ(c.THREADS_USED_MAX, 3);
    EXPECT_EQ(CHOOSE_THREAD_COUNT(100, true), 6);
    EXPECT_EQ(c.THREADS_USED, 6);
    EXPECT_EQ(c.THREADS_USED_MAX, 6);
    c.REQUESTED_THREADS = 2;
    EXPECT_EQ(CHOOSE_THREAD_COUNT(100, true), 2);
    EXPECT_EQ(c.THREADS_USED, 6);  // never lowered
    // A negative request or an empty loop raises nothing and runs one thread.
    c.REQUESTED_THREADS = -3;
    // The rule itself returns negative and zero counts as they are; the floor of one thread is
    // applied by CHOOSE_THREAD_COUNT.
    EXPECT_EQ(CHOOSE_THREAD_COUNT(100, true), 1);
    c.REQUESTED_THREADS = 0;
    EXPECT_EQ(CHOOSE_THREAD_COUNT(0, true), 1);
    EXPECT_EQ(c.THREADS_USED_MAX, 6);
    // The count goes to each region; the threading runtime's setting is untouched.
    EXPECT_EQ(omp_get_max_threads(), runtime_before);
    // The control is global, so it goes back to its defaults for the tests that follow.
    c = CurrentLoadingControl();
}

TEST(UnitScaling, EnglishSiAndOtherSystems) {
    double x = 3.0;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    INPUT_CONTROL_RECORD.KIPS_FLAG = 1;
    EXPECT_EQ(CONV_DIV12(x), 0.25);
    EXPECT_EQ(CONV_MUL144(x), 432.0);
    EXPECT_EQ(CONV_MUL1728(x), 5184.0);
    EXPECT_EQ(CONV_MUL1E3(x), 3.0);
    EXPECT_EQ(CONV_MUL12(x), 36.0);
    // Written as repeated division because the comparison is exact, and a single division by 144
    // may round differently.
    EXPECT_EQ(CONV_DIV144(x), 3.0 / 12.0 / 12.0);
    EXPECT_EQ(CONV_DIV1728(x), 3.0 / 12.0 / 12.0 / 12.0);
    EXPECT_EQ(CONV_DIV1E12(x), 3.0);
    EXPECT_EQ(FORCE_TO_OUTPUT(x), 0.003);
    EXPECT_EQ(FORCE_FROM_OUTPUT(x), 3000.0);

    // KIPS_FLAG stays 1 from here on, so the unchanged forces below show that the unit system
    // alone switches kips off.
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 2;
    EXPECT_EQ(CONV_DIV12(x), 3.0);
    EXPECT_EQ(CONV_MUL1E6(x), 3.0e6);
    EXPECT_EQ(CONV_MUL1E12(x), 3.0e12);
    EXPECT_EQ(CONV_DIV1E3(x), 0.003);
    EXPECT_EQ(CONV_DIV1E6(x), 3.0 / 1000.0 / 1000.0);
    EXPECT_EQ(CONV_DIV1E12(x), 3.0 / 1000.0 / 1000.0 / 1000.0 / 1000.0);
    EXPECT_EQ(FORCE_TO_OUTPUT(x), 3.0);  // kips only in English units

    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 0;  // generic: English scaling, no kips
    EXPECT_EQ(CONV_MUL144(x), 432.0);
    EXPECT_EQ(CONV_MUL1E3(x), 3.0);
    EXPECT_EQ(FORCE_TO_OUTPUT(x), 3.0);
    INPUT_CONTROL_RECORD = InputControlRecord{};
}

TEST(NumericHelpers, HypotAndPureTorsion) {
    // A component as small as 1e-30 counts as zero; a plain hypotenuse would return 1e-30.
    double a = 1e-30, b = 0.0, c = 3.0, d = 4.0, e = -1e-25, f = 2.0;
    EXPECT_EQ(HYPOT_CLEAN(a, b), 0.0);
    EXPECT_EQ(HYPOT_CLEAN(c, d), 5.0);
    EXPECT_EQ(HYPOT_CLEAN(e, f), 2.0);

    // Only slot 3 may be loaded, with either sign. The tolerance for the other slots lies between
    // 1e-14, ignored, and 1e-13, which makes the load mixed.
    const double torsion[6] = {0, 0, 0, 5, 0, 0};
    const double zero[6] = {0, 0, 0, 0, 0, 0};
    const double mixed[6] = {1e-13, 0, 0, 5, 0, 0};
    const double tiny[6] = {1e-14, -1e-14, 0, -5, 1e-15, 0};
    EXPECT_EQ(IS_PURE_TORSION(torsion), 1);
    EXPECT_EQ(IS_PURE_TORSION(zero), 0);
    EXPECT_EQ(IS_PURE_TORSION(mixed), 0);
    EXPECT_EQ(IS_PURE_TORSION(tiny), 1);
}

TEST(NumericHelpers, Mat6TimesVectorsInPlace) {
    double m[36];
    // The matrix is stored by columns: element (r, c) sits at 6c + r.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 6; ++r) m[6 * c + r] = (r + 1) * 10 + (c + 1);  // M(r,c) = 10r + c
    double v[12];
    for (int k = 0; k < 12; ++k) v[k] = k + 1;
    double expected[12];
    // Computed before the call, which overwrites v. The first entry is 11x1 + 12x2 + 13x3 + 14x4 +
    // 15x5 + 16x6 = 301; whole numbers keep the comparison exact.
    for (int i = 0; i < 2; ++i)
        for (int r = 0; r < 6; ++r) {
            double s = 0;
            for (int c = 0; c < 6; ++c) s += ((r + 1) * 10 + (c + 1)) * (6 * i + c + 1);
            expected[6 * i + r] = s;
        }
    // Input and output are the same array, so each vector's six values must be read before its
    // results are stored.
    MAT6_TIMES_VECTORS(v, m, v, 2);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(v[k], expected[k]) << k;
}

TEST(NumericHelpers, KeepMinMaxIgnoreNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double lo = 1.0, hi = 1.0;
    KEEP_MIN(lo, -2.0);
    KEEP_MAX(hi, 5.0);
    KEEP_MIN(lo, 0.0);
    KEEP_MAX(hi, 4.0);
    KEEP_MIN(lo, nan);
    KEEP_MAX(hi, nan);
    EXPECT_EQ(lo, -2.0);
    EXPECT_EQ(hi, 5.0);
    // The protection is one-sided: a NaN already held is kept, so the running value must start
    // from a number.
    double n = nan;
    KEEP_MIN(n, 1.0);
    EXPECT_TRUE(std::isnan(n));
}

}  // namespace
