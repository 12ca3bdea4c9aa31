// The along-pile output of one pile: the column choice, the headings, the
// printed table, the plot-data rows and the minima and maxima along the pile.
#include <cmath>
#include <string>

#include "control/result_tables.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/envelope_options.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/result_labels.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Quantities a two-dimensional model does not have.
constexpr int DROPPED_2D[] = {3, 4, 7, 8, 10, 11, 13, 14, 16, 17, 21, 23};
// Quantities of the axial distribution along the pile, not computed when
// every pile has a user load-settlement curve or the loading asks for none.
constexpr int DROPPED_AXIAL[] = {1, 5, 6, 7, 8, 18};

// Clears the flags of the quantities the model and the loading do not give.
void drop_columns(FArray<int, 25>& F, int ALLUSER, int AXVAR, int COMB, int DIM) {
    if (DIM == 2) {
        for (int q : DROPPED_2D) F(q) = 0;
    }
    if (ALLUSER > 0 || AXVAR == 0) {
        for (int q : DROPPED_AXIAL) F(q) = 0;
    }
    // The capacity ratios exist for load combinations only.
    if (COMB == 0) {
        F(24) = 0;
        F(25) = 0;
    }
}

// Forces, moments, reactions, stresses and rigidities are scaled for output.
bool scaled_for_output(int q) { return q >= 9 && q <= 23; }

double output_value(int q, double v) {
    v = REPORTABLE(v);
    return scaled_for_output(q) ? FORCE_TO_OUTPUT(v) : v;
}

}  // namespace

void SELECT_PROFILE_COLUMNS(const int& SOURCE, const int& ALLUSER, const int& AXVAR, const int& DIM,
                            FArray<int, 25>& COLS) {
    const int comb = CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX;
    const int i = CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX;
    for (int q = 1; q <= 25; ++q) {
        int selected = 0;
        if (SOURCE == 0) {
            // The loading being written: load case or combination i.
            if (comb == 0) {
                selected = LOAD_CASE_TABLE.CASE_COLUMNS(i, q);
            } else {
                selected = LOAD_COMBINATION_TABLE.COMB_COLUMNS(i, q);
            }
        } else {
            selected = comb != 0 ? ENVELOPE_OPTIONS.COMB_ENV_COLUMNS(q) : ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(q);
        }
        COLS(q) = selected > 0 ? 1 : 0;
    }
    drop_columns(COLS, ALLUSER, AXVAR, comb, DIM);
}

// The labels were made for the dimension of the run.
void WRITE_PROFILE_HEADINGS(const int& TARGET, const FArray<int, 25>& COLS) {
    const int unit = TARGET == 0 ? RESULTS_FILE : TARGET == 1 ? SUMMARY_FILE : SUMMARY_TABLES_FILE;
    const ResultLabels& L = RESULT_LABELS;
    const FText<10> stars("**********");
    END_OUTPUT_LINE(unit);
    for (int line = 1; line <= 4; ++line) {
        if (TARGET == 0) {
            WRITE_BLANKS(unit, 2);
            WRITE_TEXT10_FIELD(unit, L.DEPTH_COL_HEAD(line));
        } else {
            WRITE_BLANKS(unit, 3);
            WRITE_TEXT6_FIELD(unit, L.PILE_COL_HEAD(line));
        }
        for (int q = 1; q <= 25; ++q) {
            if (COLS(q) != 1) continue;
            const FText<10>& text = line == 1   ? L.RESULT_HEAD1(q)
                                    : line == 2 ? L.RESULT_HEAD2(q)
                                    : line == 3 ? L.RESULT_UNITS(q)
                                                : stars;
            WRITE_TEXT10_FIELD(unit, text);
        }
        END_OUTPUT_LINE(unit);
    }
}

void WRITE_PILE_PROFILE_REPORT(const FArray<int, 25>& COLS, const int& R, const int& STEP, const double& H,
                               const PileProfileBlock& A) {
    if (R < 4) return;
    // A step of 0, and a negative one (which would never reach the tip),
    // prints the head row only.
    const int s = R - 4 < STEP ? R - 4 : STEP;
    const int last = s <= 0 ? 4 : R;
    const int step = s <= 0 ? 1 : s;
    constexpr int LINE_LEN = 500;
    char line[LINE_LEN];
    for (int r = 4; r <= last; r += step) {
        int pos = 0;
        APPEND_BLANKS_TO_LINE(line, LINE_LEN, 1, pos);
        double depth = REPORTABLE(double(r - 4) * H);
        APPEND_REAL_TO_LINE(line, LINE_LEN, 12, 4, CONV_DIV12(depth), pos);
        for (int q = 1; q <= 25; ++q) {
            if (COLS(q) != 1) continue;
            APPEND_REAL_TO_LINE(line, LINE_LEN, 12, 4, output_value(q, A(r, q)), pos);
        }
        const int len = pos < LINE_LEN ? pos : LINE_LEN;
        std::string text(line, std::size_t(len));
        text += '\n';
        UNIT_WRITE_TEXT(RESULTS_FILE, text);
    }
}

void WRITE_PILE_PROFILE_DATA(const int& R, const int& ALLUSER, const int& AXVAR, const int& COMB, const int& DIM,
                             const double& H, const PileProfileBlock& A) {
    FArray<int, 25> F;
    for (int q = 1; q <= 25; ++q) F(q) = 1;
    drop_columns(F, ALLUSER, AXVAR, COMB, DIM);
    FmtArg items[26];
    items[0] = fmt_arg(25);
    for (int q = 1; q <= 25; ++q) items[q] = fmt_arg(F(q));
    std::string out;
    FORMAT_LAYOUT(out, "(I10,25I5)", items, 26);
    UNIT_WRITE_TEXT(PLOT_DATA_FILE, out);
    if (R < 4) return;
    // Values too small for the exponent field are written as 0.
    auto plotted = [](double v) {
        v = REPORTABLE(v);
        return std::fabs(v) < 1e-50 ? 0.0 : v;
    };
    for (int r = 4; r <= R; ++r) {
        int n = 0;
        items[n++] = fmt_arg(plotted(double(r - 4) * H));
        for (int q = 1; q <= 25; ++q) {
            if (F(q) == 1) items[n++] = fmt_arg(plotted(A(r, q)));
        }
        out.clear();
        FORMAT_LAYOUT(out, "(6X,1P,26G16.8)", items, n);
        UNIT_WRITE_TEXT(PLOT_DATA_FILE, out);
    }
}

void WRITE_PILE_MINMAX(const int& P, const int& R, const double& H, const PileProfileBlock& A) {
    double vmin[25] = {};
    double vmax[25] = {};
    double dmin[25] = {};
    double dmax[25] = {};
    if (R >= 4) {
        for (int q = 1; q <= 25; ++q) {
            const int k = q - 1;
            for (int r = 4; r <= R; ++r) {
                const double v = REPORTABLE(A(r, q));
                const double depth = double(r - 4) * H;
                if (r == 4 || v < vmin[k]) {
                    vmin[k] = v;
                    dmin[k] = depth;
                }
                if (r == 4 || v > vmax[k]) {
                    vmax[k] = v;
                    dmax[k] = depth;
                }
            }
        }
    }
    for (int q = 9; q <= 23; ++q) {
        vmin[q - 1] = FORCE_TO_OUTPUT(vmin[q - 1]);
        vmax[q - 1] = FORCE_TO_OUTPUT(vmax[q - 1]);
    }
    const FText<2>& unit_text = UNIT_LABELS.UL_COORD2;
    auto records = [&](const double* values, double* depths) {
        FmtArg items[26];
        items[0] = fmt_arg(P);
        for (int k = 0; k < 25; ++k) items[k + 1] = fmt_arg(values[k]);
        std::string out;
        FORMAT_LAYOUT(out, "(1X,I8,2X,25(2X,E12.5))", items, 26);
        items[0] = fmt_arg(unit_text);
        for (int k = 0; k < 25; ++k) items[k + 1] = fmt_arg(REPORTABLE(CONV_DIV12(depths[k])));
        FORMAT_LAYOUT(out, "(1X,4X,'x(',A2,')',1X,25(3X,F11.4))", items, 26);
        UNIT_WRITE_TEXT(PILE_RESULTS_SCRATCH_FILE, out);
    };
    records(vmin, dmin);
    records(vmax, dmax);
}
