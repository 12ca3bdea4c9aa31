/*
 * Defines the step state and one callback that resets its three objects together.
 */
#include "model/group_step_state.h"

#include "base/storage_reset.h"

double TCUR = 0.0;
CapPassiveState CAP_PASSIVE_STATE;
int CAP_PY_ACTIVE = 0;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    TCUR = 0.0;
    RESET_BLOCK(CAP_PASSIVE_STATE);
    CAP_PY_ACTIVE = 0;
});
}
