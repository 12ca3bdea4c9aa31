// The phase after the loadings: the printed p-y curves (Table N of the
// echo) and the curve file.
// Reads: CURRENT_LOADING_CONTROL, INPUT_CONTROL_RECORD, PILE_GEOM; writes: CURRENT_LOADING_CONTROL, CURVE_STORE_FLAG, INPUT_CONTROL_RECORD, SOLVER_STATUS_WORDS.
#pragma once

// PYPRINT is the input's p-y print switch that the run driver saved before
// the loadings; it is put back into force here. A status a curve routine
// stores is left in STATUS and stops no other curve.
void WRITE_PY_TABLE_AND_CURVE_FILE(int& PYPRINT, int& STATUS);
