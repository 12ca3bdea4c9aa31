// The checks of a run after each loading and at its end: the storage it
// needed was obtained, and every file of the run was written completely.
// Reads: none; writes: none.
#pragma once

// Flushes the open output units and looks whether each file the run has
// written is still the one its path names, then turns the earliest failed
// open, read, write, flush or close of a run file, or a file replaced during
// the run, into the run status when STATUS is 0: 48 when the system had no
// storage for it, else 41. The detail lines name the file, its path and the
// system's reason (once per run; with another error status already set they
// are added to its lines). Files opened with their failures ignored (the
// progress and stop files) are not counted.
void CHECK_RUN_FILES_WRITTEN(int& STATUS);

// Both checks: storage that could not be obtained (status 48) first.
void CHECK_RUN_STORAGE_AND_FILES(int& STATUS);
