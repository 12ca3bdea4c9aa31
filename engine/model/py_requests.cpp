/*
 * Defines the printed curve requests and registers their reset.
 */
#include "model/py_requests.h"

#include "base/storage_reset.h"

PyRequests PY_REQUESTS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_REQUESTS); });
}
