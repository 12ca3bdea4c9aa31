/*
 * Collects failure lines in a fixed list that its registered reset covers.
 */
#include "model/run_error_detail.h"

#include "base/storage_reset.h"

RunErrorDetail RUN_ERROR_DETAIL;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(RUN_ERROR_DETAIL); });
}

void ADD_ERROR_DETAIL(std::string_view line) {
    if (RUN_ERROR_DETAIL.NUM_LINES >= MAX_ERROR_DETAIL_LINES) return;
    // Counted first, so the first line lands in LINE(1).
    RUN_ERROR_DETAIL.NUM_LINES += 1;
    RUN_ERROR_DETAIL.LINE(RUN_ERROR_DETAIL.NUM_LINES) = line;
}
