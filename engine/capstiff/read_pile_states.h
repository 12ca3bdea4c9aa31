// The states of the piles after the accepted run of an estimation point, read
// back from the equivalent-stiffness file into PILE_STATE_ARRAYS.
// Reads: INPUT_CONTROL_RECORD, PILE_GEOM, PILE_STATE_ARRAYS, RUN_FILE_NAMES; writes: PILE_STATE_ARRAYS.
#pragma once

// Opens EQUIV_STIFFNESS_FILE by its path for reading (the run's own writing
// unit must be closed first: the reading replaces it), reads the per-pile
// head values and station moduli, turns the moduli into node springs and
// closes the file. A file that cannot be opened, ends early or holds a field
// that is no number sets STATUS to ZORVA_STATUS_PILE_STATES_UNREADABLE with
// the file, line and pile in the error detail; the piles read before keep
// their new values.
void READ_PILE_STATES(int& STATUS);
