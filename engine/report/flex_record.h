// The text records of the two cap flexibility scratch files, and the
// routines that write and read them.
//
// A record is one line: 5X, I5 (the tag), 2X, then each value as 1PG18.8
// followed by 3X, at most seven values. Readers read it in free form: the tag
// and as many values as they ask for, the rest of the line being dropped.
// What a reader gets back is the value as printed (eight significant
// digits), not the double that was written.
//
// FLEX_CURVE_SCRATCH_FILE holds the runs of the degree of freedom being
// loaded: per level k a load record (k, F, U(1..NDOF)) and a coefficient
// record (k, c(1..NDOF)); a level without solution leaves both with the tag
// -k and zeros.
// FLEX_SCRATCH_FILE holds, per degree of freedom d and level k in that
// order, one record (k, c(1..NDOF)): column d of the flexibility matrix at
// level k, or the unit vector e(d) when the column was not estimated, which
// FLEX_ESTIMATE_FLAGS records beside it, as it records a level run that
// converged at part of its force.
// Reads: FLEX_ESTIMATE_FLAGS, RUN_FILE_NAMES; writes: FLEX_ESTIMATE_FLAGS.
#pragma once

#include "fileio/free_input.h"
#include "fileio/line_source.h"

constexpr int FLEX_RECORD_MAX_VALUES = 7;

// Writes one record of N values (N at most 7) to the unit.
void WRITE_FLEX_RECORD(const int& UNIT, const int& TAG, const double* VALUES, const int& N);

// Reads the next record (one line) of the source in free form: the tag and N
// values; values after them are dropped. An exponent printed without its
// letter ("1.2345678-105") is read as an exponent. A record that is missing,
// short or unreadable returns END_OF_FILE or BAD_VALUE with the tag 0 and the
// values 0.
ReadStatus READ_FLEX_RECORD(LineSource& SOURCE, int& TAG, double* VALUES, const int& N);

// Open the scratch files by their paths from the file list, positioned at
// their start, for writing. Opening FLEX_SCRATCH_FILE begins a flexibility
// case: every column is marked as estimated until a writer says otherwise.
void OPEN_FLEX_SCRATCH_FILE();
void OPEN_FLEX_CURVE_SCRATCH_FILE();
// Opens a scratch file by its path for reading from its start.
void OPEN_FLEX_FILE_FOR_READING(const int& UNIT);

// End of a level run LEVEL of the degree of freedom DOF that has a solution:
// F is the force applied in DOF and U(1..NDOF) the cap displacement of the
// same load step. Writes the load record and the coefficient record to
// FLEX_CURVE_SCRATCH_FILE and the flexibility record to FLEX_SCRATCH_FILE.
// The coefficients are U(j) / F; when |F| is below 1e-14 (a level of no
// force) the displacements themselves stand in both records. The test is
// made on the F that divides.
void WRITE_FLEX_LEVEL_RECORDS(const int& DOF, const int& LEVEL, const int& NDOF, const double& F, const double* U);

// End of a level run without solution: the load and coefficient records with
// the tag -LEVEL and zeros, and the unit vector e(DOF) in FLEX_SCRATCH_FILE,
// marked as not estimated.
void WRITE_FLEX_FAILURE_RECORDS(const int& DOF, const int& LEVEL, const int& NDOF);

// The unit vector e(DOF) as the FLEX_SCRATCH_FILE record of LEVEL, marked as
// not estimated (a degree of freedom without applied force, or a failed run).
void WRITE_FLEX_UNIT_RECORD(const int& DOF, const int& LEVEL, const int& NDOF);

// Marks the records of DOF at LEVEL as those of a level run that converged
// at the force REACHED of the force ASKED only.
void MARK_FLEX_PARTIAL_LEVEL(const int& DOF, const int& LEVEL, const double& ASKED, const double& REACHED);

// True when the level run of DOF at LEVEL converged at part of its force:
// ASKED and REACHED take its forces (internal units).
bool FLEX_LEVEL_PARTIAL(const int& DOF, const int& LEVEL, double& ASKED, double& REACHED);

// 1 when the FLEX_SCRATCH_FILE record of DOF at LEVEL is a unit vector that
// stands for a column not estimated, else 0.
int FLEX_COLUMN_NOT_ESTIMATED(const int& DOF, const int& LEVEL);
