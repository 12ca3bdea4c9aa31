/*
 * Defines both groups of envelope options, cleared by one registered reset.
 */
#include "model/envelope_options.h"

#include "base/storage_reset.h"

EnvelopeOptions ENVELOPE_OPTIONS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(ENVELOPE_OPTIONS); });
}
