// The end of a run that reaches a part of the analysis this build does not
// have yet: the run stops with ZORVA_STATUS_NOT_BUILT and the runtime log
// names the missing part and the loading that needed it, instead of
// results that were never computed.
#pragma once

#include "control/loading_headers.h"

// Sets STATUS to ZORVA_STATUS_NOT_BUILT and records WHAT (the missing part)
// and the loading (I of the series; 0 for the envelopes of a series) as
// detail lines of the final message.
void STOP_NOT_BUILT(const char* WHAT, LoadingSeries series, int I, int& STATUS);
