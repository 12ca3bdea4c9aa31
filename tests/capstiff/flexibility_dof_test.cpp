// The opening of the flexibility runs of a cap degree of freedom: the
// degree-of-freedom lines of both models, the force below which the degree
// of freedom is skipped, and everything a skipped one writes (its report
// lines, a pair of status lines per level before its unit-vector records and
// plot rows, the marks of its columns).
#include <gtest/gtest.h>

#include <string>

#include "capstiff/flex_fixture.h"
#include "capstiff/flexibility_dof.h"
#include "report/flex_record.h"

namespace {

class FlexibilityDof : public FlexFixture {
protected:
    FArray<double, 6> loads() {
        FArray<double, 6> l;
        for (int k = 1; k <= 6; ++k) l(k) = 0.0;
        return l;
    }
};

TEST_F(FlexibilityDof, SkippedDegreeOfFreedom3D) {
    OPEN_FLEX_SCRATCH_FILE();
    FArray<double, 6> l = loads();
    l(3) = -250000.0;  // only the vertical force
    int skip = 7;
    BEGIN_FLEXIBILITY_DOF(5, 3, 3, 6, l, skip);
    EXPECT_EQ(skip, 1);

    const std::string report =
        "\n     DOF   : 5 (MOMENT Y)\n"
        "\n             DOF NOT CONSIDERED SINCE APPLIED FORCE AT CAP IS ZERO\n";
    EXPECT_EQ(file(RESULTS_FILE), report);
    EXPECT_EQ(file(SUMMARY_FILE), report);
    std::string status;
    for (int k = 1; k <= 3; ++k) {
        status += "      DOF :     5 POINT :     " + std::to_string(k) + "\n";
        status += "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n";
    }
    EXPECT_EQ(file(LOADING_STATUS_FILE), status);
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "     CAP FLEX., 5, MOMENT Y\n"
              "        -1            0.00000000 \n"
              "        -2            0.00000000 \n"
              "        -3            0.00000000 \n");
    const std::string e5 =
        "       0.0000000            0.0000000            0.0000000            0.0000000            1.0000000  "
        "          0.0000000    \n";
    EXPECT_EQ(file(FLEX_SCRATCH_FILE), "         1" + e5 + "         2" + e5 + "         3" + e5);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(5, k), 1);
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(5, 4), 0);
}

TEST_F(FlexibilityDof, LinesOfEveryDegreeOfFreedom) {
    struct Case {
        int dim, dof;
        const char* label;
    };
    const Case cases[] = {
        {3, 1, "1 (FORCE X)"},  {3, 2, "2 (FORCE Y)"},  {3, 3, "3 (FORCE Z)"},  {3, 4, "4 (MOMENT X)"},
        {3, 5, "5 (MOMENT Y)"}, {3, 6, "6 (MOMENT Z)"}, {2, 1, "1 (FORCE X)"},  {2, 2, "2 (FORCE Y)"},
        {2, 3, "3 (MOMENT Z)"},
    };
    OPEN_FLEX_SCRATCH_FILE();
    FArray<double, 6> l = loads();
    for (int k = 1; k <= 6; ++k) l(k) = 1.0;
    std::string report, plot;
    for (const auto& c : cases) {
        int skip = 7;
        BEGIN_FLEXIBILITY_DOF(c.dof, c.dim, 4, c.dim == 2 ? 3 : 6, l, skip);
        EXPECT_EQ(skip, 0);
        const std::string label = c.label;
        report += "\n     DOF   : " + label + "\n";
        // "1 (FORCE X)" -> "1, FORCE X"
        plot += "     CAP FLEX., " + label.substr(0, 1) + ", " + label.substr(3, label.size() - 4) + "\n";
    }
    EXPECT_EQ(file(RESULTS_FILE), report);
    EXPECT_EQ(file(SUMMARY_FILE), report);
    EXPECT_EQ(file(PLOT_DATA_FILE), plot);
    // A degree of freedom that is run writes no status line and no record.
    EXPECT_EQ(file(LOADING_STATUS_FILE), "");
    EXPECT_EQ(file(FLEX_SCRATCH_FILE), "");
}

// The degree of freedom is skipped when its force is below 1e-12 as a
// single-precision value (9.999999960041972e-13).
TEST_F(FlexibilityDof, ForceThreshold) {
    struct Case {
        double force;
        int skip;
    };
    const Case cases[] = {
        {0.0, 1}, {5.0e-13, 1}, {-5.0e-13, 1}, {9.9999e-13, 1}, {1.0e-12, 0}, {-1.0e-12, 0}, {2.0e-12, 0},
    };
    OPEN_FLEX_SCRATCH_FILE();
    for (const auto& c : cases) {
        FArray<double, 6> l = loads();
        for (int k = 1; k <= 6; ++k) l(k) = 1.0e6;
        l(2) = c.force;
        int skip = -1;
        BEGIN_FLEXIBILITY_DOF(2, 2, 1, 3, l, skip);
        EXPECT_EQ(skip, c.skip) << "force " << c.force;
    }
}

}  // namespace
