// The load-case loop: every load case, then every load combination, and the
// phase after the loadings.
#pragma once

void RUN_CASES_AND_COMBINATIONS(int& PYPRINT, int& STATUS);
