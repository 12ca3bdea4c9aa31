// The signs the physical quantities of the input data file can take: one
// table names, for every stored real whose sign is fixed, the quantity and
// its rule (0 or more where 0 means "not given" or "estimated by the
// program"; the sign of a partner value for the points of user curves). A
// value of a soil layer has its rule only in the soil models that read it as
// a magnitude: where the model estimates it from 0 or less, reads 0 or less
// as "none", or does not read it, any sign is taken. Values whose sign is
// meaningful (loads, coordinates, depths on the X axis, angles, offsets)
// have no rule.
// Reads: CAP_DIMENSIONS, CROSS_SECTION_INPUT, DIST_LOAD_SETS, PILE_GROUP_INPUT, PILE_PROPERTY_INPUT, PY_MODIFIER_TABLE, SOIL_LAYER_INPUT, USER_LS_CURVES, USER_TR_CURVES; writes: none.
#pragma once

#include "fileio/free_input.h"

// The rule of the real that item K of a record just read was stored in, or
// none. Returns true when the value keeps its rule (or has none); otherwise
// `why` receives the reason ("VALUE 9 OF THE RECORD IS -2.900000E+07;
// YOUNG'S MODULUS E MUST BE 0 OR MORE") and false is returned.
bool INPUT_VALUE_RULE_HOLDS(const FreeItem* items, int nitems, int K, char* why, int why_size);
