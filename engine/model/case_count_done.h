// Loadings analysed so far in the current envelope series; 1 marks the first
// loading of a series, whose results start the envelopes afresh.
#pragma once

extern int CASE_COUNT_DONE;
