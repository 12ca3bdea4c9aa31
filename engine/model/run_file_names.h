// The records of the file list "Names.dat", held for the whole run.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"

constexpr int NAMES_RECORD_COUNT = 27;

struct RunFileNames {
    FText<12> VERSION_TEXT;   // record 1: version text of the host, printed in the header
    FText<256> HOST_TEXT_2;   // records 2 to 4: host texts, read and ignored
    FText<256> HOST_TEXT_3;
    FText<12> HOST_TEXT_4;
    FArrayX<FText<256>, Ext<5, 27>> PATH;  // records 5 to 27: one path per run file
};

extern RunFileNames RUN_FILE_NAMES;
