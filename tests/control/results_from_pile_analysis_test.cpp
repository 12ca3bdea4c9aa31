// The results writer after the output pass of a real lateral pile analysis:
// an elastic pile (EI 1e10) on a straight p-y curve (1000 per unit
// deflection), 800 long in 100 increments, a pinned head moved 0.5 laterally
// under an axial load of 1e4. The plot-data rows, which carry nine digits,
// must balance: the soil reactions along the pile add up to the head shear,
// and their moment about the pinned head is zero. The minima and maxima of
// the scratch records are those of the plot rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../pile/pile_test_model.h"
#include "control/result_tables.h"
#include "model/case_count_done.h"
#include "model/current_loading_indexes.h"
#include "model/load_case_table.h"
#include "model/pile_results.h"
#include "model/print_every_copy.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "pile/analyze_pile_lateral_2d.h"
#include "pile/setup_pile_stations.h"
#include "report/unit_labels.h"
#include "results_test_support.h"

namespace {

using namespace pile_test;

double field(const std::string& line, std::size_t from, std::size_t width) {
    return std::strtod(line.substr(from, width).c_str(), nullptr);
}

TEST(ResultsFromPileAnalysis, PlotRowsBalanceTheHeadShear) {
    const int n = 100;
    const double h = 8.0;
    RESET_RUN();
    ONE_PILE({.head = 0.0, .length = 800.0, .n = n, .EI = 1.0e10});
    ELASTIC_USER_PY(1000.0);
    SET_RESULT_LABELS(2);
    int status = 0;
    SETUP_PILE_STATIONS(1, status);
    ASSERT_EQ(status, 0);
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_MODE_OUTPUT;
    CASE_COUNT_DONE = 1;
    CURRENT_LOADING_INDEXES.BENDING_RF = 1.0;
    CURRENT_LOADING_INDEXES.SHEAR_RF = 1.0;
    HeadDisp2D ul;
    HeadTransform2D T;
    AXIAL_PROFILE_ARRAY move, load;
    ul(1) = 0.01;
    ul(2) = 0.5;
    ul(3) = 0.0;
    T(1, 1) = T(2, 2) = T(3, 3) = 1.0;
    double V = 0.0, M = 0.0;
    const double Q = 1.0e4;
    RunFolder folder;
    CAPTURE(folder, [&] { ANALYZE_PILE_LATERAL_2D(1, 0.5, 0.0, Q, V, M, status, ul, T, move, load); });
    ASSERT_EQ(status, 0);
    ASSERT_GT(V, 0.0);

    // The loading's output: a load case printing every station.
    CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX = 1;
    CURRENT_LOADING_CONTROL.REQUESTED_THREADS = 1;
    for (int q = 1; q <= 25; ++q) LOAD_CASE_TABLE.CASE_COLUMNS(1, q) = 1;
    PRINT_EVERY_COPY.PRINT_OPTION = 2;
    PRINT_EVERY_COPY.PRINT_EVERY = 1;
    RUN_FILE_NAMES.PATH(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)) = folder.path("scratch");
    for (int unit : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, LOADING_STATUS_FILE, SUMMARY_TABLES_FILE}) {
        ASSERT_EQ(UNIT_OPEN(unit, folder.path("u" + std::to_string(unit)), UnitMode::WRITE_NEW), 0);
    }
    ENVEWR2D(0, 0);
    UNIT_CLOSE_ALL();
    const Lines plot = lines_of(folder.read_file("u14"));
    const Lines scratch = lines_of(folder.read_file("scratch"));

    // Without the axial variation a load case plots quantities 2, 9, 12, 15,
    // 19, 20 and 22 after the depth.
    std::size_t at = 0;
    while (at < plot.size() && plot[at].find("EFFECTS FOR LATERALLY") == std::string::npos) ++at;
    ASSERT_LT(at + 2 + n, plot.size());
    std::string flags = iw(10, 25);
    for (int q = 1; q <= 25; ++q) {
        const bool on = q == 2 || q == 9 || q == 12 || q == 15 || q == 19 || q == 20 || q == 22;
        flags += iw(5, on ? 1 : 0);
    }
    EXPECT_EQ(plot[at + 1], flags);
    std::vector<double> depth, y, moment, p;
    for (int s = 1; s <= n + 1; ++s) {
        const std::string& row = plot[at + 1 + s];
        depth.push_back(field(row, 6, 16));
        y.push_back(field(row, 22, 16));
        moment.push_back(field(row, 38, 16));
        p.push_back(field(row, 70, 16));
    }
    EXPECT_EQ(plot.size(), at + 2 + n + 1);
    EXPECT_NEAR(depth[n], 800.0, 1e-6);
    EXPECT_NEAR(y[0], 0.5, 1e-8);
    EXPECT_NEAR(moment[0], 0.0, 1e-6 * V * 80.0);  // pinned head

    // Equilibrium of the pile under its head shear and the soil reactions.
    double force = 0.0, moment_about_head = 0.0;
    for (int s = 0; s < n; ++s) {
        force += 0.5 * (p[s] + p[s + 1]) * h;
        moment_about_head += 0.5 * (p[s] * depth[s] + p[s + 1] * depth[s + 1]) * h;
    }
    EXPECT_NEAR(force / V, 1.0, 5e-3);
    EXPECT_NEAR(moment_about_head / (V * 80.0), 0.0, 5e-3);

    // Records 5 to 8: the minimum and maximum of the deflection and of the
    // moment and the depths (in feet) where they occur, against the plot rows.
    ASSERT_EQ(scratch.size(), 8u);
    auto extreme = [&](const std::vector<double>& v, bool max, double& where) {
        std::size_t k = 0;
        for (std::size_t j = 1; j < v.size(); ++j) {
            if (max ? v[j] > v[k] : v[j] < v[k]) k = j;
        }
        where = depth[k] / 12.0;
        return v[k];
    };
    for (int which = 0; which <= 1; ++which) {
        const std::string& values = scratch[4 + 2 * which];
        const std::string& depths = scratch[5 + 2 * which];
        for (const auto& [q, v] : {std::pair<int, const std::vector<double>*>{2, &y}, {9, &moment}, {15, &p}}) {
            double where = 0.0;
            const double e = extreme(*v, which == 1, where);
            const double got = field(values, 13 + 14 * (q - 1), 12);
            // The record carries five significant digits.
            EXPECT_EQ(got, std::strtod(ew(12, 5, e).c_str(), nullptr)) << q << " " << which;
            EXPECT_NEAR(field(depths, 14 + 14 * (q - 1), 11), where, 1e-4) << q << " " << which;
        }
    }
}

}  // namespace
