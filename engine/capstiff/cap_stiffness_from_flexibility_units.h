// The units table that opens the stiffness tables of a flexibility case, and
// the column heading that it shares with each table.
// Reads: UNIT_LABELS; writes: none.
#pragma once

// To the unit: the column heading of a stiffness table, the component
// numbers for the full matrix, K11, K22, ... for the diagonal only.
void WRITE_CAP_STIFFNESS_HEADING(int unit, int DIAGONLY, int NDOF);

// To the unit: the units of every stiffness term, for the full matrix or the
// diagonal only (DIAGONLY 1), in the three-component form (NDOF 3) or the
// six-component form (any other NDOF).
void WRITE_CAP_STIFFNESS_UNITS(int unit, int DIAGONLY, int NDOF);
