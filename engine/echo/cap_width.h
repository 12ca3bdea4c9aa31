// The width of the pile cap that the analysis uses.
// Reads: CAP_DIMENSIONS, CAP_EQ_DIAMETER, INPUT_CONTROL_RECORD; writes: CAP_DIMENSIONS, CAP_PLATE_INPUT.
#pragma once

// Replaces the input cap width (CAP_DIMENSIONS(2)) in place by the plan
// diagonal in three dimensions, and by the equivalent diameter of an embedded
// cap when one is given (this takes precedence).
void SET_CAP_ANALYSIS_WIDTH();
