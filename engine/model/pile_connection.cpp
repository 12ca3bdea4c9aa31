/*
 * Defines the connection arrays and registers the callback that resets both.
 */
#include "model/pile_connection.h"

#include "base/storage_reset.h"

PileConnection PILE_CONNECTION;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_CONNECTION); });
}
