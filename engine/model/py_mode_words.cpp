/*
 * Defines the p-y mode words and curve buffers, with one registered reset for all four.
 */
#include "model/py_mode_words.h"

#include "base/storage_reset.h"

PyRequestState PY_REQUEST_STATE;
int CURVE_STORE_FLAG = 0;
CurveOutputState CURVE_OUTPUT_STATE;
PlotCurveBuffer PLOT_CURVE_BUFFER;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    RESET_BLOCK(PY_REQUEST_STATE);
    // A plain int, set to its initial value directly.
    CURVE_STORE_FLAG = 0;
    RESET_BLOCK(CURVE_OUTPUT_STATE);
    RESET_BLOCK(PLOT_CURVE_BUFFER);
});
}
