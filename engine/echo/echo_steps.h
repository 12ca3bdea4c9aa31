// The steps of the input echo, in the order ECHO_INPUT runs them. Each writes
// its tables to the echo file and calls, at its point of the sequence, the
// routines that build the derived storage that later steps and the analyses
// read (pile_geometry.h, section_table.h, loading_control_words.h,
// cap_width.h); the steps named BUILD_ and SET_ build storage themselves.
// Reads: INPUT_CONTROL_RECORD, INPUT_PY_CURVES, PILE_PROPERTY_INPUT, PILE_SECTIONS, PY_CURVE_TABLE, PY_MODIFIER_TABLE, PY_REQUESTS, SOIL_MOVEMENT_INPUT, UNIT_LABELS; writes: PILE_SECTIONS, PY_CURVE_TABLE, PY_REQUESTS.
#pragma once

// Heading, option lines and Table B (pile cap options); the cap width used by
// the analysis.
void ECHO_CAP_OPTIONS();
// Table C: load cases, envelopes, load combinations, distributed-load sets.
void ECHO_LOADINGS();
// The per-pile storage, then Table D.
void ECHO_PILE_GROUPS();
// Table E and the section table, with the moment-curvature set numbers.
void ECHO_PILE_PROPERTIES();
// The moment-curvature set numbers of the nonlinear cross sections, assigned
// after the pile sections of Table E are printed and before they are copied
// into the section table.
void ASSIGN_MPHI_SET_NUMBERS();
// The cross sections and their properties table.
void ECHO_CROSS_SECTIONS();
// The stiffness values of the section table.
void SET_SECTION_STIFFNESS();
// The soil layers and the soil profile.
void BUILD_SOIL_PROFILE();
// Table F.
void ECHO_SOIL_TABLE(int& STATUS);
// Requests of printed p-y curves and Table G.
void ECHO_PY_REQUESTS();
void BUILD_PY_CURVE_TABLE();
// Table H with the generated axial load-settlement curves.
// Every pile whose soil springs or generated axial or torsion curves need the
// widths of its sections has them: a section of zero (or no positive)
// diameter stops the run with status 46 and names the cross section.
bool CHECK_PILE_WIDTHS(int& STATUS);
void BUILD_AXIAL_CURVES(int& STATUS);
// Table I (three dimensions) with the generated torque-rotation curves.
void BUILD_TORSION_CURVES(int& STATUS);
// Tables J, J1, J2 and K.
void BUILD_MPHI_TABLES();
void ECHO_PY_MODIFIERS();
void ECHO_SOIL_MOVEMENT();
void SET_GROUP_FACTORS();
