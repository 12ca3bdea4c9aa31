// Unformatted sequential records: a 4-byte little-endian byte count, the
// items (32-bit integers and IEEE doubles, little-endian, no padding; texts as
// their bytes), and the same count again.
// Reads: none; writes: none.
#pragma once

#include <string>

#include "fileio/fmt_arg.h"

// Appends one framed record holding the items to out.
void FRAME_BINARY_RECORD(std::string& out, const FmtArg* items, int nitems);
