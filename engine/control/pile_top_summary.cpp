// The pile-top summary tables of a loading or envelope: the scratch records
// of every pile read back into tables over all piles on the summary file,
// each closed by the smallest and largest value of every column and the pile
// where it occurs; the headings and those extreme lines also go to the
// summary-tables file.
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "control/result_tables.h"
#include "fileio/fixed_field_read.h"
#include "threads/team_loop.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/run_file_names.h"
#include "model/thread_count.h"
#include "model/unit_labels.h"
#include "model/run_storage_fault.h"
#include "report/field_writers.h"

namespace {

// A real number read from columns [first, first + width) of a record, as a
// formatted read takes it; a field that is no number reads 0.
double read_real_field(const std::string& line, int first, int width, int D) {
    double v = 0.0;
    return READ_REAL_COLUMNS(line, first, width, D, v) ? v : 0.0;
}

int read_int_field(const std::string& line, int first, int width) {
    std::string t;
    for (int k = first; k < first + width && k < int(line.size()); ++k) {
        const char c = line[std::size_t(k)];
        if (c != ' ') t += c;
    }
    if (t.empty()) return 0;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    return *end == '\0' ? int(v) : 0;
}

// Running extremes of one table.
struct Extremes {
    double min[25] = {};
    double max[25] = {};
    int minpile[25] = {};
    int maxpile[25] = {};
};

struct SummaryFiles {
    static constexpr int S = SUMMARY_FILE;
    static constexpr int T = SUMMARY_TABLES_FILE;
};

void empty_line(int unit) { UNIT_WRITE_TEXT(unit, "\n"); }

void stars_line(int unit, bool blank_lead, int lead, int n) {
    // Formatted into a buffer: "(" + std::to_string(...) makes GCC 12 warn
    // falsely (-Wrestrict) about the inlined string copy.
    char lead_text[32];
    std::snprintf(lead_text, sizeof lead_text, "(%dX,'%s'", lead, blank_lead ? "          " : "**********");
    std::string layout = lead_text;
    for (int k = 0; k < n; ++k) layout += ",2X,'***********'";
    layout += ")";
    WRITE_LAYOUT(unit, layout);
}

// Column headings of the pile-top tables, three dimensions.
void headings_3d(int PART, int TABLE) {
    const UnitLabels& L = UNIT_LABELS;
    const int S = SummaryFiles::S;
    const int T = SummaryFiles::T;
    const bool local = PART == 2;
    if (TABLE == 1) {
        WRITE_LAYOUT(S, "(7X,'* PILE TOP DISPLACEMENTS *')");
        WRITE_LAYOUT(T, local ? "(/,7X,'* PILE TOP DISPLACEMENTS, LOCAL *')" : "(/,7X,'* PILE TOP DISPLACEMENTS, GLOBAL *')");
        const char* s_layout =
            local ? "(/,5X,' PILE GROUP  ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,'ROT. y,',A3,3X,'ROT. z,',A3,2X)"
                  : "(/,5X,' PILE GROUP  ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,'ROT. Y,',A3,3X,'ROT. Z,',A3,2X)";
        const char* t_layout =
            local ? "(/,5X,'             ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,'ROT. y,',A3,3X,'ROT. z,',A3,2X)"
                  : "(/,5X,'             ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,'ROT. Y,',A3,3X,'ROT. Z,',A3,2X)";
        WRITE_LAYOUT(S, s_layout, L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD, L.UL_RAD);
        stars_line(S, false, 6, 6);
        WRITE_LAYOUT(T, t_layout, L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD, L.UL_RAD);
        stars_line(T, true, 6, 6);
    } else if (TABLE == 2) {
        WRITE_LAYOUT(S, "(/,7X,'* PILE TOP REACTIONS *')");
        WRITE_LAYOUT(T, local ? "(/,7X,'* PILE TOP REACTIONS, LOCAL *')" : "(/,7X,'* PILE TOP REACTIONS, GLOBAL *')");
        const char* s_layout =
            local ? "(/,5X,' PILE GROUP ','  AXIAL,',A3,4X,'LAT. y,',A3,3X,'LAT. z,',A3,1X,'MOM x,',A3,A1,A2,1X,'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2)"
                  : "(/,5X,' PILE GROUP  ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,1X,'MOM X,',A3,A1,A2,1X,'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2)";
        const char* t_layout =
            local ? "(/,5X,'            ','  AXIAL,',A3,4X,'LAT. y,',A3,3X,'LAT. z,',A3,1X,'MOM x,',A3,A1,A2,1X,'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2)"
                  : "(/,5X,'             ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,1X,'MOM X,',A3,A1,A2,1X,'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2)";
        for (int unit : {S, T}) {
            WRITE_LAYOUT(unit, unit == S ? s_layout : t_layout, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT,
                         L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT,
                         L.UL_DASH, L.UL_LEN2);
            stars_line(unit, unit == T, 6, 6);
        }
    } else {
        WRITE_LAYOUT(S, "(/,5X,' PILE GROUP ',2X,'STRESS,',A3,A1,A2,A2,A1)", L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2,
                     L.UL_POW, L.UL_TWO);
        WRITE_LAYOUT(S, "(6X,'**********',2X,'****************')");
    }
}

// Column headings of the pile-top tables, two dimensions.
void headings_2d(int PART, int TABLE) {
    const UnitLabels& L = UNIT_LABELS;
    const int S = SummaryFiles::S;
    const int T = SummaryFiles::T;
    const bool local = PART == 2;
    if (TABLE == 1) {
        WRITE_LAYOUT(S, "(7X,'* PILE TOP DISPLACEMENTS *')");
        WRITE_LAYOUT(T, local ? "(/,7X,'* PILE TOP DISPLACEMENTS, LOCAL *')" : "(/,7X,'* PILE TOP DISPLACEMENTS, GLOBAL *')");
        const char* s_layout = local ? "(/,6X,' PILE GROUP ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'ROT. z,',A3,2X)"
                                     : "(/,6X,' PILE GROUP ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'ROT. Z,',A3,2X)";
        const char* t_layout = local ? "(/,6X,'            ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'ROT. z,',A3,2X)"
                                     : "(/,6X,'            ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'ROT. Z,',A3,2X)";
        WRITE_LAYOUT(S, s_layout, L.UL_LEN2, L.UL_LEN2, L.UL_RAD);
        stars_line(S, false, 7, 3);
        WRITE_LAYOUT(T, t_layout, L.UL_LEN2, L.UL_LEN2, L.UL_RAD);
        stars_line(T, true, 7, 3);
    } else {
        WRITE_LAYOUT(S, "(/,7X,'* PILE TOP REACTIONS *')");
        WRITE_LAYOUT(T, local ? "(/,7X,'* PILE TOP REACTIONS, LOCAL *')" : "(/,7X,'* PILE TOP REACTIONS, GLOBAL *')");
        const char* s_layout =
            local ? "(/,6X,' PILE GROUP ','  AXIAL,',A3,3X,'LAT. y,',A3,3X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1)"
                  : "(/,6X,' PILE GROUP ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1)";
        const char* t_layout =
            local ? "(/,6X,'            ','  AXIAL,',A3,3X,'LAT. y,',A3,3X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1)"
                  : "(/,6X,'            ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1)";
        for (int unit : {S, T}) {
            WRITE_LAYOUT(unit, unit == S ? s_layout : t_layout, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT,
                         L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2, L.UL_POW, L.UL_TWO);
            WRITE_LAYOUT(unit, unit == S ? "(7X,'**********',2X,'***********',2X,'***********',2X,'************',2X,'****************')"
                                         : "(7X,'          ',2X,'***********',2X,'***********',2X,'************',2X,'****************')");
        }
    }
}

// The eight scratch records of every pile, read back once for all the
// tables of a summary: record k of pile p is at 8 (p - 1) + k - 1.
constexpr int SCRATCH_RECORDS = 8;

class ScratchRecords {
public:
    explicit ScratchRecords(int NPILE) : lines_(std::size_t(NPILE > 0 ? NPILE : 0) * SCRATCH_RECORDS) {
        // Records that cannot be read back leave the tables blank: a failure
        // of the run's files, kept by the unit and named by the run's next
        // check.
        UNIT_OPEN(PILE_RESULTS_SCRATCH_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)).view(),
                  UnitMode::READ_EXISTING_OR_NEW);
        LineSource* src = UNIT_LINE_SOURCE(PILE_RESULTS_SCRATCH_FILE);
        for (std::string& line : lines_) {
            if (!src || !src->next_line(line)) line.clear();
        }
        UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
    }
    // Record K (1 .. 8) of pile P.
    const std::string& operator()(int P, int K) const {
        return lines_[std::size_t(P - 1) * SCRATCH_RECORDS + std::size_t(K - 1)];
    }

private:
    std::vector<std::string> lines_;
};

// The rows of a table, pile by pile: ROW(p, values) formats pile p's rows and
// returns its number and values. The rows are formatted on the loading's
// threads, each pile's kept aside, then written in pile order while the
// extremes are taken, as one thread would.
template <class Row>
void table_rows(int NPILE, int N, Extremes& X, Row&& ROW) {
    const int nthreads = CHOOSE_THREAD_COUNT(NPILE, false);
    struct PileRow {
        UnitCapture text;
        int pile = 0;
        double v[25] = {};
    };
    std::vector<PileRow> rows(std::size_t(NPILE > 0 ? NPILE : 0));
    RUN_TEAM_LOOP(1, NPILE, nthreads, [&](int p) {
        RUN_KEEPING_FAULTS("THE PILE-TOP SUMMARY", [&] {
            PileRow& r = rows[std::size_t(p - 1)];
            const UnitCaptureScope capture(r.text);
            r.pile = ROW(p, r.v);
        });
    });
    for (PileRow& r : rows) {
        r.text.replay();
        UPDATE_MINMAX_WITH_PILE(r.pile, N, X.minpile, X.maxpile, r.v, X.min, X.max);
    }
}

// The pile-top rows of one table and their extremes.
void pile_top_rows(int DIM, int PART, int TABLE, int NPILE, const ScratchRecords& RECS, Extremes& X, int& N) {
    const int S = SummaryFiles::S;
    // Record of the table: 1 global displacements, 2 global reactions, 3 and
    // 4 the same in pile axes.
    const int record = 2 * (PART - 1) + (TABLE == 1 ? 1 : 2);
    const int n = DIM == 2 ? (TABLE == 1 ? 3 : 4) : (TABLE == 3 ? 1 : 6);
    N = n;
    table_rows(NPILE, n, X, [&](int p, double* v) {
        const std::string& rec = RECS(p, record);
        int pile = 0;
        if (DIM == 2) {
            // 5X,I6,6X,6(E12.4,2X)
            pile = read_int_field(rec, 5, 6);
            for (int k = 0; k < n; ++k) v[k] = read_real_field(rec, 17 + 14 * k, 12, 4);
            WRITE_BLANKS(S, 7);
            WRITE_INT_FIELD(S, 6, pile);
            WRITE_BLANKS(S, 6);
            for (int k = 0; k < n; ++k) {
                WRITE_REAL_FIELD(S, 11, 4, v[k]);
                WRITE_BLANKS(S, 2);
            }
        } else {
            // 5X,I6,4X,7E14.4; the stress table uses the seventh value.
            pile = read_int_field(rec, 5, 6);
            for (int k = 0; k < 7; ++k) v[k] = read_real_field(rec, 15 + 14 * k, 14, 4);
            if (TABLE == 3) v[0] = v[6];
            WRITE_BLANKS(S, 5);
            WRITE_INT_FIELD(S, 6, pile);
            WRITE_BLANKS(S, 5);
            for (int k = 0; k < n; ++k) WRITE_REAL_FIELD(S, 13, 4, v[k]);
        }
        END_OUTPUT_LINE(S);
        return pile;
    });
}

// The minimum and maximum lines of a pile-top table on one file.
void pile_top_extremes(int unit, int DIM, const Extremes& X, int N) {
    for (int which = 0; which <= 1; ++which) {
        const double* v = which == 0 ? X.min : X.max;
        const int* piles = which == 0 ? X.minpile : X.maxpile;
        FmtArg items[7];
        for (int k = 0; k < N; ++k) items[k] = fmt_arg(piles[k]);
        std::string out;
        if (DIM == 2) {
            WRITE_LAYOUT(unit, which == 0 ? "(7X,'  MINIMUM ',\\)" : "(7X,'  MAXIMUM ',\\)");
            WRITE_BLANKS(unit, 2);
            for (int k = 0; k < N; ++k) {
                WRITE_REAL_FIELD(unit, 11, 4, v[k]);
                WRITE_BLANKS(unit, 2);
            }
            END_OUTPUT_LINE(unit);
            FORMAT_LAYOUT(out, "(7X,'  Pile G. ',2X,6(I6,7X),I8)", items, N);
        } else {
            WRITE_LAYOUT(unit, which == 0 ? "(5X,'  MINIMUM  ',\\)" : "(5X,'  MAXIMUM  ',\\)");
            for (int k = 0; k < N; ++k) WRITE_REAL_FIELD(unit, 13, 4, v[k]);
            END_OUTPUT_LINE(unit);
            FORMAT_LAYOUT(out, "(5X,'  Pile N. ',4X,6(I6,7X),I7)", items, N);
        }
        UNIT_WRITE_TEXT(unit, out);
    }
}

// The along-pile minima (TABLE 1) or maxima (TABLE 2) of every pile.
void along_pile_table(int TABLE, int NPILE, const ScratchRecords& RECS, const FArray<int, 25>& COLS) {
    const int S = SummaryFiles::S;
    const int T = SummaryFiles::T;
    Extremes X;
    const int values_record = TABLE == 1 ? 5 : 7;
    table_rows(NPILE, 25, X, [&](int p, double* v) {
        const std::string& values = RECS(p, values_record);
        const std::string& depths = RECS(p, values_record + 1);
        // I9,2X,25(2X,G12.5)
        const int pile = read_int_field(values, 0, 9);
        for (int q = 0; q < 25; ++q) v[q] = read_real_field(values, 13 + 14 * q, 12, 5);
        WRITE_BLANKS(S, 1);
        WRITE_INT_FIELD(S, 8, pile);
        WRITE_BLANKS(S, 1);
        for (int q = 1; q <= 25; ++q) {
            if (COLS(q) > 0) WRITE_REAL_FIELD(S, 12, 4, v[q - 1]);
        }
        END_OUTPUT_LINE(S);
        // 1X,4X,A5,1X,25(3X,F11.4)
        const std::string text = depths.size() >= 10 ? depths.substr(5, 5) : (depths + "          ").substr(5, 5);
        WRITE_LAYOUT(S, "(5X,A5,\\)", text);
        for (int q = 1; q <= 25; ++q) {
            if (COLS(q) > 0) WRITE_REAL_FIELD(S, 12, 4, read_real_field(depths, 14 + 14 * (q - 1), 11, 4));
        }
        END_OUTPUT_LINE(S);
        return pile;
    });

    empty_line(S);
    const double* ext = TABLE == 1 ? X.min : X.max;
    const int* piles = TABLE == 1 ? X.minpile : X.maxpile;
    for (int unit : {S, T}) {
        WRITE_LAYOUT(unit, TABLE == 1 ? "(6X,'Min.',\\)" : "(6X,'Max.',\\)");
        for (int q = 1; q <= 25; ++q) {
            if (COLS(q) > 0) WRITE_REAL_FIELD(unit, 12, 4, ext[q - 1]);
        }
        END_OUTPUT_LINE(unit);
        WRITE_LAYOUT(unit, "(3X,'Pile N.  ',\\)");
        for (int q = 1; q <= 25; ++q) {
            if (COLS(q) <= 0) continue;
            WRITE_INT_FIELD(unit, 6, piles[q - 1]);
            WRITE_BLANKS(unit, 6);
        }
        END_OUTPUT_LINE(unit);
    }
}

void write_table(int DIM, int PART, int TABLE, int NPILE, const ScratchRecords& RECS, const FArray<int, 25>& COLS) {
    const int S = SummaryFiles::S;
    const int T = SummaryFiles::T;
    // A table of every pile is written field by field: each file is flushed
    // once, when the table is whole.
    const UnitFlushHold hold_s(S);
    const UnitFlushHold hold_t(T);
    if (PART == 3) {
        if (TABLE == 1) {
            WRITE_LAYOUT(S, "(/,7X,'* MINIMUM VALUES AND LOCATIONS *')");
            WRITE_PROFILE_HEADINGS(1, COLS);
            WRITE_PROFILE_HEADINGS(2, COLS);
        } else {
            WRITE_LAYOUT(S, "(/,7X,'* MAXIMUM VALUES AND LOCATIONS *')");
            WRITE_PROFILE_HEADINGS(1, COLS);
        }
        along_pile_table(TABLE, NPILE, RECS, COLS);
        return;
    }
    if (DIM == 2) {
        headings_2d(PART, TABLE);
    } else {
        headings_3d(PART, TABLE);
    }
    Extremes X;
    int n = 0;
    pile_top_rows(DIM, PART, TABLE, NPILE, RECS, X, n);
    empty_line(S);
    pile_top_extremes(S, DIM, X, n);
    // The stress table of the pile axes stays on the summary file.
    if (TABLE != 3) pile_top_extremes(T, DIM, X, n);
}

void axis_heading(bool local) {
    const int S = SummaryFiles::S;
    if (local) {
        WRITE_LAYOUT(S, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)");
    } else {
        WRITE_LAYOUT(S, "(/,/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)");
    }
}

void report_summary(int DIM, int NPILE, const FArray<int, 25>& COLS) {
    const ScratchRecords recs(NPILE);
    axis_heading(false);
    write_table(DIM, 1, 1, NPILE, recs, COLS);
    write_table(DIM, 1, 2, NPILE, recs, COLS);
    axis_heading(true);
    write_table(DIM, 2, 1, NPILE, recs, COLS);
    write_table(DIM, 2, 2, NPILE, recs, COLS);
    if (DIM != 2) write_table(DIM, 2, 3, NPILE, recs, COLS);
    for (int unit : {SummaryFiles::S, SummaryFiles::T}) {
        WRITE_LAYOUT(unit, "(/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')");
    }
    write_table(DIM, 3, 1, NPILE, recs, COLS);
    write_table(DIM, 3, 2, NPILE, recs, COLS);
}

}  // namespace

void UPDATE_MINMAX_WITH_PILE(const int& P, const int& N, int* MINPILE, int* MAXPILE, const double* VALUES,
                             double* MIN, double* MAX) {
    for (int k = 0; k < N; ++k) {
        if (P == 1) {
            MIN[k] = VALUES[k];
            MAX[k] = VALUES[k];
            MINPILE[k] = 1;
            MAXPILE[k] = 1;
            continue;
        }
        if (VALUES[k] < MIN[k]) {
            MIN[k] = VALUES[k];
            MINPILE[k] = P;
        }
        if (VALUES[k] > MAX[k]) {
            MAX[k] = VALUES[k];
            MAXPILE[k] = P;
        }
    }
}

void REPORT_PILE_TOP_SUMMARY(const int& NPILE, const FArray<int, 25>& COLS) { report_summary(3, NPILE, COLS); }

void REPORT_PILE_TOP_SUMMARY_2D(const int& NPILE, const FArray<int, 25>& COLS) { report_summary(2, NPILE, COLS); }
