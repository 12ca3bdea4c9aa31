// The table "* PILE CROSS SECTIONS PROPERTIES *": the diameter, area,
// moments of inertia, torsional rigidity and capacities that the analysis
// uses, elastic sections first (tapered ones with a top and a bottom row),
// then the nonlinear ones with their constant-EI moments of inertia or the
// user moment-curvature sets of a user-defined EI section.
#include <algorithm>

#include "echo/cross_section_echo.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Prints the cross-section table in two groups, elastic and nonlinear, each with a heading that
// suits the dimension of the analysis. The entry point counts the sections of each group, writes a
// heading where the count is at least 1, and passes the section numbers to the row writers. Both
// kinds of row read their sizes and capacities from the same input array through the small helpers
// that follow, which also convert the units. Rows are built up field by field and closed by
// END_OUTPUT_LINE, so the widths in the writers and the headings have to be changed together.
double col(int j, int k) { return CROSS_SECTION_INPUT.XSEC_ELASTIC(j, k); }

// The conversion must follow the power of length: first for a diameter, second for an area, fourth
// for a moment of inertia, as the exponents in the heading labels show.
double dim(int j, int k) { return CONV_MUL1E3(col(j, k)); }
double area(int j, int k) { return CONV_MUL1E6(col(j, k)); }
// Unlike its neighbours this takes a value and not a column, so callers read the column with col
// first.
double inertia(double v) { return CONV_MUL1E12(v); }
// Moments and GJ pass through here as well. They get the force conversion alone, so their length
// part stays as stored, which is why their headings use UL_LEN2 and not UL_DIM2.
double force(int j, int k) { return FORCE_TO_OUTPUT(col(j, k)); }

void text3(const char* t) { WRITE_CHAR3(ECHO_FILE, FText<3>(t)); }

// The values of one row, from the top columns (offset 0) or the bottom ones (18).
void elastic_values_2d(int j, int off) {
    WRITE_REAL_FIELD(ECHO_FILE, 14, 5, dim(j, XSEC_DIAMETER + off));
    WRITE_REAL_FIELD(ECHO_FILE, 14, 5, area(j, XSEC_AREA + off));
    WRITE_REAL_FIELD(ECHO_FILE, 14, 5, inertia(col(j, XSEC_IZ + off)));
    WRITE_REAL_FIELD(ECHO_FILE, 14, 5, force(j, XSEC_MN + off));
    WRITE_REAL_FIELD(ECHO_FILE, 14, 5, force(j, XSEC_VN + off));
    END_OUTPUT_LINE(ECHO_FILE);
}

// The 3D row adds Iy and GJ to the five values of the 2D row, and uses fields of 12 columns with 4
// decimals to make room for them.
void elastic_values_3d(int j, int off) {
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, dim(j, XSEC_DIAMETER + off));
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, area(j, XSEC_AREA + off));
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, inertia(col(j, XSEC_IZ + off)));
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, inertia(col(j, XSEC_IY + off)));
    WRITE_BLANKS(ECHO_FILE, 1);
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, force(j, XSEC_GJ + off));
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, force(j, XSEC_MN + off));
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, force(j, XSEC_VN + off));
    END_OUTPUT_LINE(ECHO_FILE);
}

// An untapered section gives one row. A tapered one gives two, marked TOP and BOT, with the
// section number on the first only.
void elastic_rows(int j, bool three_d) {
    const bool tapered = CROSS_SECTION_INPUT.XSEC_TAPERED(j) != 0;
    if (!three_d) {
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 5, j);
        WRITE_BLANKS(ECHO_FILE, 1);
        if (tapered) {
            WRITE_BLANKS(ECHO_FILE, 1);
            text3("TOP");
            WRITE_BLANKS(ECHO_FILE, 1);
        } else {
            // Five blanks stand in for the mark and the blank on each side of it, so the values
            // start in the same column with or without a taper.
            WRITE_BLANKS(ECHO_FILE, 5);
        }
        elastic_values_2d(j, 0);
        if (!tapered) return;
        // These 11 blanks cover the number field of the top row (5 + 5 + 1). With the mark, both
        // rows use 16 columns before the first value.
        WRITE_BLANKS(ECHO_FILE, 11);
        WRITE_BLANKS(ECHO_FILE, 1);
        text3("BOT");
        WRITE_BLANKS(ECHO_FILE, 1);
        // The bottom columns repeat the order of the top ones at a fixed distance, so a single
        // offset reaches all the values of the row.
        elastic_values_2d(j, XSEC_BOTTOM);
        return;
    }
    WRITE_BLANKS(ECHO_FILE, 2);
    WRITE_INT_FIELD(ECHO_FILE, 5, j);
    WRITE_BLANKS(ECHO_FILE, 1);
    if (tapered) {
        WRITE_BLANKS(ECHO_FILE, 1);
        text3("TOP");
    } else {
        WRITE_BLANKS(ECHO_FILE, 4);
    }
    elastic_values_3d(j, 0);
    if (!tapered) return;
    // As in 2D, the blanks replace the number field (2 + 5 + 1 = 8), and the values of both rows
    // start after 12 columns.
    WRITE_BLANKS(ECHO_FILE, 8);
    WRITE_BLANKS(ECHO_FILE, 1);
    text3("BOT");
    elastic_values_3d(j, XSEC_BOTTOM);
}

// A user-defined EI section names its moment-curvature set per direction;
// set 0 there means a constant EI from the moment of inertia. Every other
// nonlinear section takes its stiffness from its own set, not shown here.
struct NonlinearStiffness {
    // A zero is printed where no constant EI applies.
    double inertia = 0.0;
    int index = 0;
};

// At most one of the two results is filled. For kind 10, set 0 gives the inertia with index 0, and
// set 3 gives inertia 0 with index 3; a negative set leaves both at zero, as does any other kind.
NonlinearStiffness nonlinear_stiffness(int j, int set_column, int inertia_column) {
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    NonlinearStiffness s;
    if (X.XSEC_NL_KIND(j) != 10) return s;
    const int set = X.XSEC_NL_INT(j, set_column);
    // The inertia is converted here, so the row writer prints it as it is; a second conversion
    // would scale it twice.
    if (set == 0) s.inertia = inertia(col(j, inertia_column));
    if (set >= 1) s.index = set;
    return s;
}

void nonlinear_row(int j, bool three_d) {
    const NonlinearStiffness z = nonlinear_stiffness(j, XSEC_NL_MPHI_SET_Z, XSEC_IZ);
    if (!three_d) {
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 5, j);
        WRITE_BLANKS(ECHO_FILE, 1);
        // The space of the taper mark stays blank, which lines these rows up with the elastic ones
        // as far as the inertia column.
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_REAL_FIELD(ECHO_FILE, 14, 5, dim(j, XSEC_DIAMETER));
        WRITE_REAL_FIELD(ECHO_FILE, 14, 5, area(j, XSEC_AREA));
        WRITE_REAL_FIELD(ECHO_FILE, 14, 5, z.inertia);
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 5, z.index);
        WRITE_REAL_FIELD(ECHO_FILE, 14, 5, force(j, XSEC_MN));
        WRITE_REAL_FIELD(ECHO_FILE, 14, 5, force(j, XSEC_VN));
        END_OUTPUT_LINE(ECHO_FILE);
        return;
    }
    // The y direction has its own set and inertia, so one direction can show a constant EI while
    // the other shows a set index.
    const NonlinearStiffness y = nonlinear_stiffness(j, XSEC_NL_MPHI_SET_Y, XSEC_IY);
    WRITE_BLANKS(ECHO_FILE, 2);
    WRITE_INT_FIELD(ECHO_FILE, 5, j);
    WRITE_BLANKS(ECHO_FILE, 1);
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, dim(j, XSEC_DIAMETER));
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, area(j, XSEC_AREA));
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, z.inertia);
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, y.inertia);
    WRITE_BLANKS(ECHO_FILE, 2);
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, force(j, XSEC_GJ));
    WRITE_BLANKS(ECHO_FILE, 2);
    WRITE_INT_FIELD(ECHO_FILE, 5, z.index);
    WRITE_BLANKS(ECHO_FILE, 4);
    WRITE_INT_FIELD(ECHO_FILE, 5, y.index);
    WRITE_BLANKS(ECHO_FILE, 4);
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, force(j, XSEC_MN));
    WRITE_REAL_FIELD(ECHO_FILE, 11, 4, force(j, XSEC_VN));
    END_OUTPUT_LINE(ECHO_FILE);
}

}  // namespace

void ECHO_SECTION_PROPERTIES() {
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    const UnitLabels& ul = UNIT_LABELS;
    // Only the value 3 selects the 3D layout.
    const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
    // Keeps the loops within the section arrays: a negative count becomes 0 and one above the
    // maximum is cut to it.
    const int n = std::clamp(X.NUM_CROSS_SECTIONS, 0, MAX_CROSS_SECTIONS);

    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* PILE CROSS SECTIONS PROPERTIES *')");
    int elastic = 0;
    // Counting first allows the heading of an empty group to be left out. With flags 0, 1, 0, 1, 0
    // there are 3 elastic sections and 5 - 3 = 2 nonlinear ones.
    for (int j = 1; j <= n; ++j) elastic += X.XSEC_NONLINEAR(j) == 0 ? 1 : 0;
    const int nonlinear = n - elastic;

    if (elastic >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'         ELASTIC SECTIONS         ')");
        if (three_d) {
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,2X,'  SECT',9X,'DIAM,',A2,3X,'AREA,',A2,A2,A1,2X,' Iz,',A2,A2,A1,3X,' Iy,',A2,A2,A1,2X,"
                         "' GJ,',A3,A1,A2,A2,A1,2X,' Mn,',A3,A1,A2,3X,' Vn,',A3)",
                         ul.UL_DIM2, ul.UL_DIM2, ul.UL_POW, ul.UL_TWO, ul.UL_DIM2, ul.UL_POW, ul.UL_FOUR, ul.UL_DIM2,
                         ul.UL_POW, ul.UL_FOUR, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_POW, ul.UL_TWO,
                         ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT);
        } else {
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,5X,'  SECT',11X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,'  I,',A2,A2,A1,4X,' Mn,',A3,A1,A2,5X,"
                         "' Vn,',A3)",
                         ul.UL_DIM2, ul.UL_DIM2, ul.UL_POW, ul.UL_TWO, ul.UL_DIM2, ul.UL_POW, ul.UL_FOUR,
                         ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT);
        }
        // Rows keep the section's own number, so the numbers can have gaps: the flags in the
        // example above list 1, 3 and 5 here.
        for (int j = 1; j <= n; ++j) {
            if (X.XSEC_NONLINEAR(j) == 0) elastic_rows(j, three_d);
        }
    }

    if (nonlinear >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'         NONLINEAR SECTIONS       ')");
        if (three_d) {
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,2X,'  SECT',4X,'DIAM,',A2,2X,'AREA,',A2,A2,A1,1X,' Iz,',A2,A2,A1,2X,' Iy,',A2,A2,A1,1X,"
                         "' GJ,',A3,A1,A2,A2,A1,2X,' EIz IND ',' EIy IND ',1X,' Mn,',A3,A1,A2,3X,' Vn,',A3)",
                         ul.UL_DIM2, ul.UL_DIM2, ul.UL_POW, ul.UL_TWO, ul.UL_DIM2, ul.UL_POW, ul.UL_FOUR, ul.UL_DIM2,
                         ul.UL_POW, ul.UL_FOUR, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_POW, ul.UL_TWO,
                         ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT);
        } else {
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,5X,'  SECT',11X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,'  I,',A2,A2,A1,4X,' EI INDEX ',4X,"
                         "' Mn,',A3,A1,A2,5X,' Vn,',A3)",
                         ul.UL_DIM2, ul.UL_DIM2, ul.UL_POW, ul.UL_TWO, ul.UL_DIM2, ul.UL_POW, ul.UL_FOUR,
                         ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT);
        }
        // A section flag other than 0 and 1 counts here but has no row.
        for (int j = 1; j <= n; ++j) {
            if (X.XSEC_NONLINEAR(j) == 1) nonlinear_row(j, three_d);
        }
    }
}
