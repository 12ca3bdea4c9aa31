// The records of the file list "Names.dat", held for the whole run.
// Reads: RUN_FILE_NAMES; writes: none. Holds: RUN_FILE_NAMES.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"
#include "fileio/units.h"

constexpr int NAMES_RECORD_COUNT = 27;

struct RunFileNames {
    FText<12> VERSION_TEXT;   // record 1: version text of the host, printed in the header
    FText<256> HOST_TEXT_2;   // records 2 to 4: host texts, read and ignored
    FText<256> HOST_TEXT_3;
    FText<12> HOST_TEXT_4;
    FArrayX<FText<256>, Ext<5, 27>> PATH;  // records 5 to 27: one path per run file
};

extern RunFileNames RUN_FILE_NAMES;

// Opens a run file by its path in the file list; false with STATUS 41 (48
// when the system had no storage for it) and detail lines naming the file's
// role, its record, its path and the system's reason when it cannot be
// opened.
bool OPEN_LISTED_RUN_FILE(int unit, UnitMode mode, bool buffered, int& STATUS);
