// Table J1: the sets of p-y modification factors along the depth, echoed as
// the input gives them.
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/py_modifier_table.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

// Prints each set of p-y modification factors as its own block, with a point count, a heading and
// one row per depth, if the modifier flag is exactly 1.
void ECHO_PY_MODIFIERS() {
    if (INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG != 1) return;
    const PyModifierTable& t = PY_MODIFIER_TABLE;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE J1 *  REDUCTION FACTORS ALONG DEPTH  ')");
    // With no sets the table title still appears, but nothing follows it.
    if (t.NUM_PYMOD_SETS < 1) return;
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF SETS :',I3)", t.NUM_PYMOD_SETS);
    for (int s = 1; s <= t.NUM_PYMOD_SETS; ++s) {
        WRITE_LAYOUT(ECHO_FILE, "(/,8X,'  SET',I3,10X,'NUM OF POINTS',I3,/)", s, t.PYMOD_NROWS(s));
        WRITE_LAYOUT(ECHO_FILE, "(12X,'     DEPTH,',A2,10X,'P-FACTOR   ',10X,'Y-FACTOR   ')",
                     UNIT_LABELS.UL_COORD2);
        for (int r = 1; r <= t.PYMOD_NROWS(s); ++r) {
            WRITE_BLANKS(ECHO_FILE, 11);
            // Only the depth is converted, to match its label; the P and Y factors carry no unit
            // and are printed as stored.
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, CONV_DIV12(t.PYMOD_DEPTH(s, r)));
            WRITE_BLANKS(ECHO_FILE, 9);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, t.PYMOD_PMULT(s, r));
            WRITE_BLANKS(ECHO_FILE, 9);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, t.PYMOD_YMULT(s, r));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }
}
