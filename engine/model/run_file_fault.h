// Run files that failed: the run status a failure gives and the detail lines
// that name it. The first failure named in a run is the one its log shows.
// Reads: none; writes: none.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "fileio/units.h"

// The status of a run file that failed with the system error ERROR: 48 (not
// enough memory) when the system had no storage for it, else 41.
int RUN_FILE_FAULT_STATUS(int ERROR);

// The file's role and unit in words: "SUMMARY FILE (UNIT 18, RECORD 8 OF
// Names.dat)", the record left out for a unit that has none.
std::string UNIT_IN_WORDS(int UNIT);

// The three lines that name a unit's kept failure: what failed (its role,
// unit and record, and the kind of failure), its path (or "(BLANK PATH)")
// and the system's reason, without indentation.
std::array<std::string, 3> UNIT_FAULT_LINES(const UnitFault& F);

// Names a failed run file in the run's detail lines: HEADING, the path (or
// "(BLANK PATH)") and the system's reason for ERROR. A STATUS of 0 becomes
// RUN_FILE_FAULT_STATUS(ERROR); another error status keeps its code and gets
// the lines. Once a failure is named, a later one adds nothing (the run is
// ending for the first). Returns false, so that a caller can return it.
bool NAME_RUN_FILE_FAILURE(int& STATUS, std::string_view HEADING, std::string_view PATH, int ERROR);

// NAME_RUN_FILE_FAILURE for a unit's kept failure, the heading saying what
// failed: "... CANNOT BE WRITTEN COMPLETELY:", "... CANNOT BE OPENED FOR
// READING:", "... CANNOT BE READ:" or "... REPLACED DURING THE RUN:".
bool NAME_UNIT_FAULT(int& STATUS, const UnitFault& F);

// For a reader whose unit's lines ended: true when they ended by a read that
// failed (UNIT_READ_ERROR), which is then named as NAME_UNIT_FAULT names it
// (48 for a lack of memory, else 41), so that a file cut short by a failed
// read is never taken for one that ends early; false at the end of the file.
bool NAME_FAILED_READ(int& STATUS, int UNIT);

// True once a failure of a run file has been named in this run.
bool RUN_FILE_FAILURE_NAMED();
