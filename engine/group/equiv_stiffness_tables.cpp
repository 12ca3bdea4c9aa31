/*
 * Writes the equivalent stiffnesses stored for each pile: a line for the pile head, the station
 * spacing, then one line per station. The values are printed as stored, with 8 digits and no unit
 * scaling, so the results block must be filled beforehand. The two writers are not
 * interchangeable, because the two models keep the spacing in different places.
 */
#include "group/equiv_stiffness_tables.h"

#include "fileio/units.h"
#include "fileio/unit_numbers.h"
#include "model/equiv_stiffness_results.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "report/field_writers.h"

namespace {

// Increments of the pile's property: the pile has stations 1 .. n + 1 in
// slots 4 .. n + 4.
int increments(int p) { return PILE_SECTIONS.SECT_TYPE_INCREMENTS(PILE_GEOM.PILE_PROPERTY(p)); }

}  // namespace

// For the two-dimensional model, where STATION_SPACING really holds the spacing. Used on
// three-dimensional results, it would print the torsional secant as a spacing.
void WRITE_EQUIV_STIFFNESS() {
    const EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
    const int u = EQUIV_STIFFNESS_FILE;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        const int n = increments(p);
        WRITE_LAYOUT(u, "('* PILE GROUP *',I6)", p);
        WRITE_LAYOUT(u, "(7X,'* PILE TOP EQUIVALENT STIFFNESSES')");
        WRITE_REAL_FIELD(u, 17, 8, E.HEAD_AXIAL_FORCE(p));
        WRITE_REAL_FIELD(u, 17, 8, E.HEAD_AXIAL_SECANT(p));
        END_OUTPUT_LINE(u);
        WRITE_LAYOUT(u, "(7X,'* EQUIVALENT STIFFNESSES ALONG PILE')");
        WRITE_BLANKS(u, 6);
        WRITE_REAL_FIELD(u, 16, 8, E.STATION_SPACING(p));
        END_OUTPUT_LINE(u);
        // Station 1 sits in slot 4, so a pile of 50 increments prints slots 4 to 54, which is 51
        // lines.
        for (int r = 4; r <= n + 4; ++r) {
            WRITE_BLANKS(u, 6);
            WRITE_REAL_FIELD(u, 16, 8, E.STATION_POSITION(p, r));
            WRITE_REAL_FIELD(u, 17, 8, E.EQUIV_SOIL_MODULUS_1(p, r));
            END_OUTPUT_LINE(u);
        }
    }
}

void WRITE_EQUIV_STIFFNESS_3D() {
    const EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
    const int u = EQUIV_STIFFNESS_FILE;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        const int n = increments(p);
        WRITE_LAYOUT(u, "('* PILE GROUP *',I6)", p);
        WRITE_LAYOUT(u, "(7X,'* PILE TOP EQUIVALENT STIFFNESSES')");
        WRITE_REAL_FIELD(u, 17, 8, E.HEAD_AXIAL_FORCE(p));
        WRITE_REAL_FIELD(u, 17, 8, E.HEAD_AXIAL_SECANT(p));
        // In three dimensions the third per-pile field holds the torsional
        // secant and the spacing sits in slot 0 of the positions.
        WRITE_REAL_FIELD(u, 17, 8, E.STATION_SPACING(p));
        END_OUTPUT_LINE(u);
        WRITE_LAYOUT(u, "(7X,'* EQUIVALENT STIFFNESSES ALONG PILE')");
        WRITE_BLANKS(u, 6);
        // Slot 0 lies outside the station range, which starts at 4, so the spacing kept there does
        // not show up among the positions below.
        WRITE_REAL_FIELD(u, 16, 8, E.STATION_POSITION(p, 0));
        END_OUTPUT_LINE(u);
        for (int r = 4; r <= n + 4; ++r) {
            WRITE_BLANKS(u, 6);
            WRITE_REAL_FIELD(u, 16, 8, E.STATION_POSITION(p, r));
            WRITE_REAL_FIELD(u, 17, 8, E.EQUIV_SOIL_MODULUS_1(p, r));
            // The second modulus is the extra column of this model; the two-dimensional writer
            // stops after the first.
            WRITE_REAL_FIELD(u, 17, 8, E.EQUIV_SOIL_MODULUS_2(p, r));
            END_OUTPUT_LINE(u);
        }
    }
}
