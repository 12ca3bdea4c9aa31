// Exit codes of the host's own outcomes, beside the engine's run status
// (the README's table lists them all).
#ifndef ZORVA_HOST_EXIT_CODES_H
#define ZORVA_HOST_EXIT_CODES_H

namespace zorva_host {

inline constexpr int kHostError = 2;          // bad command line, input or run folder: nothing was run
inline constexpr int kThreadStartFailed = 5;  // the engine's thread cannot be started: nothing was run
inline constexpr int kHostFailed = 6;         // the host failed otherwise once the run had started
inline constexpr int kHostNoMemory = 48;      // the host's own storage failed (the engine's memory status)

} // namespace zorva_host

#endif
