/*
 * Defines the shared title words and registers a callback that resets them.
 */
#include "model/run_title.h"

#include "base/storage_reset.h"

FArrayX<FText<4>, Ext<0, 40>> RUN_TITLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(RUN_TITLE); });
}
