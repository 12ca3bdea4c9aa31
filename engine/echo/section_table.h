// The section table (PILE_SECTIONS) built from the pile properties of the
// input; its stiffness values are set by SET_SECTION_STIFFNESS, a later step
// of the echo (echo_steps.h).
// Reads: CROSS_SECTION_INPUT, PILE_PROPERTY_INPUT, PILE_SECTIONS; writes: PILE_SECTIONS.
#pragma once

// The sections of every property as the input gives them, with the end
// marker after the last section; moduli and moment-curvature sets cleared.
void BUILD_SECTION_TABLE();
// The moduli of every section from its cross section and, for a nonlinear
// cross section, its moment-curvature set numbers (assigned before this).
void SET_SECTION_MODULI();
