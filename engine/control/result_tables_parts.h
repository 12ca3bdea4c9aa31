// The pieces of the results writers: the envelope header and cap table, and
// the two blocks of one pile's output (plot data; scratch records and report).
// Reads: CURRENT_LOADING_CONTROL, CURRENT_LOADING_INDEXES, ENVELOPE_OPTIONS, PRINT_EVERY_COPY, RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN, UNIT_LABELS; writes: none.
#pragma once

#include "base/farray.h"
#include "pile/store_cap_envelope.h"
#include "pile/store_pile_results.h"

// One pile's values, copied before its output so that the writers read no
// shared storage: the 26 pile-top rows (row r in slot r + 1) and the along-pile
// block of rows 4 .. R.
struct PileOutputCopy {
    int P = 0;
    int R = 0;
    double H = 0.0;
    FArray<double, 26> TOP;
    PileProfileBlock PROFILE;
};

// The envelope's header lines on the results, summary, plot-data and status
// files, TABLE L from its cap rows, and the TABLE M heading.
void WRITE_ENVELOPE_CAP_TABLES(const int& DIM, const int& KIND, const int& ENV);
// The pile's plot-data block.
void WRITE_PILE_PLOT_BLOCK(const int& DIM, const PileOutputCopy& C, const int& ALLUSER);
// The pile's scratch records and its tables in the results file.
void WRITE_PILE_REPORT_BLOCK(const int& DIM, const int& KIND, const PileOutputCopy& C, const int& ALLUSER);
