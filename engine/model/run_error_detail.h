// Lines that describe the failure of a run in detail (which file, which
// record), written by the step that fails and printed by the run finish after
// the lines of its status code.
// Reads: RUN_ERROR_DETAIL; writes: RUN_ERROR_DETAIL. Holds: RUN_ERROR_DETAIL.
#pragma once

#include <string_view>

#include "base/farray.h"
#include "base/ftext.h"

constexpr int MAX_ERROR_DETAIL_LINES = 8;

struct RunErrorDetail {
    int NUM_LINES = 0;
    FArray<FText<300>, MAX_ERROR_DETAIL_LINES> LINE;
};

extern RunErrorDetail RUN_ERROR_DETAIL;

// Adds one detail line (cut to 300 characters; lines beyond the limit are dropped).
void ADD_ERROR_DETAIL(std::string_view line);
