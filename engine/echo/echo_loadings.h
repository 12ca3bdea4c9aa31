// The pieces of Table C of the echo (load cases, combinations and their
// control parameters), shared between the files that write it.
// Reads: CURRENT_LOADING_CONTROL, INPUT_CONTROL_RECORD, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE, UNIT_LABELS; writes: none.
#pragma once

// Everything printed for load case i, with the case's values loaded into the
// current-loading words on the way.
void ECHO_LOAD_CASE(int i);
// The foundation stiffness block of load case i: the stiffness option and the
// level count of the current loading, with the default levels of a case that
// asks for stiffness without giving any (SET_CASE_STIFFNESS_LEVELS), then the
// levels printed.
void ECHO_CASE_STIFFNESS(int i);
// Everything printed for load combination m.
void ECHO_LOAD_COMBINATION(int m);
// The loading kind, the control parameters and the print-option lines of the
// loading whose values are in the current-loading words. A combination's
// print-every line has no blank before "NODE(S)".
void ECHO_LOADING_CONTROL(bool combination);
// The print-option lines of the current-loading words PRINT_OPTION and
// PRINT_EVERY.
void ECHO_PRINT_OPTION_LINES(bool combination);
