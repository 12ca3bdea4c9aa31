// Results do not depend on the number of threads: a three-dimensional group
// with battered piles in several directions and reduction factors estimated
// from the cap's movement, and the analysed models of the fuzz corpus that
// drive the piles' warnings (bearing failure, pull-out, torsion failure), run
// with 1, 2, 4 and 8 threads, write the same bytes into every file of the
// run folder (the lines of times and of the thread count aside). So does a
// model of liquefied sand, stiff clay and weak rock under cyclic loadings
// that give no number of cycles, which count one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/pipe_pile_input.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "support/whole_run.h"
#include "zorva.h"

namespace {

// Twelve piles on a 3 x 4 grid at 1.8 m, 0.61 m pipes; the corner piles
// battered outward by 8 to 14 degrees in four directions, the others
// vertical; sand over sand over clay. One load case in two steps and one
// combination of it.
std::string group_input(int threads) {
    std::ostringstream s;
    s << "THREAD COUNT AND RESULTS\nSI UNITS\n* CONTROL PARAMETERS\n"
         "2 3 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 0 0\n* PILE CAP\n8.0 6.0 1.2 0.0 0.0 0\n";
    s << "* LOAD CASES\n1 0 0 0 0\n0 0 " << threads
      << " 1 0 100 100\n1.0E-6 1.0E-7 0.5 0.1\nLOAD CASE\n0 0 0 0 0 0 0 0\n1 1 1.0 0 0.0 0.0 0 0 0\n0\n"
         "1 1 1 1 0 0 0 0 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 0 0\n1\n"
         "9000.0 900.0 -400.0 500.0 250.0 300.0 -1.0 0.3 -0.2\n0\n0\n";
    s << "* LOAD COMBINATIONS\n1 0 0 0 0\n0 0 " << threads
      << " 1 0 100 100\n1.0E-6 1.0E-7 1.0 0.1\nCOMBINATION\n1.0 1.0 1\n1 1 0 0.0 0.0 0 0 0\n0\n"
         "1 1 1 1 0 0 0 0 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 0 0\n1\n1 1.3\n";
    s << "* DISTRIBUTED LOAD SETS\n0\n* PILE GROUPS\n12\n";
    const double batter[4] = {8.0, 10.0, 12.0, 14.0};
    const double alpha[4] = {225.0, 135.0, 315.0, 45.0};
    int corner = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double y = -2.7 + 1.8 * j, z = -1.8 + 1.8 * i;
            const bool is_corner = (i == 0 || i == 2) && (j == 0 || j == 3);
            const double b = is_corner ? batter[corner] : 0.0;
            const double a = is_corner ? alpha[corner] : 0.0;
            if (is_corner) ++corner;
            s << "2 2 1 0 0 0 0 0 1 1\n0.0 0.0 1.0 1.0 1.0 1.0 1.0\n0.0 " << y << " " << z << " " << a << " "
              << 90.0 - b << " 0.0 0.0\n";
        }
    }
    s << PIPE_610_PILE(40) << SAND_OVER_CLAY_LAYERS(4) << CURVES_OF_PILE_ROW_1_3D();
    return s.str();
}

struct Files {
    int status = -1;
    std::vector<std::string> names, texts;
};

// The progress file names the threads of the loading in its lines.
std::string without_thread_lines(const std::string& text) {
    std::istringstream in(WITHOUT_TIME_LINES(text));
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("proc.)") == std::string::npos) out += line + "\n";
    return out;
}

Files run_input(const std::string& input) {
    const WholeRun r = RUN_WHOLE_INPUT(input);
    Files f{r.status, r.names, {}};
    for (const std::string& text : r.texts) f.texts.push_back(without_thread_lines(text));
    return f;
}

Files run(int threads) { return run_input(group_input(threads)); }

// Every file of a run on more threads is the file of the run on one.
void expect_same_files(const Files& one, const Files& many) {
    ASSERT_EQ(many.names, one.names);
    for (size_t k = 0; k < one.names.size(); ++k) {
        if (one.names[k] == "run.inp") continue;
        EXPECT_TRUE(many.texts[k] == one.texts[k]) << one.names[k] << " differs";
    }
}

TEST(ThreadInvariance, EveryFileIsTheSameForOneTwoFourAndEightThreads) {
    // Eight processors as far as the thread-count rule knows, whatever the
    // machine: the loadings ask for 1, 2, 4 and 8.
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    const Files one = run(1);
    ASSERT_EQ(one.status, ZORVA_STATUS_COMPLETED) << one.texts.size();
    // The reduction factors were estimated and the piles analysed in both
    // loadings.
    const std::string* out = nullptr;
    for (size_t k = 0; k < one.names.size(); ++k)
        if (one.names[k] == "run.out") out = &one.texts[k];
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out->find("REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS"), std::string::npos);
    EXPECT_GE(one.names.size(), 20u);
    for (int threads : {2, 4, 8}) {
        SCOPED_TRACE(threads);
        const Files many = run(threads);
        ASSERT_EQ(many.status, ZORVA_STATUS_COMPLETED);
        // The input differs in the thread count it asks for; every file the
        // run writes is the same.
        expect_same_files(one, many);
    }
}

// The warning seeds: the piles write their warnings to the results report,
// the runtime log and the warnings scratch file while the others run. The
// seeds ask for one thread in their loading control; here the loading asks
// for none (0), so that the count follows the processors, which the
// thread-count rule takes as 1, 3, 6 and 10: 1, 2, 4 and 8 threads (at most
// one per pile).
struct WarningSeed {
    const char* name;
    const char* warning;  // a line the run must write
};

TEST(ThreadInvariance, PileWarningsAreTheSameForOneTwoFourAndEightThreads) {
    const WarningSeed seeds[] = {
        {"analysis_2d_bearing_failure", "APPARENT FAILURE IN BEARING"},
        {"analysis_3d_bearing_failure", "APPARENT FAILURE IN BEARING"},
        {"analysis_3d_pullout", "APPARENT FAILURE IN PULL OUT"},
        {"analysis_3d_torsion_failure", "APPARENT FAILURE IN TORSION"},
    };
    const std::string one_thread = "\n0 0 1 1 0 10 20\n";
    for (const WarningSeed& seed : seeds) {
        SCOPED_TRACE(seed.name);
        std::string input = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/fuzz/seeds/") + seed.name + ".inp");
        const std::size_t at = input.find(one_thread);
        ASSERT_NE(at, std::string::npos);
        input.replace(at, one_thread.size(), "\n0 0 0 1 0 10 20\n");

        const Files one = [&] {
            const ScopedEnv machine("ZORVA_NUM_PROCS", "1");
            return run_input(input);
        }();
        bool warned = false;
        for (const std::string& text : one.texts) warned = warned || text.find(seed.warning) != std::string::npos;
        EXPECT_TRUE(warned) << seed.warning;
        for (const char* procs : {"3", "6", "10"}) {
            SCOPED_TRACE(procs);
            const ScopedEnv machine("ZORVA_NUM_PROCS", procs);
            const Files many = run_input(input);
            EXPECT_EQ(many.status, one.status);
            expect_same_files(one, many);
        }
    }
}

// Liquefied sand over stiff clay without free water over weak rock, cyclic
// loadings without a number of cycles (0), the p-y curves of all three
// printed after the loadings; the loadings ask for 8 threads and the given
// number of cycles.
std::string no_cycles_input(int threads, int cycles) {
    std::string input = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/cycles_rock_liquefied_sand.inp");
    const std::string given = "\n0 0 8 0 0 100 100\n";
    const std::string asked = "\n0 0 " + std::to_string(threads) + " 0 " + std::to_string(cycles) + " 100 100\n";
    for (std::size_t at = input.find(given); at != std::string::npos; at = input.find(given, at + asked.size()))
        input.replace(at, given.size(), asked);
    return input;
}

// The echo prints the number of cycles as the input gives it.
std::string without_cycles_line(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("NO. OF CYCLES =") == std::string::npos) out += line + "\n";
    return out;
}

// The loading's control counts one cycle for a loading that gives none, and
// the generators only read it: the run writes the same files on 1 and on 8
// threads, and the files of a run given one cycle (the echo's line of the
// number aside).
TEST(ThreadInvariance, CyclicLoadingWithoutCyclesOnRockAndLiquefiedSand) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    const Files one = run_input(no_cycles_input(1, 0));
    ASSERT_EQ(one.status, ZORVA_STATUS_COMPLETED);
    const std::string* out = nullptr;
    const std::string* echo = nullptr;
    for (size_t k = 0; k < one.names.size(); ++k) {
        if (one.names[k] == "run.out") out = &one.texts[k];
        if (one.names[k] == "run.echo") echo = &one.texts[k];
    }
    ASSERT_NE(out, nullptr);
    ASSERT_NE(echo, nullptr);
    for (const char* criteria :
         {"LIQUIFIED SAND CRITERIA", "STIFF CLAY WITHOUT FREE WATER CRITERIA", "WEAK ROCK CRITERIA"})
        EXPECT_NE(echo->find(criteria), std::string::npos) << criteria;
    EXPECT_NE(echo->find("NO. OF CYCLES =        0."), std::string::npos);

    expect_same_files(one, run_input(no_cycles_input(8, 0)));

    const Files once = run_input(no_cycles_input(1, 1));
    ASSERT_EQ(once.status, ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(once.names, one.names);
    for (size_t k = 0; k < one.names.size(); ++k) {
        if (one.names[k] == "run.inp") continue;
        EXPECT_TRUE(without_cycles_line(once.texts[k]) == without_cycles_line(one.texts[k]))
            << one.names[k] << " differs";
    }
}

}  // namespace
