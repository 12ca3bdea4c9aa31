// The report lines the analysis driver writes around the loadings: the
// opening of the results, the banner of each series (load cases, load
// combinations), the headers of every loading and the notes of a loading
// that is not analysed.
// Reads: LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE, RUN_TITLE; writes: none.
#pragma once

// Which series a loading belongs to.
enum class LoadingSeries { CASES, COMBINATIONS };

// The opening lines of the results in the runtime log, the results, the
// summary, the plot data and the loading status files, with the first title
// line of the input.
void WRITE_RESULTS_OPENING();
// The banner of a series, written when its first loading is reached.
void WRITE_SERIES_BANNER(LoadingSeries series);
// The headers of loading I of the series: number and name (and, for a load
// case, the load type) in the results and summary files, number and name in
// the runtime log (flushed), the number in the plot data and loading status
// files.
void WRITE_LOADING_HEADERS(LoadingSeries series, int I);
// The notes of a loading marked as not to be analysed, and its two status
// lines.
void WRITE_LOADING_SKIPPED(LoadingSeries series);
// The loading's number in the summary tables (and, for a load case, in the
// solver trace).
void WRITE_LOADING_TABLE_HEADERS(LoadingSeries series, int I);
