// The warning line of a flexibility level run that converged at part of its
// force: its flexibility column, and every stiffness inverted from it, is
// that of the force reached, not of the force the level asks.
// Reads: UNIT_LABELS; writes: none.
#pragma once

// When the level run of degree of freedom DOF at LEVEL converged at part of
// its force, one line on UNIT naming them and the force reached against the
// force asked, in output units (DIM 2 or 3 tells which degrees of freedom
// are moments); nothing otherwise.
void WRITE_PARTIAL_LEVEL_WARNING(const int& UNIT, const int& DIM, const int& DOF, const int& LEVEL);
