// The checks of a run after each loading and at its end: the storage it
// needed was obtained, and every file of the run was written completely.
// Reads: none; writes: none.
#pragma once

#include <array>
#include <string>

#include "fileio/units.h"

// The three lines that name a failed run file: its role, unit and record,
// its path, and the system's reason (without indentation).
std::array<std::string, 3> UNIT_FAULT_LINES(const UnitFault& f);

// Flushes the open output units, then turns the earliest failed open, write,
// flush or close of a run file into the run status: 41 when STATUS is 0.
// The detail lines name the file, its path and the system's reason (once per
// run; with another error status already set they are added to its lines).
// The progress file, the host's display, is left out.
void CHECK_RUN_FILES_WRITTEN(int& STATUS);

// Both checks: storage that could not be obtained (status 48) first.
void CHECK_RUN_STORAGE_AND_FILES(int& STATUS);
