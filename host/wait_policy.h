// The wait policy of the engine's threading runtime. The runtime reads it
// from the environment once, when it loads with the engine (before main), so
// the host sets it in its environment and starts itself again, once, before
// any work. A policy that the user set (OMP_WAIT_POLICY, or the runtime's
// spin time KMP_BLOCKTIME) stands.
#ifndef ZORVA_HOST_WAIT_POLICY_H
#define ZORVA_HOST_WAIT_POLICY_H

#include <unistd.h>

#include <cstdlib>

namespace zorva_host {

// The engine's choice, by measurement (README, Performance): idle workers
// sleep at once. Between the pile loops they would otherwise spin and, on a
// machine that other work shares, take cores from it and from each other.
inline constexpr const char* kWaitPolicyVariable = "OMP_WAIT_POLICY";
inline constexpr const char* kWaitPolicyValue = "passive";

// True when neither wait-policy variable is set (given as read from the
// environment), so the host sets the engine's choice.
inline bool wait_policy_unset(const char* omp_wait_policy, const char* kmp_blocktime) {
  return omp_wait_policy == nullptr && kmp_blocktime == nullptr;
}

// Sets the engine's wait policy and starts this program again with the same
// arguments when the user set none; returns only when nothing was to be done
// or the new start failed (the run then goes on under the runtime's default).
inline void apply_engine_wait_policy(char** argv) {
  if (!wait_policy_unset(std::getenv("OMP_WAIT_POLICY"), std::getenv("KMP_BLOCKTIME"))) return;
  if (setenv(kWaitPolicyVariable, kWaitPolicyValue, 1) != 0) return;
  execv("/proc/self/exe", argv);
  unsetenv(kWaitPolicyVariable);
}

} // namespace zorva_host

#endif
