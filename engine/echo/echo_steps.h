// The steps of the input echo, in the order ECHO_INPUT runs them. Each writes
// its tables to the echo file and calls, at its point of the sequence, the
// routines that build the derived storage that later steps and the analyses
// read (pile_geometry.h, section_table.h, loading_control_words.h,
// cap_width.h); the steps named BUILD_ and SET_ build storage themselves.
// Reads: CAP_DIMENSIONS, CAP_EQ_DIAMETER, CROSS_SECTION_INPUT, CURVE_GEN_LISTS, DIST_LOAD_SETS, EMBEDDED_CAP_INPUT, ENVELOPE_OPTIONS, GEN_LS_TABLE, GEN_TR_TABLE, GROUP_FACTOR_BLOCK, GROUP_MOVEMENT_YZ, INPUT_CONTROL_RECORD, INPUT_PLACES, INPUT_PY_CURVES, LAYER_BOTTOM_DEPTH, LAYER_TOP_DEPTH, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE, MPHI_TABLES, NUMERIC_CONSTANTS, NUM_SOIL_LAYERS, PILE_CONNECTION, PILE_GEOM, PILE_GEOM_SPACING_2D, PILE_GROUP_INPUT, PILE_PROPERTY_INPUT, PILE_SECTIONS, PY_CURVE_TABLE, PY_MODIFIER_TABLE, PY_REQUESTS, RUN_TITLE, SECTION_MPHI_INPUT, SOIL_LAYER_INPUT, SOIL_MODEL_CODE, SOIL_MOVEMENT_INPUT, SOIL_PROFILE, UNIT_LABELS, USER_LS_CURVES, USER_LS_TABLE, USER_MPHI_CURVES, USER_TR_CURVES, USER_TR_TABLE; writes: CROSS_SECTION_INPUT, GEN_LS_TABLE, GEN_TR_TABLE, GROUP_FACTOR_BLOCK, LAYER_BOTTOM_DEPTH, LAYER_TOP_DEPTH, MPHI_TABLES, NUM_LS_POINTS, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, PY_CURVE_TABLE, PY_REQUESTS, RUN_TITLE, SOIL_MODEL_CODE, SOIL_PROFILE, USER_LS_TABLE, USER_TR_TABLE.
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
