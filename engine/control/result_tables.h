// The result tables of a loading or of an envelope of a series of loadings:
// the pile-top tables, the tables along the piles, their plot-data rows and
// the eight scratch records per pile read back for the pile-top summary.
// Reads: CURRENT_LOADING_CONTROL, CURRENT_LOADING_INDEXES, ENVELOPE_OPTIONS, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE, PILE_GEOM, PILE_RESULTS, PILE_SECTIONS, RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN, RESULT_LABELS, RUN_FILE_NAMES, UNIT_LABELS; writes: CURRENT_LOADING_CONTROL, RESULT_ENVELOPE_MAX, RESULT_ENVELOPE_MIN.
#pragma once

#include <cmath>

#include "base/farray.h"
#include "pile/store_pile_results.h"

// A value as it may appear in a report: a NaN or an infinity (a quantity
// whose divisor was 0) is written as 0.
inline double REPORTABLE(double v) { return std::isfinite(v) ? v : 0.0; }

// Results of the current loading (KIND 0) or the envelope of the load cases
// (1) or combinations (2); ENV 0 for a loading, 1 the minimum envelope, 2 the
// maximum envelope. ENVEWR for three dimensions, ENVEWR2D for two.
void ENVEWR(const int& KIND, const int& ENV);
void ENVEWR2D(const int& KIND, const int& ENV);

// Clear both envelopes before a series: the two-dimensional rows (cap
// entries 1 to 4 of each half, the fourteen pile-top rows and quantities 1
// to 8 along the piles) or every row.
void RESET_ENVELOPES();
void CLEAR_ENVELOPES_3D();

// Column flags (1 printed, 0 not) of the along-pile tables of a loading
// (SOURCE 0) or an envelope (SOURCE 1).
void SELECT_PROFILE_COLUMNS(const int& SOURCE, const int& ALLUSER, const int& AXVAR, const int& DIM,
                            FArray<int, 25>& COLS);
// The four heading lines of an along-pile table, after a line holding one
// blank: TARGET 0 the results file, 1 the summary, 2 the summary tables.
void WRITE_PROFILE_HEADINGS(const int& TARGET, const FArray<int, 25>& COLS);
// The station rows 4, 4 + s, ... of a pile (R its last row) to the results
// file, s = min(R - 4, STEP); a step of 0 or less prints the head row only.
void WRITE_PILE_PROFILE_REPORT(const FArray<int, 25>& COLS, const int& R, const int& STEP, const double& H,
                               const PileProfileBlock& A);
// The flags and every station row of a pile to the plot-data file.
void WRITE_PILE_PROFILE_DATA(const int& R, const int& ALLUSER, const int& AXVAR, const int& COMB, const int& DIM,
                             const double& H, const PileProfileBlock& A);
// Records 5 to 8 of the scratch file: the minimum and maximum of each
// quantity along the pile and the depths where they first occur.
void WRITE_PILE_MINMAX(const int& P, const int& R, const double& H, const PileProfileBlock& A);

// The pile-top summary tables over all piles, from the scratch records, to
// the summary and the summary-tables files.
void REPORT_PILE_TOP_SUMMARY(const int& NPILE, const FArray<int, 25>& COLS);
void REPORT_PILE_TOP_SUMMARY_2D(const int& NPILE, const FArray<int, 25>& COLS);
// Running minimum and maximum of N values over the piles, with the pile
// where each occurs; pile 1 starts them, ties keep the earlier pile.
void UPDATE_MINMAX_WITH_PILE(const int& P, const int& N, int* MINPILE, int* MAXPILE, const double* VALUES,
                             double* MIN, double* MAX);
