// The foundation stiffness of a 2D group whose cap is embedded (the group of
// the results tests with the ground 3 ft above the pile heads), against the
// same group with the cap in the air. The equivalent stiffness matrix (load
// levels) sums the piles' own stiffnesses: the soil in front of the cap is
// not in it, and its tables say so in one line. The cap flexibility comes
// from whole group solutions, which count that soil: the embedded cap is
// stiffer there, and its tables carry no such line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runs/stiffness_estimation_fixture.h"
#include "runs/embedded_cap_group.h"
#include "support/run_file_values.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

const char* const kPilesOnly = "     - PILES ONLY: THE SOIL IN FRONT OF THE EMBEDDED CAP IS NOT INCLUDED\n";

struct StiffnessRun {
    std::string sum, out;
};

// Load case 2 of the group (8 kips sideways, 5 ft above the cap) with the
// stiffness OPTIONS record and the levels 0.5 and 1.0; EMBED is control
// item 3.
StiffnessRun run_case(int embed, const std::string& options) {
    std::string text = EMBEDDED_CAP_GROUP_2D(embed);
    text = REPLACED_ONCE(text, "\n5 0 0 0 0 0 0 0\n", "\n" + options + "\n");
    text = REPLACED_ONCE(text, "-5.0 0.0 0.0\n0\n0\n", "-5.0 0.0 0.0\n0\n2\n0.5\n1.0\n");
    const EstimationRun r = RUN_ESTIMATION(text);
    EXPECT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    return {r.sum, r.out};
}

// K22 of the first stiffness table after MARKER: the row "2  K21 K22 K23".
double k22_after(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    if (at == std::string::npos) return std::nan("");
    for (const std::string& line : TEXT_LINES(text.substr(at))) {
        const std::vector<double> v = LINE_NUMBERS(line);
        if (v.size() == 4 && v[0] == 2.0) return v[2];
    }
    return std::nan("");
}

}  // namespace

TEST(EmbeddedCapStiffnessRun, EquivalentStiffnessIsThatOfThePilesAlone) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "4");
    const std::string levels = "5 11 0 0 0 0 0 0";
    const std::string flexibility = "5 1 1 0 0 0 0 0";
    const StiffnessRun levels_free = run_case(0, levels);
    const StiffnessRun levels_embedded = run_case(1, levels);
    const StiffnessRun flex_free = run_case(0, flexibility);
    const StiffnessRun flex_embedded = run_case(1, flexibility);
    // In two dimensions item 3 above 1 counts no soil in front of the cap.
    const StiffnessRun levels_uncounted = run_case(2, levels);

    // The line under the heading of the equivalent stiffness, on both
    // reports, only when the runs count the soil in front of the cap.
    for (const std::string* report : {&levels_embedded.sum, &levels_embedded.out}) {
        EXPECT_EQ(COUNT_OF(*report, kPilesOnly), 1) << *report;
        EXPECT_NE(report->find("     - BASED ON TOTAL APPLIED LOAD  \n" + std::string(kPilesOnly)),
                  std::string::npos);
    }
    for (const StiffnessRun* r : {&levels_free, &flex_free, &flex_embedded, &levels_uncounted}) {
        EXPECT_EQ(r->sum.find("PILES ONLY"), std::string::npos) << r->sum;
        EXPECT_EQ(r->out.find("PILES ONLY"), std::string::npos);
    }

    // The equivalent K22 of point 1 is the same with and without the cap's
    // soil (the piles' states differ a little: the embedded cap moves less);
    // the K22 inverted from the flexibility is larger when the cap's soil
    // takes its share.
    const std::string matrix = "* EQV. STIFFNESS MATRIX AT ORIGIN *";
    const double eq_free = k22_after(levels_free.sum, matrix);
    const double eq_embedded = k22_after(levels_embedded.sum, matrix);
    ASSERT_GT(eq_free, 0.0) << levels_free.sum;
    EXPECT_NEAR(eq_embedded / eq_free, 1.0, 1e-3);
    const std::string inverted = "* PILE CAP STIFFNESS ESTIMATION *";
    const double flex_k_free = k22_after(flex_free.sum, inverted);
    const double flex_k_embedded = k22_after(flex_embedded.sum, inverted);
    ASSERT_GT(flex_k_free, 0.0) << flex_free.sum;
    EXPECT_GT(flex_k_embedded / flex_k_free, 1.02);
}
