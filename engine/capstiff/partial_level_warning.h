// The warning lines of stiffness-estimation levels that did not give what
// they asked: a flexibility level run that converged at part of its force
// (its flexibility column, and every stiffness inverted from it, is that of
// the force reached), an equivalent-stiffness point whose accepted run
// converged at part of its load (its matrix is that of the load reached), and
// a point dropped after a failed run (no matrix), and a target point
// accepted at its last allowed run with its error above the tolerance.
// Reads: STIFFNESS_POINT_REACH, UNIT_LABELS; writes: none.
#pragma once

// When the level run of degree of freedom DOF at LEVEL converged at part of
// its force, one line on UNIT naming them and the force reached against the
// force asked, in output units (DIM 2 or 3 tells which degrees of freedom
// are moments); nothing otherwise.
void WRITE_PARTIAL_LEVEL_WARNING(const int& UNIT, const int& DIM, const int& DOF, const int& LEVEL);

// When STIFFNESS_POINT_REACH says the accepted run of point POINT converged
// at part of its load, the same line for the point: its largest force asked
// (its largest moment when it asks no force) reached against asked; nothing
// otherwise.
void WRITE_PARTIAL_POINT_WARNING(const int& UNIT, const int& DIM, const int& POINT);

// The line of point POINT dropped after its run at load factor FACTOR failed:
// the point has no matrix.
void WRITE_DROPPED_POINT_WARNING(const int& UNIT, const int& POINT, const double& FACTOR);

// The line of target point POINT accepted at the last of its RUNS runs with
// the displacement COMPUTED of its target degree of freedom DOF (DIM 2 or 3
// tells which are rotations) off its TARGET by more than TOLERANCE_PCT
// percent: the point, the runs, both displacements with their unit, the
// error and the tolerance. Its matrix is that of the state computed.
void WRITE_TARGET_MISSED_WARNING(const int& UNIT, const int& DIM, const int& POINT, const int& RUNS,
                                 const int& DOF, const double& COMPUTED, const double& TARGET,
                                 const double& TOLERANCE_PCT);
