#include "model/solver_status_words.h"

#include "base/storage_reset.h"

SolverStatusWords SOLVER_STATUS_WORDS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(SOLVER_STATUS_WORDS); });
}
