#include "group/load_stepping.h"

#include "base/numeric.h"
#include "model/group_step_state.h"
#include "model/numeric_constants.h"
#include "model/soil_movement_input.h"

namespace {
// The next factor that ends the stepping after a failure (single precision).
constexpr double PAST_FULL_LOAD = sp(1.1f);
}  // namespace

void SET_LOAD_FACTOR(const double& FACTOR) {
    TCUR = FACTOR;
    SoilMovementInput& m = SOIL_MOVEMENT_INPUT;
    for (int k = 1; k <= m.NUM_SOILMOVE_POINTS && k <= MAX_SOILMOVE_POINTS; ++k) {
        m.SOILMOVE_Y(k) = m.SOILMOVE_Y_INPUT(k) * TCUR;
        m.SOILMOVE_Z(k) = m.SOILMOVE_Z_INPUT(k) * TCUR;
    }
}

void BEGIN_LOAD_STEPPING(LoadStepping& S, const double& LOAD_INCREMENT) {
    S = LoadStepping{};
    S.DTCUR = LOAD_INCREMENT;
    S.NEXT_FACTOR = S.DTCUR;
    // An increment of 0 or less could never raise the factor: the stepping
    // would not end. No step runs; the loading ends at the factor 0.
    if (!(S.DTCUR > 0.0)) S.NEXT_FACTOR = PAST_FULL_LOAD;
}

int MORE_LOAD_STEPS(const LoadStepping& S) { return S.NEXT_FACTOR <= 1.0 ? 1 : 0; }

void START_LOAD_STEP(LoadStepping& S) {
    S.STEP += 1;
    SET_LOAD_FACTOR(S.NEXT_FACTOR);
}

void LOAD_STEP_CONVERGED(LoadStepping& S) {
    S.CONVERGED_FACTOR = TCUR;
    S.NEXT_FACTOR = TCUR + S.DTCUR;
    if (S.NEXT_FACTOR > 1.0 && 1.0 - TCUR > NUMERIC_CONSTANTS.EPS_1E14) S.NEXT_FACTOR = 1.0;
    S.LAST_FAILED = 0;
}

int LOAD_STEP_FAILED(LoadStepping& S, const double& MIN_LOAD_INCREMENT) {
    S.DTCUR = S.DTCUR / 2.0;
    S.LAST_FAILED = 1;
    // A minimum of 0 or less would retry without end once the halved
    // increment reaches 0.
    if (S.DTCUR >= MIN_LOAD_INCREMENT && S.DTCUR > 0.0) {
        S.STEP -= 1;
        S.NEXT_FACTOR = TCUR - S.DTCUR;
    } else {
        S.ENDED_SHORT = 1;
        S.NEXT_FACTOR = PAST_FULL_LOAD;
    }
    return S.ENDED_SHORT;
}
