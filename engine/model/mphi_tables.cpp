/*
 * Binds the moment-curvature tables' global reference to storage from LARGE_BLOCK.
 */
#include "model/mphi_tables.h"

#include "base/large_block.h"

MphiTables& MPHI_TABLES{LARGE_BLOCK<MphiTables>("MPHI_TABLES")};
