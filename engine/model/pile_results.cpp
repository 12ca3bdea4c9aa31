#include "model/pile_results.h"

#include "base/storage_reset.h"

PileResultTable PILE_RESULTS;
ResultEnvelope RESULT_ENVELOPE_MIN;
ResultEnvelope RESULT_ENVELOPE_MAX;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    RESET_BLOCK(PILE_RESULTS);
    RESET_BLOCK(RESULT_ENVELOPE_MIN);
    RESET_BLOCK(RESULT_ENVELOPE_MAX);
});
}
