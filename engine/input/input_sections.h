// The readers of the sections of the input data file, in file order, and the
// report header written before them.
// Reads: CROSS_SECTION_INPUT, DIST_LOAD_SETS, ENVELOPE_OPTIONS, INPUT_CONTROL_RECORD, INPUT_PLACES, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE; writes: DIST_LOAD_SETS, ENVELOPE_OPTIONS, LOAD_COMBINATION_TABLE.
#pragma once

// Sections 3 to 5: load cases, load combinations, distributed-load sets.
void READ_LOAD_SECTIONS(int& STATUS);
// Sections 6 to 8: pile groups, pile properties, cross sections.
void READ_PILE_SECTIONS(int& STATUS);
// Sections 9 to 20: soil layers and the optional sections.
void READ_SOIL_SECTIONS(int& STATUS);
