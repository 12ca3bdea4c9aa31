// The evaluating thread's copies of the per-pile words of the p-y evaluation.
#include <atomic>
#include <cstdint>

#include "base/shared_word.h"
#include "model/pile_ground_offset.h"
#include "model/py_layer_integrals.h"

namespace {

struct EvaluationWords {
    int pile = 0;  // the pile the thread evaluates, 0 outside an evaluation
    double ground = 0.0;
    bool ground_stored = false;  // stored during the evaluation, not yet in the shared slot
    // The layer integrals, each read from the shared slot at its first use
    // (a model has a few layers of the forty, and the slots of one pile lie
    // a row of piles apart); bit L - 1 of each mask for layer L.
    FArray<double, MAX_SOIL_LAYERS> pu;
    std::uint64_t pu_read = 0;
    std::uint64_t pu_stored = 0;
};
static_assert(MAX_SOIL_LAYERS <= 64, "a bit per layer");
thread_local EvaluationWords WORDS;

double load_shared(double& w) { return std::atomic_ref<double>(w).load(std::memory_order_relaxed); }
void store_shared(double& w, double v) { std::atomic_ref<double>(w).store(v, std::memory_order_relaxed); }


}  // namespace

void PY_EVALUATION_BEGIN(int p) {
    WORDS.pile = p;
    WORDS.ground = load_shared(PILE_GROUND_OFFSET(p));
    WORDS.ground_stored = false;
    WORDS.pu_read = 0;
    WORDS.pu_stored = 0;
}

// The words stored during the evaluation reach the shared slots at its end,
// each with the last value stored, as if every store had gone there.
void PY_EVALUATION_END() {
    const int p = WORDS.pile;
    if (p == 0) return;
    if (WORDS.ground_stored) STORE_SHARED_IF_CHANGED(PILE_GROUND_OFFSET(p), WORDS.ground);
    for (int L = 1; L <= MAX_SOIL_LAYERS; ++L) {
        if (WORDS.pu_stored >> (L - 1) & 1) STORE_SHARED_IF_CHANGED(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L), WORDS.pu(L));
    }
    WORDS.pile = 0;
}

void STORE_PILE_GROUND_OFFSET(int p, double v) {
    if (WORDS.pile == p) {
        WORDS.ground = v;
        WORDS.ground_stored = true;
    } else {
        store_shared(PILE_GROUND_OFFSET(p), v);
    }
}

double LOAD_PILE_GROUND_OFFSET(int p) {
    return WORDS.pile == p ? WORDS.ground : load_shared(PILE_GROUND_OFFSET(p));
}

void STORE_PU_INTEGRAL(int p, int L, double v) {
    if (WORDS.pile == p) {
        const std::uint64_t bit = std::uint64_t(1) << (L - 1);
        WORDS.pu(L) = v;
        WORDS.pu_read |= bit;
        WORDS.pu_stored |= bit;
    } else {
        store_shared(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L), v);
    }
}

double LOAD_PU_INTEGRAL(int p, int L) {
    if (WORDS.pile != p) return load_shared(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L));
    const std::uint64_t bit = std::uint64_t(1) << (L - 1);
    if (!(WORDS.pu_read & bit)) {
        WORDS.pu(L) = load_shared(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L));
        WORDS.pu_read |= bit;
    }
    return WORDS.pu(L);
}
