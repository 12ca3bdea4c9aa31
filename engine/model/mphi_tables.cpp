#include "model/mphi_tables.h"

#include "base/storage_reset.h"

MphiTables MPHI_TABLES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(MPHI_TABLES); });
}
