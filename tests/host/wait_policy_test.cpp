// The host sets the engine's wait policy only when the user set none.
#include "wait_policy.h"

#include <gtest/gtest.h>

namespace {

TEST(HostWaitPolicy, SetOnlyWhenTheUserSetNone) {
  struct Case {
    const char* omp_wait_policy;
    const char* gomp_spincount;
    bool set;
  };
  const Case cases[] = {
      {nullptr, nullptr, true},    {"active", nullptr, false}, {"passive", nullptr, false},
      {nullptr, "100000", false}, {"", nullptr, false},        {"active", "0", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zorva_host::wait_policy_unset(c.omp_wait_policy, c.gomp_spincount), c.set)
        << (c.omp_wait_policy ? c.omp_wait_policy : "(unset)") << " "
        << (c.gomp_spincount ? c.gomp_spincount : "(unset)");
  EXPECT_STREQ(zorva_host::kWaitPolicyVariable, "OMP_WAIT_POLICY");
}

} // namespace
