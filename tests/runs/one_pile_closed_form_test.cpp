// One long elastic pile on a linear subgrade, end to end through a 2D run:
// the pile fixed into a cap that is free to rotate carries no head moment,
// so a horizontal load H at the origin gives the free-head closed form
// y = H / (2 EI lambda^3), lambda = (Es / 4 EI)^(1/4), and the finite
// differences converge to it at second order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// The cap's horizontal displacement of the run with n increments per pile,
// from TABLE L of the results file.
double cap_horizontal_displacement(int n) {
    RunFolder folder;
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/one_pile_2d.inp");
    const std::string increments = "\n100 60.0 1\n";
    const auto at = text.find(increments);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return 0.0;
    text.replace(at, increments.size(), "\n" + std::to_string(n) + " 60.0 1\n");
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    const std::string out = folder.read_file("run.out");
    const auto head = out.find("HORIZONTAL,IN");
    EXPECT_NE(head, std::string::npos);
    if (head == std::string::npos) return 0.0;
    std::istringstream values(out.substr(out.find('\n', head) + 1));
    double vertical = 0.0, horizontal = 0.0;
    values >> vertical >> horizontal;
    EXPECT_EQ(vertical, 0.0);
    return horizontal;
}

}  // namespace

TEST(OnePileClosedForm, FreeHeadDeflectionConvergesAtSecondOrder) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    // The pipe of the input: E 29e6 psi, I 562.08 in^4; subgrade k 100 pci on
    // a 16 in width; H 10 kips.
    const double EI = 29.0e6 * 562.08;
    const double Es = 16.0 * 100.0;
    const double H = 10000.0;
    const double lambda = std::pow(Es / (4.0 * EI), 0.25);
    const double closed = H / (2.0 * EI * lambda * lambda * lambda);  // 0.156450 in
    ASSERT_GT(lambda * 720.0, 8.0);  // a long pile: 60 ft is 9 / lambda

    const double y100 = cap_horizontal_displacement(100);
    const double y50 = cap_horizontal_displacement(50);
    const double e100 = std::fabs(y100 - closed) / closed;
    const double e50 = std::fabs(y50 - closed) / closed;
    EXPECT_LT(e100, 0.01) << y100 << " against " << closed;
    // Halving the increment quarters the error: 0.81 % and 0.20 %.
    EXPECT_GT(e50 / e100, 3.0) << e50 << " " << e100;
    EXPECT_LT(e50 / e100, 5.0) << e50 << " " << e100;
}
