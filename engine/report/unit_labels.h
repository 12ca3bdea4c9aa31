// Unit labels and the column labels of the along-pile result tables.
#pragma once

void SET_UNIT_LABELS(const int& CODE, const int& KIPS);
void SET_RESULT_LABELS(const int& DIM);
