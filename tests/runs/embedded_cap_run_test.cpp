// An embedded cap through a whole 2D run: the group of the results tests with
// the ground 3 ft above the pile heads, with and without the passive
// resistance of the soil in front of the cap. The embedded cap moves less
// sideways in every loading, and its passive table is written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "runs/embedded_cap_group.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

struct CapRun {
    std::vector<double> horizontal;  // cap horizontal displacement of each solved loading
    std::string results;
};

CapRun run_group(bool embedded) {
    const std::string text = EMBEDDED_CAP_GROUP_2D(embedded);
    RunFolder folder;
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    CapRun r;
    r.results = folder.read_file("run.out");
    // The loadings' own TABLE L come before the envelopes.
    const auto envelopes = r.results.find("LOAD CASE ENV");
    for (auto at = r.results.find("HORIZONTAL,IN"); at != std::string::npos && at < envelopes;
         at = r.results.find("HORIZONTAL,IN", at + 1)) {
        std::istringstream values(r.results.substr(r.results.find('\n', at) + 1));
        double vertical = 0.0, horizontal = 0.0;
        values >> vertical >> horizontal;
        r.horizontal.push_back(horizontal);
    }
    return r;
}

}  // namespace

TEST(EmbeddedCapRun, PassiveResistanceHoldsTheCapBack) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    const CapRun free_cap = run_group(false);
    const CapRun embedded = run_group(true);
    ASSERT_EQ(free_cap.horizontal.size(), 2u);  // load case 1 and load case 2
    ASSERT_EQ(embedded.horizontal.size(), 2u);
    for (std::size_t k = 0; k < free_cap.horizontal.size(); ++k) {
        EXPECT_GT(std::fabs(free_cap.horizontal[k]), 0.0) << k;
        EXPECT_LT(std::fabs(embedded.horizontal[k]), std::fabs(free_cap.horizontal[k])) << k;
    }
    EXPECT_EQ(free_cap.results.find("* PASSIVE RESISTANCE IN PILE CAP *"), std::string::npos);
    EXPECT_NE(embedded.results.find("* PASSIVE RESISTANCE IN PILE CAP *"), std::string::npos);
}
