// The foundation stiffness block of a load case in Table C, for every kind of
// level count, and the default levels stored into a case that asks for
// stiffness without giving levels.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "echo/echo_loadings.h"
#include "echo/echo_loadings_fixture.h"
#include "echo/echo_steps.h"
#include "model/current_loading_control.h"
#include "model/load_case_table.h"

namespace {

using namespace echo_loadings_test;

// ---------------------------------------------------------------------------
// The foundation stiffness block of one case, for the level counts a case can
// hold (and some that only storage filled by hand can hold).

struct StiffnessCase {
    const char* name;
    int dim;
    int option;
    int nlevel;
    std::vector<double> levels;  // CASE_LEVEL(1, 1..)
    Lines want;                  // the block printed
    int level_count;             // LEVEL_COUNT afterwards
    int stored_nlevel;           // CASE_NLEVEL afterwards
};

Lines load_levels_block(const Lines& rows) {
    Lines l = {"",
               "     * DATA FOR FOUNDATION STIFFNESS *",
               "     COMPUTED FOR EQUIVALENT      CONCENTRATED LOAD AT ORIGIN",
               "",
               "",
               "     * FOUNDATION STIFFNESS LOAD LEVELS *",
               "",
               "       NL       LOAD LEVEL"};
    l.insert(l.end(), rows.begin(), rows.end());
    return l;
}

const Lines DEFAULT_LEVEL_ROWS = {
    "        1          0.10000 ", "        2          0.30103 ", "        3          0.47712 ",
    "        4          0.60206 ", "        5          0.69897 ", "        6          0.77815 ",
    "        7          0.84510 ", "        8          0.90309 ", "        9          0.95424 ",
    "       10          1.00000 ",
};

// n levels, then the 12 control values.
std::vector<double> with_control(std::vector<double> levels, const std::vector<double>& control) {
    levels.insert(levels.end(), control.begin(), control.end());
    return levels;
}

std::vector<StiffnessCase> stiffness_cases() {
    const std::string tol = "       TOLERANCE (%)  = ";
    const std::string its = "       ITERATIONS     = ";
    const Lines disp_head = {"", "     * FOUNDATION STIFFNESS DISPLACEMENT LEVELS *", "",
                             "       NL       DISP. LEVEL"};
    const Lines load_head = {"", "     * FOUNDATION STIFFNESS LOAD LEVELS *", "", "       NL       LOAD LEVEL"};
    auto cat = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Basis, target DOF, targets X, Y, Z, RX, RY, RZ, tolerance, iterations,
    // consider-axial flag, last value.
    const std::vector<double> ctl_x = {1.0, 1.0, 0.25, 0.5, 0.75, 0.01, 0.02, 0.03, 2.5, 8.0, 0.0, 0.0};
    std::vector<StiffnessCase> cases = {
        {"no option, any count", 2, 0, 15, {1.0}, {}, 15, 15},
        {"negative option", 3, -1, 0, {}, {}, 0, 0},
        {"defaults for no levels", 2, 3, 0, {}, load_levels_block(DEFAULT_LEVEL_ROWS), 10, 10},
        {"two plain levels", 3, 1, 2, {0.5, 1.0},
         load_levels_block({"        1          0.50000 ", "        2          1.00000 "}), 2, 2},
        {"ten plain levels", 2, 2, 10, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.25},
         // 0.1 in double has log10 exactly -1: seven decimals, unlike the
         // single-precision default level.
         load_levels_block({"        1        0.1000000 ", "        2          0.20000 ", "        3          0.30000 ",
                            "        4          0.40000 ", "        5          0.50000 ", "        6          0.60000 ",
                            "        7          0.70000 ", "        8          0.80000 ", "        9          0.90000 ",
                            "       10          1.25000 "}),
         10, 10},
        // 15 values: 3 levels and a target displacement along X.
        {"target X, 15 values", 3, 11, 15, with_control({0.2, 0.4, 0.6}, ctl_x),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TARGET DEFLECTION   ", "",
               "       DISPLACEMENT X = " + rj(13, "0.25000") + "  M" + " ", tol + rj(12, "2.5000") + " ",
               its + rj(5, "8") + " "},
              disp_head,
              {"        1          0.20000 ", "        2          0.40000 ", "        3          0.60000 "}}),
         15, 15},
        // Total load basis: no target line, the tolerance line follows an
        // ended empty line; consider-axial only for exactly 1.0.
        {"total load, 13 values", 2, 1, 13,
         with_control({0.7}, {0.0, 2.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 1.0, 3.9, 1.0, 7.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - CONSIDER AXIAL LOADS IN PILES", "",
               "     - BASED ON TOTAL APPLIED LOAD  ", " ", tol + rj(12, "1.0000") + " ", its + rj(5, "3") + " "},
              load_head,
              {"        1          0.70000 "}}),
         13, 13},
        {"axial flag not exactly 1", 2, 1, 12,
         with_control({}, {0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 3.0, 1.0000001, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TOTAL APPLIED LOAD  ", " ",
               tol + rj(12, "1.0000") + " ", its + rj(5, "3") + " "},
              load_head}),
         12, 12},
        // Target DOF 3 is the rotation about Z in 2D (position n+8, no label),
        // the displacement along Z in 3D (position n+5).
        {"2D target DOF 3", 2, 1, 13,
         with_control({0.5}, {1.0, 3.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.006, 1.0, 3.0, 0.0, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TARGET DEFLECTION   ", "",
               "       ROTATION Z     = " + rj(13, "6.00000E-03") + " ", tol + rj(12, "1.0000") + " ",
               its + rj(5, "3") + " "},
              disp_head,
              {"        1          0.50000 "}}),
         13, 13},
        {"3D target DOF 5", 3, 1, 12, with_control({}, {1.0, 5.9, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1.0, 3.0, 0.0, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TARGET DEFLECTION   ", "",
               "       ROTATION Y     = " + rj(13, "0.50000") + " ", tol + rj(12, "1.0000") + " ",
               its + rj(5, "3") + " "},
              disp_head}),
         12, 12},
        {"target DOF out of range", 3, 1, 12,
         with_control({}, {-1.0, 7.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1.0, 3.0, 0.0, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TARGET DEFLECTION   ", " ",
               tol + rj(12, "1.0000") + " ", its + rj(5, "3") + " "},
              disp_head}),
         12, 12},
        // 25 values: 13 levels and the control values in positions 14 to 25.
        {"full 25 values", 3, 1, 25,
         with_control({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                      {0.0, 1.0, 0, 0, 0, 0, 0, 0, 4.0, 6.0, 1.0, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - CONSIDER AXIAL LOADS IN PILES", "",
               "     - BASED ON TOTAL APPLIED LOAD  ", " ", tol + rj(12, "4.0000") + " ", its + rj(5, "6") + " "},
              load_head,
              {"        1          1.00000 ", "        2          2.00000 ", "        3          3.00000 ",
               "        4          4.00000 ", "        5          5.00000 ", "        6          6.00000 ",
               "        7          7.00000 ", "        8          8.00000 ", "        9          9.00000 ",
               "       10          10.0000 ", "       11          11.0000 ", "       12          12.0000 ",
               "       13          13.0000 "}}),
         25, 25},
        // Counts that the input reader refuses; the echo still reads only
        // positions 1 to 25. A count of 11 or a negative count is taken as no
        // levels (the default levels are stored), a count above 25 as 25.
        {"count 11 taken as no levels", 2, 1, 11, {5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0},
         load_levels_block(DEFAULT_LEVEL_ROWS), 10, 10},
        {"negative count taken as no levels", 3, 2, -4, {}, load_levels_block(DEFAULT_LEVEL_ROWS), 10, 10},
        {"count 40 read as 25", 2, 1, 40,
         with_control({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                      {0.0, 1.0, 0, 0, 0, 0, 0, 0, 4.0, 6.0, 0.0, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TOTAL APPLIED LOAD  ", " ",
               tol + rj(12, "4.0000") + " ", its + rj(5, "6") + " "},
              load_head,
              {"        1          1.00000 ", "        2          2.00000 ", "        3          3.00000 ",
               "        4          4.00000 ", "        5          5.00000 ", "        6          6.00000 ",
               "        7          7.00000 ", "        8          8.00000 ", "        9          9.00000 ",
               "       10          10.0000 ", "       11          11.0000 ", "       12          12.0000 ",
               "       13          13.0000 "}}),
         25, 40},
        // Control values that do not fit an integer: iterations printed in
        // full width asterisks, the target DOF taken as none.
        {"huge control values", 3, 1, 12,
         with_control({}, {1.0, 1e30, 0, 0, 0, 0, 0, 0, 1.0, 1e30, 0.0, 0.0}),
         cat({{"", "     * DATA FOR FOUNDATION STIFFNESS *", "", "     - BASED ON TARGET DEFLECTION   ", " ",
               tol + rj(12, "1.0000") + " ", its + "*****" + " "},
              disp_head}),
         12, 12},
    };
    return cases;
}

TEST(EchoCaseStiffness, EveryKindOfLevelCount) {
    for (const StiffnessCase& c : stiffness_cases()) {
        SCOPED_TRACE(c.name);
        set_units(2, 0, c.dim);
        LoadCaseTable& T = LOAD_CASE_TABLE;
        T.NUM_LOAD_CASES = 1;
        T.CASE_OPTION_INT(1, 2) = c.option;
        T.CASE_NLEVEL(1) = c.nlevel;
        for (std::size_t l = 0; l < c.levels.size(); ++l) T.CASE_LEVEL(1, int(l) + 1) = c.levels[l];
        const Lines got = echo_lines([] { ECHO_CASE_STIFFNESS(1); });
        expect_lines(got, c.want);
        EXPECT_EQ(CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION, c.option);
        EXPECT_EQ(CURRENT_LOADING_CONTROL.LEVEL_COUNT, c.level_count);
        EXPECT_EQ(T.CASE_NLEVEL(1), c.stored_nlevel);
    }
}

TEST(EchoCaseStiffness, DefaultLevelsAreStoredInTheCase) {
    set_units(1, 0, 2);
    LoadCaseTable& T = LOAD_CASE_TABLE;
    T.NUM_LOAD_CASES = 2;
    T.CASE_OPTION_INT(1, 2) = 3;
    T.CASE_NLEVEL(1) = 0;
    T.CASE_OPTION_INT(2, 2) = 0;  // no stiffness: no defaults
    T.CASE_NLEVEL(2) = 0;
    echo_lines([] { ECHO_LOADINGS(); });
    EXPECT_EQ(T.CASE_NLEVEL(1), 10);
    EXPECT_EQ(T.CASE_LEVEL(1, 1), double(0.1f));  // single precision 0.1, not 0.1
    EXPECT_EQ(T.CASE_LEVEL(1, 1), 0.10000000149011612);
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(T.CASE_LEVEL(1, k), std::log10(double(k))) << k;
    EXPECT_EQ(T.CASE_LEVEL(1, 10), 1.0);
    EXPECT_EQ(T.CASE_NLEVEL(2), 0);
    EXPECT_EQ(T.CASE_LEVEL(2, 1), 0.0);
}

}  // namespace
