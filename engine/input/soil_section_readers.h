// The readers of sections 9 to 20 of the input data file; READ_SOIL_SECTIONS
// calls them in file order, each only when its section is present. Each one
// begins with the section header line and leaves STATUS non-zero on failure.
// Reads: CROSS_SECTION_INPUT, CURVE_FILE_OPTIONS, CURVE_GEN_LISTS, INPUT_CONTROL_RECORD, INPUT_PY_CURVES, PILE_GROUP_INPUT, PY_MODIFIER_TABLE, PY_REQUESTS, SECTION_MPHI_INPUT, SOIL_LAYER_INPUT, SOIL_MOVEMENT_INPUT, UNIT_LABELS, USER_LS_CURVES, USER_MPHI_CURVES, USER_TR_CURVES; writes: CURVE_FILE_OPTIONS, CURVE_GEN_LISTS, INPUT_PY_CURVES, PY_MODIFIER_TABLE, PY_REQUESTS, SECTION_MPHI_INPUT, SOIL_LAYER_INPUT, SOIL_MOVEMENT_INPUT, USER_LS_CURVES, USER_MPHI_CURVES, USER_TR_CURVES.
#pragma once

#include "input/input_reader.h"

// Section 9: the soil layers (always present).
void READ_SOIL_LAYER_SECTION(int& STATUS);
// Section 10: the printed p-y curve requests.
void READ_PY_PRINT_SECTION(int& STATUS);
// Section 11: the user p-y curves.
void READ_PY_INPUT_SECTION(int& STATUS);
// Sections 12 and 13: the piles of the generated load-settlement curves
// (always present) and of the generated torque-rotation curves (3D only).
void READ_LS_GEN_SECTION(int& STATUS);
void READ_TR_GEN_SECTION(int& STATUS);
// Sections 14 and 15: the user load-settlement and torque-rotation curves.
void READ_USER_LS_SECTION(int& STATUS);
void READ_USER_TR_SECTION(int& STATUS);
// Section 16: the user moment-curvature sets.
void READ_USER_MPHI_SECTION(int& STATUS);
// Section 17: the moment-curvature data of the cross sections.
void READ_SECTION_MPHI_SECTION(int& STATUS);
// Section 18: the p-y modification factors along the depth.
void READ_PY_MODIFIER_SECTION(int& STATUS);
// Section 19: the free-field soil movement (the point count is 0 without it).
void READ_SOIL_MOVEMENT_SECTION(int& STATUS);
// Section 20: the options of the curve file.
void READ_CURVE_FILE_SECTION(int& STATUS);

// A record of one count: read over the stored word (an empty value keeps it),
// checked against 0..limit (code 44) and stored only when valid.
inline bool READ_COUNT_RECORD(int& STATUS, const char* what, int& stored, int limit) {
    int n = stored;
    if (!INPUT_RECORD(STATUS, what, n)) return false;
    if (!INPUT_CHECK_COUNT(STATUS, what, n, limit)) return false;
    stored = n;
    return true;
}

// The depths of soil layer I, just read from LINE (WHAT names the record):
// code 46 for a layer without thickness or written bottom first, and for a
// layer that begins above the bottom of the layer before it (its depths on
// LINE_ABOVE), naming both layers; a gap between the two is warned of in the
// runtime log and the echo.
bool CHECK_SOIL_LAYER_DEPTHS(int& STATUS, int I, const char* WHAT, int LINE, int LINE_ABOVE);

// Code 46 for a count that must be at least 1 (later code indexes its last
// entry or divides by it).
bool CHECK_COUNT_NOT_ZERO(int& STATUS, const char* what, int value);
// Code 46 for a pile number outside the group rows of the input.
bool CHECK_PILE_NUMBER(int& STATUS, const char* what, int pile);
