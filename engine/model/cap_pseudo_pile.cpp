/*
 * Defines the pseudo-pile record and registers its reset during static initialization.
 */
#include "model/cap_pseudo_pile.h"

#include "base/storage_reset.h"

CapPseudoPile CAP_PSEUDO_PILE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CAP_PSEUDO_PILE); });
}
