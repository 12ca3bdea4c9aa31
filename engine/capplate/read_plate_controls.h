// The head of the plate deck: the title and the two control records, the
// values the plate driver fixes from them, and the sizing of the work arrays.
// Reads: PLATE_FE_ARRAYS, PLATE_FE_CONTROL; writes: PLATE_FE_ARRAYS, PLATE_FE_CONTROL.
#pragma once

// Reads the title (echoed to the plate echo) and the two control records
// into PLATE_FE_CONTROL and fixes the derived values (NCASE, NTYPE, NDOFN,
// NPROP, NDIME, NSTRE, NEVAB). The reading starts at the deck's beginning
// (PLATE_DECK_BEGIN). Status 54 when a record cannot be read or a section
// count is negative; 55 when the stepping values cannot be used (DT or DTMIN
// not above 0, TEND below TINI) or NNODE lies within 3 .. 9 but is not a node
// count the element has shape functions for (4, 8 or 9).
void READ_PLATE_CONTROLS(int& STATUS);

// Sizes every work array of PLATE_FE_ARRAYS from the counts of
// PLATE_FE_CONTROL, all values 0. Counts that the control-value check will reject size nothing, so that the
// check can report them. Status 57 when the storage cannot be obtained (the
// arrays are then released).
void SIZE_PLATE_WORK_ARRAYS(int& STATUS);
