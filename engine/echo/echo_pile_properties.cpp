// Table E (pile geometry and properties, pile sections), printed from the
// section table that the echo step builds from the pile properties; the
// moment-curvature set numbers are assigned after the table and before the
// sections take their moduli and sets.
#include "echo/echo_steps.h"
#include "echo/section_table.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_property_input.h"
#include "model/pile_sections.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Prints one row for each pile property and then one row for each section of each property, both
// read from PILE_SECTIONS. The entry point builds that table first, calls the two writers, and
// only then runs the assignment of set numbers and moduli. It therefore does more than report:
// leaving it out would also skip those steps.
void write_properties() {
    const PileSections& S = PILE_SECTIONS;
    const int nprops = PILE_PROPERTY_INPUT.NUM_PILE_PROPS;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,/,/,5X,'* TABLE E *   PILE GEOMETRY AND PROPERTIES ',/,5X,'              PILE TYPE = 1 - DRIVEN "
                 "PILE',/,5X,'                        = 2 - DRILLED SHAFT')");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'PROP  ',' SECTS ','  INC  ','   PILE TYPE',6X,'LENGTH,',A3,4X)",
                 UNIT_LABELS.UL_COORD);
    for (int t = 1; t <= nprops; ++t) {
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 5, t);
        WRITE_INT_FIELD(ECHO_FILE, 7, S.SECT_COUNT(t));
        WRITE_INT_FIELD(ECHO_FILE, 8, S.SECT_TYPE_INCREMENTS(t));
        // The method is printed as its bare number; the lines under the table title explain 1 and
        // 2.
        WRITE_INT_FIELD(ECHO_FILE, 11, S.AXIAL_PILE_METHOD(t));
        WRITE_BLANKS(ECHO_FILE, 3);
        WRITE_REAL_FIELD(ECHO_FILE, 16, 4, CONV_DIV12(S.SECT_TYPE_LENGTH(t)));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

// Section numbers start again at 1 for each property, so the property number is repeated on each
// row to tell them apart. A property with a section count of 0 gets no row here, though it still
// has one in the table before.
void write_sections() {
    PileSections& S = PILE_SECTIONS;
    const int nprops = PILE_PROPERTY_INPUT.NUM_PILE_PROPS;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* PILE SECTIONS *')");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',2X)",
                 UNIT_LABELS.UL_COORD2, UNIT_LABELS.UL_COORD2);
    for (int t = 1; t <= nprops; ++t) {
        for (int s = 1; s <= S.SECT_COUNT(t); ++s) {
            WRITE_BLANKS(ECHO_FILE, 5);
            WRITE_INT_FIELD(ECHO_FILE, 5, t);
            WRITE_INT_FIELD(ECHO_FILE, 8, s);
            WRITE_BLANKS(ECHO_FILE, 1);
            WRITE_REAL_FIELD(ECHO_FILE, 14, 5, CONV_DIV12(S.SECT_FROM(t, s)));
            WRITE_REAL_FIELD(ECHO_FILE, 15, 5, CONV_DIV12(S.SECT_TO(t, s)));
            WRITE_INT_FIELD(ECHO_FILE, 8, S.SECT_XSEC(t, s));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }
}

}  // namespace

void ECHO_PILE_PROPERTIES() {
    // Both writers read section counts, lengths and limits from this table, so it must be built
    // before they run.
    BUILD_SECTION_TABLE();
    write_properties();
    write_sections();
    ASSIGN_MPHI_SET_NUMBERS();
    SET_SECTION_MODULI();
}
