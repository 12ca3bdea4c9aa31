// Equivalent concentrated load of a load case at the cap origin, in two and
// three dimensions, with values worked out by hand.
#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "model/case_load_resultant.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"

namespace {

// Stores one concentrated load: V, H-Y, M-Z, H-Z, M-Y, M-X, X, Y, Z.
void set_load(int q, int l, const double (&v)[9]) {
    for (int k = 1; k <= 9; ++k) LOAD_CASE_TABLE.CASE_CONC_LOAD(q, l, k) = v[k - 1];
}

void expect_loads(const FArray<double, 6>& got, const double (&want)[6]) {
    for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(got(k), want[k - 1]) << "component " << k;
}

class CaseLoadResultant : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
    LoadCaseTable& T = LOAD_CASE_TABLE;
};

TEST_F(CaseLoadResultant, TwoDimensionsSumsMomentsAboutTheOriginAndScales) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    T.NUM_LOAD_CASES = 2;
    T.CASE_SCALE(2) = 1.5;
    T.CASE_NCONC(2) = 2;
    // The out-of-plane items (H-Z, M-Y, M-X, Z) are set on purpose: a 2D
    // resultant must not read them.
    set_load(2, 1, {100000.0, 5000.0, -20000.0, 777.0, 888.0, 999.0, 12.0, 24.0, 36.0});
    set_load(2, 2, {50000.0, 0.0, 0.0, 1.0, 2.0, 3.0, 0.0, -36.0, 48.0});
    FArray<double, 6> loads;
    loads.fill(123.0);
    CASE_LOAD_RESULTANT(2, loads);
    // M: (-20000 + 12*5000 - 24*100000) + (0 + 0*0 - (-36)*50000) = -560000.
    expect_loads(loads, {1.5 * 150000.0, 1.5 * 5000.0, 0.0, 0.0, 0.0, 1.5 * -560000.0});
}

TEST_F(CaseLoadResultant, ThreeDimensionsCarriesEveryComponentToTheOrigin) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    T.NUM_LOAD_CASES = 1;
    T.CASE_SCALE(1) = 2.0;
    T.CASE_NCONC(1) = 2;
    //        V     H-Y  M-Z  H-Z   M-Y  M-X   X    Y     Z
    set_load(1, 1, {10.0, 2.0, 4.0, -4.0, 5.0, 6.0, 1.0, 0.5, -2.0});
    set_load(1, 2, {0.0, 0.0, 0.0, 3.0, 0.0, 0.0, 2.0, 1.0, 0.0});
    FArray<double, 6> loads;
    CASE_LOAD_RESULTANT(1, loads);
    // Load 1: Mx + y Fz - z Fy = 6 - 2 + 4 = 8; My + z Fx - x Fz = 5 - 20 + 4 = -11;
    //         Mz + x Fy - y Fx = 4 + 2 - 5 = 1.
    // Load 2 (Fz = 3 at x = 2, y = 1): Mx += 1*3 = 3; My += -2*3 = -6; Mz += 0.
    expect_loads(loads, {2.0 * 10.0, 2.0 * 2.0, 2.0 * (-4.0 + 3.0), 2.0 * (8.0 + 3.0), 2.0 * (-11.0 - 6.0),
                         2.0 * 1.0});
}

TEST_F(CaseLoadResultant, ThreeDimensionalMomentsBalanceTheForcesAboutTheirPoint) {
    // One force at a point and the couple that brings it back to the origin:
    // the resultant has the force and no moment.
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    T.CASE_SCALE(1) = 1.0;
    T.CASE_NCONC(1) = 1;
    const double x = 3.0, y = -2.0, z = 5.0, Fx = 7.0, Fy = -11.0, Fz = 13.0;
    const double Mx = -(y * Fz - z * Fy), My = -(z * Fx - x * Fz), Mz = -(x * Fy - y * Fx);
    set_load(1, 1, {Fx, Fy, Mz, Fz, My, Mx, x, y, z});
    FArray<double, 6> loads;
    CASE_LOAD_RESULTANT(1, loads);
    expect_loads(loads, {Fx, Fy, Fz, 0.0, 0.0, 0.0});
}

TEST_F(CaseLoadResultant, PrescribedCaseAndCaseWithoutLoadsGiveZero) {
    for (int dim : {2, 3}) {
        SCOPED_TRACE(dim);
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
        // Case 1 is given as prescribed displacements: its concentrated loads
        // do not count, nor does its scale factor.
        T.CASE_SPEC_FLAG(1) = 1;
        T.CASE_SCALE(1) = 3.0;
        T.CASE_NCONC(1) = 1;
        set_load(1, 1, {10.0, 2.0, 4.0, -4.0, 5.0, 6.0, 1.0, 0.5, -2.0});
        // Case 2 has no concentrated loads.
        T.CASE_SCALE(2) = 3.0;
        T.CASE_NCONC(2) = 0;
        for (int q : {1, 2}) {
            FArray<double, 6> loads;
            loads.fill(-5.0);
            CASE_LOAD_RESULTANT(q, loads);
            expect_loads(loads, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        }
        // A prescribed flag other than 1 is an ordinary case.
        T.CASE_SPEC_FLAG(1) = 2;
        FArray<double, 6> loads;
        CASE_LOAD_RESULTANT(1, loads);
        EXPECT_DOUBLE_EQ(loads(1), 30.0);
        T.CASE_SPEC_FLAG(1) = 0;
    }
}

}  // namespace
