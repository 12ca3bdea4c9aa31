// Unit labels and the column labels of the along-pile result tables.
// Reads: RESULT_LABELS, UNIT_LABELS; writes: RESULT_LABELS, UNIT_LABELS.
#pragma once

void SET_UNIT_LABELS(const int& CODE, const int& KIPS);
void SET_RESULT_LABELS(const int& DIM);
