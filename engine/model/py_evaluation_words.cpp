// The evaluating thread's copies of the per-pile words of the p-y evaluation.
#include <atomic>

#include "model/pile_ground_offset.h"
#include "model/py_layer_integrals.h"

namespace {

struct EvaluationWords {
    int pile = 0;  // the pile the thread evaluates, 0 outside an evaluation
    double ground = 0.0;
    FArray<double, MAX_SOIL_LAYERS> pu;
};
thread_local EvaluationWords WORDS;

double load_shared(double& w) { return std::atomic_ref<double>(w).load(std::memory_order_relaxed); }
void store_shared(double& w, double v) { std::atomic_ref<double>(w).store(v, std::memory_order_relaxed); }

}  // namespace

void PY_EVALUATION_BEGIN(int p) {
    WORDS.pile = p;
    WORDS.ground = load_shared(PILE_GROUND_OFFSET(p));
    for (int L = 1; L <= MAX_SOIL_LAYERS; ++L) WORDS.pu(L) = load_shared(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L));
}

void PY_EVALUATION_END() { WORDS.pile = 0; }

void STORE_PILE_GROUND_OFFSET(int p, double v) {
    store_shared(PILE_GROUND_OFFSET(p), v);
    if (WORDS.pile == p) WORDS.ground = v;
}

double LOAD_PILE_GROUND_OFFSET(int p) {
    return WORDS.pile == p ? WORDS.ground : load_shared(PILE_GROUND_OFFSET(p));
}

void STORE_PU_INTEGRAL(int p, int L, double v) {
    store_shared(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L), v);
    if (WORDS.pile == p) WORDS.pu(L) = v;
}

double LOAD_PU_INTEGRAL(int p, int L) {
    return WORDS.pile == p ? WORDS.pu(L) : load_shared(PY_LAYER_INTEGRALS.PU_INTEGRAL(p, L));
}
