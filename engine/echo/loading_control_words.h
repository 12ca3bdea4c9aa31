// The current-loading words that the echo loads with each loading's values
// before it prints them, and the default stiffness levels it stores into a
// load case. The loading control loads the words again for each loading it
// analyses; the default levels stay in the case for the analysis.
// Reads: ENVELOPE_OPTIONS, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE; writes: CURRENT_LOADING_CONTROL, LOAD_CASE_TABLE.
#pragma once

// The stiffness option and the level count of load case i into the
// current-loading words; a case that asks for stiffness without giving levels
// receives ten default levels, 0.1 and log10(2) to log10(10).
void SET_CASE_STIFFNESS_LEVELS(int i);
// The control values of load case i into the current-loading words.
void SET_CASE_CONTROL_WORDS(int i);
// The control values of load combination m into the current-loading words.
void SET_COMBINATION_CONTROL_WORDS(int m);
// The print option and step of the case envelopes, or of the combination
// envelopes, into the current-loading words.
void SET_ENVELOPE_PRINT_WORDS(bool combination);
