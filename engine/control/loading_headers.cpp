/*
 * Writes the fixed text that introduces the results, each series and each loading, choosing the
 * wording by series and the amount of detail by file. The results and summary files get the
 * fullest headers, while the plot data and loading status files get short lines. Names and titles
 * come from the shared input tables, which must be filled first. The methods keep no state, so the
 * order of the lines in a file is the order of the calls.
 */
#include "control/loading_headers.h"

#include "model/load_type_name.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/run_title.h"

namespace {

// The first title line of the input (20A4), after the given lead layout.
void write_title(int unit, const char* layout) {
    // The title is 20 words shown four characters each, 80 in all; RUN_TITLE counts from 1 and the
    // argument array from 0.
    FmtArg words[20];
    for (int w = 1; w <= 20; ++w) words[w - 1] = fmt_arg(RUN_TITLE(w));
    std::string out;
    FORMAT_LAYOUT(out, layout, words, 20);
    UNIT_WRITE_TEXT(unit, out);
}

}  // namespace

void WRITE_RESULTS_OPENING() {
    WRITE_LAYOUT(RUNTIME_FILE, "(/,/,/,5X,'COMPUTATION IS PROCEEDING......')");
    for (int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        WRITE_LAYOUT(unit, "(/,/,/,/,17X,'*****',5X,'COMPUTATION RESULTS',5X,'*****',/)");
        write_title(unit, "(/,/,5X,20A4)");
    }
    WRITE_LAYOUT(PLOT_DATA_FILE, "('** COMPUTATION RESULTS **')");
    write_title(PLOT_DATA_FILE, "(20A4)");
    WRITE_LAYOUT(LOADING_STATUS_FILE, "('COMPUTATION RESULTS')");
    write_title(LOADING_STATUS_FILE, "(20A4)");
}

void WRITE_SERIES_BANNER(LoadingSeries series) {
    if (series == LoadingSeries::CASES) {
        // Each slash in a layout ends a line, so the banner follows two line ends here, four in
        // the results and summary files, and none in the plot data and status files.
        WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,/,17X,'*****',5X,'LOAD CASES RESULTS ',5X,'*****')");
        for (int unit : {RESULTS_FILE, SUMMARY_FILE})
            WRITE_LAYOUT(unit, "(/,/,/,/,17X,'*****',5X,'LOAD CASES RESULTS ',5X,'*****')");
        for (int unit : {PLOT_DATA_FILE, LOADING_STATUS_FILE}) WRITE_LAYOUT(unit, "('LOAD CASES RESULTS ')");
    } else {
        WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,/,17X,'*****',5X,'LOAD COMBINATIONS RESULTS ',5X,'*****')");
        for (int unit : {RESULTS_FILE, SUMMARY_FILE})
            WRITE_LAYOUT(unit, "(/,/,/,/,17X,'*****',5X,'LOAD COMBINATIONS RESULTS ',5X,'*****')");
        for (int unit : {PLOT_DATA_FILE, LOADING_STATUS_FILE})
            WRITE_LAYOUT(unit, "('LOAD COMBINATIONS RESULTS ')");
    }
}

void WRITE_LOADING_HEADERS(LoadingSeries series, int I) {
    if (series == LoadingSeries::CASES) {
        const LoadCaseTable& T = LOAD_CASE_TABLE;
        FText<32> type;
        GET_LOAD_TYPE_NAME(T.CASE_OPTION_INT(I, CASE_OPTION_LOAD_TYPE), type);
        for (int unit : {RESULTS_FILE, SUMMARY_FILE}) {
            WRITE_LAYOUT(unit, "(/,/,/,5X,'LOAD CASE : ',I5,/,5X,'CASE NAME : ',A80)", I, T.CASE_NAME(I));
            WRITE_LAYOUT(unit, "(5X,'LOAD TYPE : ',A32)", type);
        }
        // The runtime log gets the name but not the load type, so it stays out of the loop above.
        WRITE_LAYOUT(RUNTIME_FILE, "(/,/,/,5X,'LOAD CASE : ',I5,/,5X,'CASE NAME : ',A80)", I, T.CASE_NAME(I));
        // Pushes the header out of the buffer, so that the log names this loading even if the run
        // stops during it.
        UNIT_FLUSH(RUNTIME_FILE);
        for (int unit : {PLOT_DATA_FILE, LOADING_STATUS_FILE}) WRITE_LAYOUT(unit, "('LOAD CASE : ',I5)", I);
    } else {
        const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
        // A combination has no load type line, so these three files share one layout.
        for (int unit : {RESULTS_FILE, SUMMARY_FILE, RUNTIME_FILE})
            WRITE_LAYOUT(unit, "(/,/,/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80)", I, M.COMB_NAME(I));
        UNIT_FLUSH(RUNTIME_FILE);
        for (int unit : {PLOT_DATA_FILE, LOADING_STATUS_FILE}) WRITE_LAYOUT(unit, "('LOAD COMB. : ',I5)", I);
    }
}

void WRITE_LOADING_SKIPPED(LoadingSeries series) {
    for (int unit : {RESULTS_FILE, SUMMARY_FILE, RUNTIME_FILE}) {
        if (series == LoadingSeries::CASES)
            WRITE_LAYOUT(unit, "(5X,'NOTE: LOAD CASE WILL NOT BE ANALYZED')");
        else
            WRITE_LAYOUT(unit, "(5X,'NOTE: LOAD COMB WILL NOT BE ANALYZED')");
    }
    // Only the status file gets these two lines; the plot data file gets neither them nor the
    // note.
    WRITE_LAYOUT(LOADING_STATUS_FILE, "('       ANALYSIS TO NOT RUN   ')");
    WRITE_LAYOUT(LOADING_STATUS_FILE, "('     9 ANALYSIS NOT PERFORMED')");
}

void WRITE_LOADING_TABLE_HEADERS(LoadingSeries series, int I) {
    if (series == LoadingSeries::CASES) {
        WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,'LOAD CASE : ',I5)", I);
        WRITE_LAYOUT(SOLVER_TRACE_FILE, "('LOAD CASE : ',I5)", I);
    } else {
        // The solver trace gets no line for a combination.
        WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,'LOAD COMB : ',I5)", I);
    }
}
