// The heading of the echo, its option lines and Table B (pile cap options),
// then the cap width that the analysis uses.
#include <string>

#include "base/numeric.h"
#include "echo/cap_width.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/input_control_record.h"
#include "model/run_title.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"

namespace {

// The lines go to the echo only. A flag that is not 1 leaves its line out altogether, so a missing
// line means the option is off.
void write_heading() {
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    WRITE_LAYOUT(ECHO_FILE, "(/,/)");
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,16X,'*****',5X,'INPUT INFORMATION',5X,'*****')");
    // The layout 20A4 takes the title as 20 separate words of four characters, so they are
    // collected first and formatted in one call. RUN_TITLE is read from 1 and the array from 0,
    // hence w - 1.
    FmtArg words[20];
    for (int w = 1; w <= 20; ++w) words[w - 1] = fmt_arg(RUN_TITLE(w));
    std::string out;
    FORMAT_LAYOUT(out, "(/,/,5X,20A4)", words, 20);
    UNIT_WRITE_TEXT(ECHO_FILE, out);
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'ANALYSIS TYPE = ',I1,'D ANALYSIS',5X)", c.ANALYSIS_DIM);
    if (c.BATTER_DEPTH_FLAG == 1) WRITE_LAYOUT(ECHO_FILE, "(/,5X,'ADJUST DEPTH FOR BATTER PILES')");
    if (c.CURVE_EXTEND_FLAG == 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'GENERATE LOAD-DISP (AND T-R) CURVES BASED ON',' SOIL PROFILE')");
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'EXTEND INTERPOLATION FOR L-DP (AND T-R) CURVES')");
    }
    // An unknown unit system prints four blanks, which keeps the A4 field filled.
    const char* system = c.UNIT_SYSTEM == 1 ? "ENGL" : c.UNIT_SYSTEM == 2 ? "METR" : c.UNIT_SYSTEM == 3 ? "OPEN" : "    ";
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'UNITS SYSTEM  = ',A4)", system);
}

// The two-dimensional solution takes the soil in front of an embedded cap
// only as the passive resistance of option 1: with a higher option the run
// goes on without it, and the echo and the runtime log say so.
void warn_cap_soil_not_counted(int embed) {
    // The text carries its own line end because it is written as plain text, without a layout.
    const std::string line = "     WARNING: CONTROL ITEM 3 IS " + std::to_string(embed) +
                             ": A TWO-DIMENSIONAL ANALYSIS TAKES THE PASSIVE RESISTANCE OF AN EMBEDDED CAP ONLY "
                             "WITH ITEM 3 = 1; THE SOIL IN FRONT OF THE CAP IS NOT COUNTED.\n";
    for (const int unit : {RUNTIME_FILE, ECHO_FILE}) UNIT_WRITE_TEXT(unit, line);
}

// The dimensions are printed first; the early returns then select one closing statement. Option 0
// gives "not considered", option 2 in two dimensions the warning, and option 1 the passive
// resistance text alone. Option 2 in three dimensions adds the model lines to that text.
void write_table_b() {
    const UnitLabels& ul = UNIT_LABELS;
    const EmbeddedCapInput& e = EMBEDDED_CAP_INPUT;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE B *  PILE CAP OPTIONS')");
    double dims[3];
    // Only the copies are converted for printing; CAP_DIMENSIONS keeps its values for the
    // analysis.
    for (int k = 1; k <= 3; ++k) dims[k - 1] = CONV_DIV12(CAP_DIMENSIONS(k));
    // As in a Fortran format, 1P stays in force for the later G12.4 fields, so it is given once.
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,5X,'LENGTH,YY    ( ',A2,' ) = ',1P,G12.4,'   ',/,5X,'WIDTH, ZZ    ( ',A2,' ) = ',G12.4,'   ',/,"
                 "5X,'THICKNESS,XX ( ',A2,' ) = ',G12.4)",
                 ul.UL_COORD2, dims[0], ul.UL_COORD2, dims[1], ul.UL_COORD2, dims[2]);
    // The diameter alone decides this line, whereas SET_CAP_ANALYSIS_WIDTH also asks for an
    // embedment option of 1 or more before using it.
    if (CAP_EQ_DIAMETER > 0.0)
        WRITE_LAYOUT(ECHO_FILE, "(5X,'EQ. DIAMETER ( ',A2,' ) = ',1P,G12.4)", ul.UL_COORD2, CONV_DIV12(CAP_EQ_DIAMETER));
    const int embed = INPUT_CONTROL_RECORD.CAP_EMBED_OPTION;
    if (embed < 1) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* PILE CAP DIMENSIONS ARE NOT CONSIDERED',/,5X,'  FOR THE PILE GROUP ANALYSIS ',/)");
        return;
    }
    // This test must come before the passive resistance text, or the echo would announce a
    // resistance that the run leaves out.
    if (embed > 1 && INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        warn_cap_soil_not_counted(embed);
        return;
    }
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,5X,'* PILE CAP IS EMBEDDED AND PASSIVE EARTH',/,5X,'  RESISTANCE IN FRONT OF PILE CAP WILL ',"
                 "'BE CONSIDERED',/)");
    // The model settings below belong to option 2 alone.
    if (embed != 2) return;
    if (e.EMB_CAP_MODEL != 0) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'- USING EQUIVALENT LATERAL SPRING')");
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  INCREMENTS = ',I5)", e.EMB_CAP_INCREMENTS);
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'- USING EQUIVALENT LATERAL LOAD')");
    }
    // Values other than 0 and 1 reach the last branch, which prints the three FHD parameters from
    // the input.
    if (e.EMB_CAP_SOIL_MODEL == 0) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'- USE SOIL MODEL FROM SOIL DATA')");
    } else if (e.EMB_CAP_SOIL_MODEL == 1) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'- USE FHD MODEL BASED ON SOIL ','PARAMETERS')");
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'- USE FHD MODEL, PARAMETERS:    ')");
        WRITE_LAYOUT(ECHO_FILE,
                     "(5X,'  K50    (',A3,'/',A2,'/',A2,') = ',1P,G12.4,'   ',/,5X,'  F ULT  (',A3,'/',A2,')    = ',"
                     "G12.4,'   ',/,5X,'  Y MAX  (',A2,')        = ',G12.4)",
                     ul.UL_FORCE3, ul.UL_LEN2, ul.UL_LEN2, e.EMB_CAP_FHD_PARAMS(1), ul.UL_FORCE3, ul.UL_LEN2,
                     e.EMB_CAP_FHD_PARAMS(2), ul.UL_LEN2, e.EMB_CAP_FHD_PARAMS(3));
    }
}

}  // namespace

void ECHO_CAP_OPTIONS() {
    // Word 0 lies outside the printed title, since write_heading starts at word 1.
    RUN_TITLE(0) = "END ";
    write_heading();
    // A cap without embedment still gets Table B when its dimensions add up to more than a tiny
    // threshold. With option 0, dimensions of 0, 0 and 0 skip the table, while 10, 5 and 3 (sum
    // 18) print it.
    const double sum = CAP_DIMENSIONS(1) + CAP_DIMENSIONS(2) + CAP_DIMENSIONS(3);
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION >= 1 || sum > sp(1e-10f)) write_table_b();
    // Table B prints the input width; the analysis uses the one set here.
    SET_CAP_ANALYSIS_WIDTH();
}
