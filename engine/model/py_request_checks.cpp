/*
 * Defines the request outcomes and registers their reset at start-up.
 */
#include "model/py_request_checks.h"

#include "base/storage_reset.h"

PyRequestChecks PY_REQUEST_CHECKS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_REQUEST_CHECKS); });
}
