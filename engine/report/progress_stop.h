// The progress and stop handshake with the host.
// Reads: RUN_FILE_NAMES; writes: none.
#pragma once

#include <string_view>

// Replaces the progress file's content by the text (complete records, ended
// by '\n'). Every failure is ignored: the run never depends on it.
void WRITE_PROGRESS_TEXT(std::string_view text);

// Reads the stop file: 1 when the host asked for a stop, otherwise 0. A missing
// stop file is created empty; any failure to open or read it means "go on":
// it never changes the run's status. The first such failure of a run is
// told once in the runtime log (the path and the reason, or the lack of
// storage): a stop request is not seen while the file cannot be read. Every
// check reads the file again, so a request is seen once it can be.
int READ_STOP_FILE();

// Test seam: the stop check, READ_STOP_FILE unless a test puts a check of its
// own in its place (one that asks for the stop at a given point of a run).
using StopCheckFn = int (*)();
extern StopCheckFn STOP_CHECK;

// The stop check the run makes between loadings and iterations (STOP_CHECK):
// 1 when a stop was asked for, otherwise 0.
int CHECK_STOP_REQUEST();
