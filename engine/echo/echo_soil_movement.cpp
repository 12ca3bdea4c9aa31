// Table J2: the free-field soil movement profile, echoed as the input gives
// it (movements in the internal length unit).
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/soil_movement_input.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

// Prints the soil movement profile as one row per depth point, with the movement along y and, in a
// 3D analysis, also along z, if the movement flag is exactly 1.
void ECHO_SOIL_MOVEMENT() {
    if (INPUT_CONTROL_RECORD.SOIL_MOVEMENT_FLAG != 1) return;
    const SoilMovementInput& v = SOIL_MOVEMENT_INPUT;
    const UnitLabels& ul = UNIT_LABELS;
    const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE J2 *  SOIL MOVEMENT DATA       ')");
    if (three_d) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(12X,'POINT',9X,'DEPTH',13X,'MOVE Y-DIR',13X,'MOVE Z-DIR',/,12X,'     ',9X,2X,A2,18X,A2,18X,A2)",
                     ul.UL_COORD2, ul.UL_LEN2, ul.UL_LEN2);
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(12X,'POINT',9X,'DEPTH',13X,'MOVE Y-DIR',/,12X,'     ',9X,2X,A2,18X,A2)",
                     ul.UL_COORD2, ul.UL_LEN2);
    }
    // A count below 1 leaves the title and heading without rows.
    for (int i = 1; i <= v.NUM_SOILMOVE_POINTS; ++i) {
        WRITE_BLANKS(ECHO_FILE, 10);
        WRITE_INT_FIELD(ECHO_FILE, 5, i);
        WRITE_BLANKS(ECHO_FILE, 11);
        // The depth is converted to its UL_COORD2 label, while the movements are printed
        // unconverted under UL_LEN2.
        WRITE_REAL_FIELD(ECHO_FILE, 12, 5, CONV_DIV12(v.SOILMOVE_DEPTH(i)));
        WRITE_BLANKS(ECHO_FILE, 9);
        WRITE_REAL_FIELD(ECHO_FILE, 12, 5, v.SOILMOVE_Y(i));
        // The z movement adds 9 + 12 = 21 columns, which takes the row from 59 to 80; the test
        // must be the one that chose the heading.
        if (three_d) {
            WRITE_BLANKS(ECHO_FILE, 9);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, v.SOILMOVE_Z(i));
        }
        END_OUTPUT_LINE(ECHO_FILE);
    }
}
