/*
 * Writes a plate step's displacements and then its reactions to the plate echo, as two tables with
 * one line per node, each read from a vector of six consecutive values per node.
 */
#include "capplate/plate_step_reports.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_control.h"

void WRITE_PLATE_DISPL_REACT(const DArray<double, 1>& ASDIS, const DArray<double, 1>& NODAL_RHS,
                             const DArray<int, 1>& /*RESTRAINED_NODE*/, const DArray<int, 2>& /*RESTRAINT_CODE*/) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    constexpr int out = PLATE_ECHO_FILE;
    WRITE_LAYOUT(out, "('   STEP =',I5,'   TIME =',F10.4)", c.PLATE_STEP, c.PLATE_TCUR);
    WRITE_LAYOUT(out, "(/,' ',5X,'DISPLACEMENTS')");
    WRITE_LAYOUT(out,
                 "(/,' ',5X,'NODE',5X,'X-DISP',8X,'Y-DISP',7X,'Z-DISP',8X,'XZ-ROT.',7X,'YZ-ROT.',7X,'Z-ROT')");
    for (int n = 1; n <= c.NPOIN; ++n) {
        // Offset of the node's first value: node 3 has b = 12 and prints entries 13 to 18.
        const int b = 6 * (n - 1);
        WRITE_LAYOUT(out, "(I10,6E14.6)", n, ASDIS(b + 1), ASDIS(b + 2), ASDIS(b + 3), ASDIS(b + 4), ASDIS(b + 5),
                     ASDIS(b + 6));
    }
    WRITE_LAYOUT(out, "(/,' ',5X,'REACTIONS')");
    WRITE_LAYOUT(out,
                 "(/,' ',5X,'NODE',4X,'X-FORCE',7X,'Y-FORCE',7X,'Z-FORCE',6X,'XZ-MOMENT',6X,'YZ-MOMENT',5X,'Z-MOMENT')");
    // Every node is listed, restrained or not; SOLVE_FRONTAL leaves 0 in NODAL_RHS at each DOF
    // that is not prescribed.
    for (int n = 1; n <= c.NPOIN; ++n) {
        const int b = 6 * (n - 1);
        WRITE_LAYOUT(out, "(I10,6E14.6)", n, NODAL_RHS(b + 1), NODAL_RHS(b + 2), NODAL_RHS(b + 3), NODAL_RHS(b + 4),
                     NODAL_RHS(b + 5), NODAL_RHS(b + 6));
    }
}
