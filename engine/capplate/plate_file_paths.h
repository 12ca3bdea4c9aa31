// The paths of the flexible cap's own files: beside the run's results file,
// named from its base name (the results path without the extension of its
// file name) with an extension of their own.
#pragma once

#include <string>

// The path <base><EXT> (EXT with its leading dot, e.g. ".pdk").
std::string PLATE_FILE_PATH(const char* EXT);

// True when PATH is one of the run's own paths in "Names.dat"; then STATUS is
// set to ZORVA_STATUS_RUN_FILE_OPEN with detail lines naming ROLE and PATH.
bool PLATE_PATH_IS_RUN_FILE(const std::string& PATH, const char* ROLE, int& STATUS);

// Opens UNIT for writing at PATH; a failure sets ZORVA_STATUS_RUN_FILE_OPEN
// with detail lines naming ROLE and PATH and returns false.
bool OPEN_PLATE_OUTPUT(int UNIT, const std::string& PATH, const char* ROLE, int& STATUS);
