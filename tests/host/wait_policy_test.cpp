// The host sets the engine's wait policy only when the user set none.
#include "wait_policy.h"

#include <gtest/gtest.h>

namespace {

TEST(HostWaitPolicy, SetOnlyWhenTheUserSetNone) {
  struct Case {
    const char* omp_wait_policy;
    const char* kmp_blocktime;
    bool set;
  };
  // A null pointer stands for an unset variable. An empty string still counts as set, so the fifth
  // row expects false, and either variable alone is enough for false whatever its text; only the
  // first row, with both null, gives true.
  const Case cases[] = {
      {nullptr, nullptr, true},    {"active", nullptr, false}, {"passive", nullptr, false},
      {nullptr, "200", false}, {"", nullptr, false},        {"active", "0", false},   {nullptr, "0", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zorva_host::wait_policy_unset(c.omp_wait_policy, c.kmp_blocktime), c.set)
        << (c.omp_wait_policy ? c.omp_wait_policy : "(unset)") << " "
        << (c.kmp_blocktime ? c.kmp_blocktime : "(unset)");
  EXPECT_STREQ(zorva_host::kWaitPolicyVariable, "OMP_WAIT_POLICY");
}

} // namespace
