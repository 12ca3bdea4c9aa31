/*
 * Writes the value part of the soil table's lines to the echo file, piece by piece onto one open
 * output line. A caller puts out the label and a unit text first, then one of the line writers
 * adds the top and bottom values and ends the line. Resistances go through the pair writer, and
 * through the second-line writer when both pile methods need their own estimates.
 */
#include "echo/echo_soil_table_lines.h"

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace soil_table {

namespace {

// Width and digits of a value field of the table.
constexpr int VALUE_WIDTH = 14;
constexpr int VALUE_DIGITS = 5;
// Label and unit take the first 51 columns of a value line.
constexpr int LABEL_AND_UNIT_WIDTH = 51;
// Blanks between the top and the bottom value.
constexpr int GAP = 4;

void write_value(double x) { WRITE_REAL_FIELD(ECHO_FILE, VALUE_WIDTH, VALUE_DIGITS, x); }

}  // namespace

double force_out(double x) { return FORCE_TO_OUTPUT(x); }

// The conversion to square feet comes first, and its result then goes through the output scaling.
double per_square_foot(double x) { return FORCE_TO_OUTPUT(CONV_MUL144(x)); }

double per_cubic_foot(double x) { return FORCE_TO_OUTPUT(CONV_MUL1728(x)); }

double in_feet(double x) { return CONV_DIV12(x); }

void write_stress_unit(const FText<2>& LEN) {
    const UnitLabels& ul = UNIT_LABELS;
    // The text fills 1+3+1+2+2+1+2 = 12 columns, and the closing $ holds the line open for the
    // values.
    WRITE_LAYOUT(ECHO_FILE, "('(',A3,A1,A2,A2,A1,') ',$)", ul.UL_FORCE_OUT, ul.UL_SLASH, LEN, ul.UL_POW, ul.UL_TWO);
}

void write_modulus_unit(const FText<2>& LEN) {
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "('(',A3,A1,A2,A2,A1,') ',$)", ul.UL_FORCE_OUT, ul.UL_SLASH, LEN, ul.UL_POW, ul.UL_THREE);
}

void write_pair(double top, const char* top_mark, double bottom, const char* bottom_mark) {
    write_value(top);
    if (top_mark != nullptr) {
        WRITE_LAYOUT(ECHO_FILE, top_mark);
    } else {
        // These blanks match the width of a mark, so the bottom value starts in column 51+14+4+1 =
        // 70 either way.
        WRITE_BLANKS(ECHO_FILE, GAP);
    }
    write_value(bottom);
    if (bottom_mark != nullptr) WRITE_LAYOUT(ECHO_FILE, bottom_mark);
    END_OUTPUT_LINE(ECHO_FILE);
}

void write_second_line(bool top_estimated, double top, bool bottom_estimated, double bottom, const char* mark) {
    WRITE_BLANKS(ECHO_FILE, LABEL_AND_UNIT_WIDTH);
    if (top_estimated) {
        write_value(top);
        WRITE_LAYOUT(ECHO_FILE, mark);
    } else {
        // An unmarked top still takes 14+4 = 18 columns, which keeps the bottom estimate under the
        // one above.
        WRITE_BLANKS(ECHO_FILE, VALUE_WIDTH);
        WRITE_BLANKS(ECHO_FILE, GAP);
    }
    if (bottom_estimated) {
        write_value(bottom);
        WRITE_LAYOUT(ECHO_FILE, mark);
    }
    END_OUTPUT_LINE(ECHO_FILE);
}

void write_resistance(double input_top, const PointResistance& top, double input_bottom,
                      const PointResistance& bottom, bool driven, bool drilled, const ResistanceMarks& marks) {
    const bool top_est = top.estimated != 0;
    const bool bottom_est = bottom.estimated != 0;
    if (!top_est && !bottom_est) {
        write_pair(per_square_foot(input_top), nullptr, per_square_foot(input_bottom), nullptr);
        return;
    }
    // The first line shows the driven-pile estimates when some pile is
    // driven, else those of drilled shafts.
    const char* mark = driven ? marks.driven_mark : marks.drilled_mark;
    // Each point is chosen separately, so with only the bottom estimated the top prints its input
    // value unmarked.
    auto first = [&](const PointResistance& r, double input) {
        return per_square_foot(r.estimated != 0 ? (driven ? r.driven : r.drilled) : input);
    };
    write_pair(first(top, input_top), top_est ? mark : nullptr, first(bottom, input_bottom),
               bottom_est ? mark : nullptr);
    *(driven ? marks.driven_written : marks.drilled_written) = true;
    // With drilled shafts alone, the first line already holds their estimates.
    if (driven && drilled) {
        write_second_line(top_est, per_square_foot(top.drilled), bottom_est, per_square_foot(bottom.drilled),
                          marks.drilled_mark);
        *marks.drilled_written = true;
    }
}

}  // namespace soil_table
