// Opening and closing of the plate model's files around one plate loading.
// Reads: PLATE_FE_CONTROL; writes: PLATE_FE_CONTROL.
#pragma once

#include "capplate/run_cap_plate_fe.h"

// Opens the deck for reading and the echo, step data, log and trace: emptied
// at the first plate loading of the run, appended to at later ones. Each
// report then receives the loading's header line (KIND 0 load case, 1 load
// combination). Status 41 naming the file's role and path when one cannot be
// opened.
void OPEN_PLATE_FILES(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, int& STATUS);

// Status 41 (when STATUS is still 0) naming the first plate report whose
// writing failed in this run.
void CHECK_PLATE_FILES_WRITTEN(int& STATUS);

// Closes every plate file (the deck and the four reports).
void CLOSE_PLATE_FILES();
