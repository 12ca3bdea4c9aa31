/*
 * Writes the cap tables of a three-dimensional loading, with vectors of six values: three along
 * the axes, then three about them. The results file is written first, and a shared helper then
 * serves the summary-tables, summary and plot-data files, so that rigid and flexible caps differ
 * just in an iteration count or a note. The TABLE L heading of the results and summary-tables
 * files comes from a call of its own, which must precede the table body. The factor rows are those
 * of the two-dimensional model.
 */
#include "group/cap_tables_3d.h"

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_table_lines.h"
#include "group/cap_tables_2d.h"
#include "group/group_log.h"
#include "model/input_control_record.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// The load and displacement tables at the origin of the results and summary
// files.
void write_origin_tables(int unit, const CapVector6& LOAD, const CapVector6& U) {
    // Six values would not fit one row of this layout, so each vector is split into slots 1 to 3
    // and 4 to 6, each row under its own heading. A row is 5 + 3 x 19 = 62 characters wide.
    const UnitLabels& L = UNIT_LABELS;
    WRITE_LAYOUT(unit, "(/,/,5X,\"* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\")");
    WRITE_LAYOUT(unit, "(/,/,11X,\"VERT. LOAD,\",A4,4X,\"HOR. LOAD Y,\",A4,3X,\"HOR. LOAD Z,\",A4)", L.UL_FORCE_OUT4,
                 L.UL_FORCE_OUT4, L.UL_FORCE_OUT4);
    WRITE_CAP_VALUES(unit, 5, 19, LOAD, 1, 3, true);
    WRITE_LAYOUT(unit, "(/,10X,\"MOMENT X ,\",A3,A1,A2,4X,\"MOMENT Y,\",A3,A1,A2,4X,\"MOMENT Z,\",A3,A1,A2)",
                 L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH,
                 L.UL_LEN2);
    // Moments go through the same scaling as forces, so the length in their unit stays UL_LEN2.
    WRITE_CAP_VALUES(unit, 5, 19, LOAD, 4, 6, true);
    WRITE_LAYOUT(unit, "(/,/,5X,\"* DISPLACEMENT OF GROUPED PILE \",\"FOUNDATION AT ORIGIN *\")");
    WRITE_LAYOUT(unit, "(/,/,10X,\"  VERTICAL ,\",A2,6X,\"HORIZONTAL Y,\",A2,5X,\"HORIZONTAL Z,\",A2)", L.UL_LEN2,
                 L.UL_LEN2, L.UL_LEN2);
    WRITE_CAP_VALUES(unit, 5, 19, U, 1, 3, false);
    WRITE_LAYOUT(unit, "(/,10X,\"ANGLE ROT. X,\",A3,4X,\"ANGLE ROT. Y,\",A3,4X,\"ANGLE ROT. Z,\",A3)", L.UL_RAD,
                 L.UL_RAD, L.UL_RAD);
    WRITE_CAP_VALUES(unit, 5, 19, U, 4, 6, false);
}

// The cap tables after those of the results file: the summary-tables
// lines, TABLE L on the summary file (followed by NOTE when one is given)
// and the plot-data lines.
void write_other_cap_tables(const CapVector6& LOAD, const CapVector6& U, const std::string* NOTE) {
    const UnitLabels& L = UNIT_LABELS;
    WRITE_CAP_SUMMARY_TABLE_LINES(
        LOAD, U,
        [&L](int st) {
            // Here all six values share one line, so every label must fill 15 characters like the
            // value fields below it: 3 + 7 + 3 + 2 for a load, 1 + 7 + 6 + 1 for a moment. A label
            // of another width would shift those after it.
            WRITE_LAYOUT(st,
                         "(8X,3X,\"LOAD X,\",A3,2X,3X,\"LOAD Y,\",A3,2X,3X,\"LOAD Z,\",A3,2X,1X,\" MOM X,\",A3,A1,A2,1X,"
                         "1X,\" MOM Y,\",A3,A1,A2,1X,1X,\" MOM Z,\",A3,A1,A2)",
                         L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2,
                         L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
        },
        [&L](int st) {
            WRITE_LAYOUT(st,
                         "(8X,4X,\"DISP X,\",A2,2X,4X,\"DISP Y,\",A2,2X,4X,\"DISP Z,\",A2,2X,3X,\" ROT X,\",A3,2X,3X,"
                         "\" ROT Y,\",A3,2X,3X,\" ROT Z,\",A3)",
                         L.UL_LEN2, L.UL_LEN2, L.UL_LEN2, L.UL_RAD, L.UL_RAD, L.UL_RAD);
        });
    // The callback runs before this call returns, so the captured pointer needs to stay valid just
    // that long. The template calls it for the summary file alone, hence the note does not reach
    // the plot data.
    WRITE_CAP_TABLE_L_CLOSE(LOAD, U, [NOTE](int unit, const CapVector6& LD, const CapVector6& UD) {
        write_origin_tables(unit, LD, UD);
        if (NOTE) WRITE_LAYOUT(unit, "(/,/,10X,A)", *NOTE);
    });
}

}  // namespace

// As in two dimensions, the mode selects the caption and not the numbers. The caller has to skip
// the call when no factors are in use.
void WRITE_GROUP_FACTOR_TABLE_3D() {
    const int mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        if (mode == 3 || mode == 4) {
            WRITE_LAYOUT(unit,
                         "(/,7X,\"REDUCTION FACTORS FOR CLOSELY-SPACED PILE\",1X,\"GROUPS, COMBINED Y AND Z "
                         "DIRECTIONS\",/,7X,\"USING A PREDEFINED MOVEMENT\",7X,\"                                 \",/,"
                         "7X,\"     GROUP NO     P-FACTOR     Y-FACTOR        \",/)");
        } else {
            WRITE_LAYOUT(unit,
                         "(/,7X,\"REDUCTION FACTORS FOR CLOSELY-SPACED PILE\",1X,\"GROUPS, COMBINED Y AND Z "
                         "DIRECTIONS\",/,7X,\"ESTIMATED USING MOVEMENT IN\",1X,\"THE DIRECTION OF PILE CAP "
                         "DISPLACEMENTS\",/,7X,\"                                 \",/,7X,\"     GROUP NO     P-FACTOR "
                         "    Y-FACTOR        \",/)");
        }
    }
    // One pair of multipliers per pile stands for both lateral directions, which is why the rows
    // of the two-dimensional table serve here unchanged.
    WRITE_GROUP_FACTOR_ROWS();
}

// The summary-tables heading is needed here because the lines written there later carry none for
// TABLE L. The summary and plot-data files get theirs while the tables are closed.
void WRITE_CAP_TABLE_HEADING_3D() {
    WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,\"* TABLE L *   COMPUTATION ON PILE CAP\")");
    WRITE_LAYOUT(RESULTS_FILE, "(/,/,/,5X,\"* TABLE L *   COMPUTATION ON PILE CAP\")");
}

void WRITE_POINT_TABLES_3D(const FArray<double, 3>& POINT, const CapVector6& LPOINT, const CapVector6& DPOINT,
                           const FText<6>& LROW, const FText<6>& DROW) {
    const UnitLabels& L = UNIT_LABELS;
    // Positions count from 1 like the vector slots, so mark(LROW, 4) reads the character at offset
    // 3, the mark of the moment about X.
    auto mark = [](const FText<6>& row, int i) { return FText<1>(row.view().substr(size_t(i - 1), 1)); };
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        // Unlike the two-dimensional tables, just the results file shows the marks; the summary
        // file gets the plain headings of the origin tables.
        const bool marked = unit == RESULTS_FILE;
        WRITE_LAYOUT(unit, "(/,/,5X,\"* POINT OF DEFINITION\",\" DISPLACEMENT/LOADS *\")");
        WRITE_LAYOUT(unit, "(/,/,10X,\"  COORD. X ,\",A2,6X,\"   COORD. Y ,\",A2,5X,\"   COORD. Z ,\",A2)",
                     L.UL_COORD2, L.UL_COORD2, L.UL_COORD2);
        WRITE_BLANKS(unit, 5);
        for (int i = 1; i <= 3; ++i) WRITE_REAL_FIELD(unit, 19, 5, CONV_DIV12(POINT(i)));
        END_OUTPUT_LINE(unit);

        WRITE_LAYOUT(unit, "(/,/,5X,\"* CONCENTRATED LOAD\",\" AT SPECIFIED POINT *\")");
        // Both headings of each pair must keep the same width, since the values below are written
        // by one common call: A4,A1,3X spans as much as A4,4X. A change to one layout has to be
        // made in the other.
        if (marked)
            WRITE_LAYOUT(unit,
                         "(/,/,11X,\"VERT. LOAD,\",A4,A1,3X,\"HOR. LOAD Y,\",A4,A1,2X,\"HOR. LOAD Z,\",A4,A1)",
                         L.UL_FORCE_OUT4, mark(LROW, 1), L.UL_FORCE_OUT4, mark(LROW, 2), L.UL_FORCE_OUT4,
                         mark(LROW, 3));
        else
            WRITE_LAYOUT(unit, "(/,/,11X,\"VERT. LOAD,\",A4,4X,\"HOR. LOAD Y,\",A4,3X,\"HOR. LOAD Z,\",A4)",
                         L.UL_FORCE_OUT4, L.UL_FORCE_OUT4, L.UL_FORCE_OUT4);
        WRITE_CAP_VALUES(unit, 5, 19, LPOINT, 1, 3, true);
        if (marked)
            WRITE_LAYOUT(unit,
                         "(/,10X,\"MOMENT X ,\",A3,A1,A2,A1,3X,\"MOMENT Y,\",A3,A1,A2,A1,3X,\"MOMENT Z,\",A3,A1,A2,"
                         "A1)",
                         L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, mark(LROW, 4), L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2,
                         mark(LROW, 5), L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, mark(LROW, 6));
        else
            WRITE_LAYOUT(unit,
                         "(/,10X,\"MOMENT X ,\",A3,A1,A2,4X,\"MOMENT Y,\",A3,A1,A2,4X,\"MOMENT Z,\",A3,A1,A2)",
                         L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_FORCE_OUT,
                         L.UL_DASH, L.UL_LEN2);
        // The vector is passed whole and the slot range picks the row, so slots 4 to 6 must hold
        // the moments in the order of the heading.
        WRITE_CAP_VALUES(unit, 5, 19, LPOINT, 4, 6, true);

        WRITE_LAYOUT(unit, "(/,/,5X,\"* DISPLACEMENT OF GROUPED PILE \",\"FOUNDATION AT SPECIFIED POINT *\")");
        if (marked)
            WRITE_LAYOUT(unit,
                         "(/,/,10X,\"  VERTICAL ,\",A2,A1,5X,\"HORIZONTAL Y,\",A2,A1,4X,\"HORIZONTAL Z,\",A2,A1)",
                         L.UL_LEN2, mark(DROW, 1), L.UL_LEN2, mark(DROW, 2), L.UL_LEN2, mark(DROW, 3));
        else
            WRITE_LAYOUT(unit, "(/,/,10X,\"  VERTICAL ,\",A2,6X,\"HORIZONTAL Y,\",A2,5X,\"HORIZONTAL Z,\",A2)",
                         L.UL_LEN2, L.UL_LEN2, L.UL_LEN2);
        WRITE_CAP_VALUES(unit, 5, 19, DPOINT, 1, 3, false);
        if (marked)
            WRITE_LAYOUT(unit,
                         "(/,10X,\"ANGLE ROT. X,\",A3,A1,3X,\"ANGLE ROT. Y,\",A3,A1,3X,\"ANGLE ROT. Z,\",A3,A1)",
                         L.UL_RAD, mark(DROW, 4), L.UL_RAD, mark(DROW, 5), L.UL_RAD, mark(DROW, 6));
        else
            WRITE_LAYOUT(unit, "(/,10X,\"ANGLE ROT. X,\",A3,4X,\"ANGLE ROT. Y,\",A3,4X,\"ANGLE ROT. Z,\",A3)",
                         L.UL_RAD, L.UL_RAD, L.UL_RAD);
        WRITE_CAP_VALUES(unit, 5, 19, DPOINT, 4, 6, false);
    }
}

// The count goes between the results tables and the other files, and also to the log. The null
// note leaves TABLE L on the summary file without a closing line.
void WRITE_CAP_TABLES_3D(const CapVector6& LOAD, const CapVector6& U, const int& ITER) {
    write_origin_tables(RESULTS_FILE, LOAD, U);
    WRITE_LAYOUT(RESULTS_FILE, "(/,/,10X,\"NUMBER OF GLOBAL ITERATIONS = \",I4)", ITER);
    WRITE_GLOBAL_ITERATION_COUNT(ITER);
    write_other_cap_tables(LOAD, U, nullptr);
}

// There is no iteration count to report here, so the log gets no entry and the note takes its
// place. NOTE is passed on by address and used before the function returns.
void WRITE_FLEXIBLE_CAP_TABLES_3D(const CapVector6& LOAD, const CapVector6& U, const std::string& NOTE) {
    write_origin_tables(RESULTS_FILE, LOAD, U);
    WRITE_LAYOUT(RESULTS_FILE, "(/,/,10X,A)", NOTE);
    write_other_cap_tables(LOAD, U, &NOTE);
}

// The summary-tables file gets this heading too, with less space above it; the two-dimensional
// version leaves that file out.
void WRITE_PILE_TABLE_HEADING_3D() {
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE})
        WRITE_LAYOUT(unit, "(/,/,/,5X,\"* TABLE M *   COMPUTATION ON INDIVIDUAL PILE\")");
    WRITE_LAYOUT(SUMMARY_TABLES_FILE, "(/,5X,\"* TABLE M *   COMPUTATION ON INDIVIDUAL PILE\")");
}
