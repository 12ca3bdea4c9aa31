/*
 * Pile threads report through atomic operations on plain ints, and the solver reads the result as
 * one code per pass. Relaxed order keeps each write whole but orders nothing else, so the flags
 * are complete only after the pile threads have joined.
 */
#include "model/solver_status_words.h"

#include <atomic>

#include "base/storage_reset.h"

SolverStatusWords SOLVER_STATUS_WORDS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(SOLVER_STATUS_WORDS); });
}

void RAISE_PILE_STATUS(int CODE) {
    std::atomic_ref<int>(SOLVER_STATUS_WORDS.PILE_STATUS).store(CODE, std::memory_order_relaxed);
    // PY_TOO_SHORT (5) sets bit 32; codes outside 1 to 30 change PILE_STATUS only.
    if (CODE > 0 && CODE < 31)
        std::atomic_ref<int>(SOLVER_STATUS_WORDS.PILE_CONDITIONS).fetch_or(1 << CODE, std::memory_order_relaxed);
}

// These are plain writes, so no pile thread may be raising a code meanwhile.
void CLEAR_PILE_STATUS() {
    SOLVER_STATUS_WORDS.PILE_STATUS = PILE_OK;
    SOLVER_STATUS_WORDS.PILE_CONDITIONS = 0;
}

int PILE_CONDITION_MET(int CODE) {
    if (CODE <= 0 || CODE >= 31) return 0;
    return (std::atomic_ref<int>(SOLVER_STATUS_WORDS.PILE_CONDITIONS).load(std::memory_order_relaxed) >> CODE) & 1;
}

int PASS_FAILURE_CODE() {
    if (PILE_CONDITION_MET(PILE_NO_CLOSURE)) return PILE_NO_CLOSURE;
    if (PILE_CONDITION_MET(PY_TOO_SHORT)) return PY_TOO_SHORT;
    return 0;
}

void COUNT_PILE_FAILURE(int& COUNTER) { std::atomic_ref<int>(COUNTER).fetch_add(1, std::memory_order_relaxed); }
