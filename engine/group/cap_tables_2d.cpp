/*
 * Writes the cap tables of a two-dimensional loading as fixed-column text on several output files.
 * Values pass through the shared templates of cap_table_lines.h, which scale forces for output and
 * leave displacements as they are, while the headings take their units from UNIT_LABELS. TABLE L
 * on the results file is built by separate calls, heading first and body later, so the order of
 * calls is the order of the text. Nothing is computed here beyond unit conversion.
 */
#include "group/cap_tables_2d.h"

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_table_lines.h"
#include "group/group_log.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "base/ftext.h"
#include "report/field_writers.h"

namespace {

// The two load tables at the origin of the results and summary files.
void write_origin_tables(int unit, const CapVector3& LOAD, const CapVector3& U) {
    // Called directly for the results file and, through WRITE_CAP_TABLE_L_CLOSE, for the summary
    // file, so a change of layout shows in both.
    const UnitLabels& L = UNIT_LABELS;
    WRITE_LAYOUT(unit, "(/,/,5X,\"* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\")");
    WRITE_LAYOUT(unit, "(/,13X,\"VERT. LOAD,\",A4,4X,\"HORI. LOAD,\",A4,4X,\"MOMENT,\",A3,A1,A2)", L.UL_FORCE_OUT4,
                 L.UL_FORCE_OUT4, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
    // The moment in slot 3 takes the same force scaling as the two loads. Its length part is not
    // converted, so its label joins the output force unit to UL_LEN2.
    WRITE_CAP_VALUES(unit, 10, 18, LOAD, 1, 3, true);
    WRITE_LAYOUT(unit, "(/,/,5X,\"* DISPLACEMENT OF GROUPED PILE \",\"FOUNDATION AT ORIGIN *\")");
    WRITE_LAYOUT(unit, "(/,16X,\"VERTICAL,\",A2,6X,\"HORIZONTAL,\",A2,5X,\"ROTATION,\",A3)", L.UL_LEN2, L.UL_LEN2,
                 L.UL_RAD);
    WRITE_CAP_VALUES(unit, 10, 18, U, 1, 3, false);
}

}  // namespace

// The mode changes the caption alone: 3 and 4 announce a predefined movement, any other value the
// movement of the cap. Mode 0 is not filtered out here, so the caller decides whether the table is
// due.
void WRITE_GROUP_FACTOR_TABLE_2D() {
    const int mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        if (mode == 3 || mode == 4) {
            WRITE_LAYOUT(unit,
                         "(/,7X,\"REDUCTION FACTORS FOR CLOSELY-SPACED PILE\",1X,\"GROUPS\",/,7X,\"USING A PREDEFINED "
                         "MOVEMENT\",7X,\"                                 \",/,7X,\"     GROUP NO     P-FACTOR     "
                         "Y-FACTOR        \",/)");
        } else {
            WRITE_LAYOUT(unit,
                         "(/,7X,\"REDUCTION FACTORS FOR CLOSELY-SPACED PILE\",1X,\"GROUPS\",/,7X,\"ESTIMATED USING "
                         "MOVEMENT IN\",1X,\"THE DIRECTION OF PILE CAP DISPLACEMENTS\",/,7X,\"                         "
                         "        \",/,7X,\"     GROUP NO     P-FACTOR     Y-FACTOR        \",/)");
        }
    }
    WRITE_GROUP_FACTOR_ROWS();
}

// The captions of the results and summary files must already be written, because just the
// plot-data file gets its heading here. With NPILE = 0 that heading stands without rows.
void WRITE_GROUP_FACTOR_ROWS() {
    WRITE_LAYOUT(PLOT_DATA_FILE, "(7X,\"*REDUCTION FACTORS FOR CLOSELY-SPACED PILE*\")");
    const GroupFactorBlock& g = GROUP_FACTOR_BLOCK;
    // A row of every pile on each file: each file is flushed once, when the
    // rows are whole, not at each row.
    const UnitFlushHold hold_results(RESULTS_FILE);
    const UnitFlushHold hold_summary(SUMMARY_FILE);
    const UnitFlushHold hold_plot(PLOT_DATA_FILE);
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
            WRITE_BLANKS(unit, 12);
            WRITE_INT_FIELD(unit, 5, p);
            WRITE_BLANKS(unit, 5);
            WRITE_REAL_FIELD(unit, 12, 4, g.GROUP_P_MULT(p));
            WRITE_BLANKS(unit, 1);
            WRITE_REAL_FIELD(unit, 12, 4, g.GROUP_Y_MULT(p));
            END_OUTPUT_LINE(unit);
        }
        // The plot-data row has its own columns and 8 digits instead of 4: 10 + 4 + 18 + 4 + 18 =
        // 54 characters.
        WRITE_INT_FIELD(PLOT_DATA_FILE, 10, p);
        WRITE_BLANKS(PLOT_DATA_FILE, 4);
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, g.GROUP_P_MULT(p));
        WRITE_BLANKS(PLOT_DATA_FILE, 4);
        WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, g.GROUP_Y_MULT(p));
        END_OUTPUT_LINE(PLOT_DATA_FILE);
    }
}

// WRITE_CAP_TABLES_2D puts no TABLE L heading on the results file, so this call has to come before
// it.
void WRITE_CAP_TABLE_HEADING_2D() {
    WRITE_LAYOUT(RESULTS_FILE, "(/,/,/,5X,\"* TABLE L *   COMPUTATION ON PILE CAP\")");
}

void WRITE_POINT_TABLES_2D(const CapVector3& POINT, const CapVector3& LPOINT, const CapVector3& DPOINT,
                           const FText<3>& LROW, const FText<3>& DROW) {
    const UnitLabels& L = UNIT_LABELS;
    // Character i of LROW or DROW marks value i, in the order vertical, horizontal, rotation.
    const FText<1> l1(LROW.view().substr(0, 1)), l2(LROW.view().substr(1, 1)), l3(LROW.view().substr(2, 1));
    const FText<1> d1(DROW.view().substr(0, 1)), d2(DROW.view().substr(1, 1)), d3(DROW.view().substr(2, 1));
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
        WRITE_LAYOUT(unit, "(/,/,5X,\"* POINT OF DEFINITION\",\" DISPLACEMENT/LOADS *\")");
        WRITE_LAYOUT(unit, "(/,/,10X,\"  COORD. X ,\",A2,6X,\"   COORD. Y ,\",A2)", L.UL_COORD2, L.UL_COORD2);
        WRITE_BLANKS(unit, 5);
        // Coordinates are converted by CONV_DIV12 to suit the label UL_COORD2; the displacements
        // below are printed unconverted under UL_LEN2.
        WRITE_REAL_FIELD(unit, 19, 5, CONV_DIV12(POINT(1)));
        WRITE_REAL_FIELD(unit, 19, 5, CONV_DIV12(POINT(2)));
        END_OUTPUT_LINE(unit);
        WRITE_LAYOUT(unit, "(/,/,5X,\"* CONCENTRATED LOAD\",\" AT SPECIFIED POINT *\")");
        // The one-character mark uses up one blank of the spacing, A1,3X in place of the 4X of the
        // origin table, so the columns stay put whether or not a value is marked.
        WRITE_LAYOUT(unit, "(/,13X,\"VERT. LOAD,\",A4,A1,3X,\"HORI. LOAD,\",A4,A1,3X,\"MOMENT,\",A3,A1,A2,A1)",
                     L.UL_FORCE_OUT4, l1, L.UL_FORCE_OUT4, l2, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, l3);
        WRITE_CAP_VALUES(unit, 10, 18, LPOINT, 1, 3, true);
        WRITE_LAYOUT(unit, "(/,/,5X,\"* DISPLACEMENT OF GROUPED PILE \",\"FOUNDATION AT SPECIFIED POINT *\")");
        WRITE_LAYOUT(unit, "(/,16X,\"VERTICAL,\",A2,A1,5X,\"HORIZONTAL,\",A2,A1,4X,\"ROTATION,\",A3,A1)", L.UL_LEN2,
                     d1, L.UL_LEN2, d2, L.UL_RAD, d3);
        WRITE_CAP_VALUES(unit, 10, 18, DPOINT, 1, 3, false);
    }
}

void WRITE_CAP_TABLES_2D(const CapVector3& LOAD, const CapVector3& U, const int& ITER) {
    const UnitLabels& L = UNIT_LABELS;
    write_origin_tables(RESULTS_FILE, LOAD, U);

    WRITE_LAYOUT(RESULTS_FILE, "(/,/,10X,\"NUMBER OF ITERATIONS = \",I3)", ITER);
    WRITE_GLOBAL_ITERATION_COUNT(ITER);

    WRITE_CAP_SUMMARY_TABLE_LINES(
        LOAD, U,
        [&L](int st) {
            // Each label takes 15 characters, for example 3 + 7 + 3 + 2 for a load, to match the
            // 15-wide value fields written under it.
            WRITE_LAYOUT(st, "(8X,3X,\"LOAD X,\",A3,2X,3X,\"LOAD Y,\",A3,2X,1X,\" MOM Z,\",A3,A1,A2)",
                         L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
        },
        [&L](int st) {
            WRITE_LAYOUT(st, "(8X,4X,\"DISP X,\",A2,2X,4X,\"DISP Y,\",A2,2X,3X,\" ROT Z,\",A3)", L.UL_LEN2,
                         L.UL_LEN2, L.UL_RAD);
        });

    // The origin tables are handed over as a function, which the template calls for the summary
    // file after writing the TABLE L heading there.
    WRITE_CAP_TABLE_L_CLOSE(LOAD, U, write_origin_tables);
}

void WRITE_PILE_TABLE_HEADING_2D() {
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE})
        WRITE_LAYOUT(unit, "(/,/,/,5X,\"* TABLE M *   COMPUTATION ON INDIVIDUAL PILE\")");
}
