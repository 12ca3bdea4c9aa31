// Per-pile storage of the p-y evaluation. Each pile's slot is written only by
// the thread that evaluates that pile.
// Reads: PILE_GROUND_OFFSET, PY_LAYER_INTEGRALS; writes: PILE_GROUND_OFFSET, PY_LAYER_INTEGRALS. Holds: PILE_GROUND_OFFSET.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

// Ground level at pile p (PILE_HEAD_X + PILE_GROUND) while a p-y generator
// works on it; after the evaluation returns, the depth of the ground surface
// below the pile's head station (negative when the head station is below
// the ground).
extern FArray<double, PILE_ARRAY_DIM> PILE_GROUND_OFFSET;

// The p-y evaluation reads back, within one evaluation of a pile, the words
// it stored there earlier (the ground level here, the layer integrals of
// PY_LAYER_INTEGRALS). So that several threads may evaluate the same pile at
// once with the result a single thread gets, the evaluating thread keeps its
// own copy of these words between PY_EVALUATION_BEGIN and PY_EVALUATION_END
// and reads that copy; the shared slots receive the last value stored in the
// evaluation when it ends.
void PY_EVALUATION_BEGIN(int p);
void PY_EVALUATION_END();

// Stores v into the thread's copy while it evaluates pile p (the shared slot
// at the evaluation's end), otherwise into PILE_GROUND_OFFSET(p) (relaxed
// atomic).
void STORE_PILE_GROUND_OFFSET(int p, double v);
// The thread's copy while it evaluates pile p, otherwise the shared slot.
double LOAD_PILE_GROUND_OFFSET(int p);
