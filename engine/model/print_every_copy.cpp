/*
 * Defines the shared print settings and registers their reset at start-up.
 */
#include "model/print_every_copy.h"

#include "base/storage_reset.h"

PrintEveryCopy PRINT_EVERY_COPY;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PRINT_EVERY_COPY); });
}
