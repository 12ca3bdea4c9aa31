// Axial load distribution along a pile: for the axial head movement of a pile
// whose load-settlement curve was generated, the axial movement and load at
// every station from the head to the tip.
//
// The axial pile analysis calls the three routines in this order for one
// pile, with work arrays of its own (private to its thread):
//   MAKE_PILE_TZ_CURVES       the depth grid and its t-z curves, and the
//                             section table of the axial stiffness;
//   MAKE_PILE_QW_CURVE        the q-w curve of the tip;
//   SOLVE_AXIAL_DISTRIBUTION  the tip movement whose integration from the
//                             tip up gives the head movement WHEAD (negative
//                             for uplift), found by shooting from the
//                             generated curve of the pile property.
// They run on the worker threads of the pile loops: they allocate nothing,
// keep no state, read the shared model only and write the caller's arrays,
// the caller's STATUS and PILE_STATUS (atomically, always the same codes).
// A routine that finds STATUS already set returns at once, so a failed grid
// or tip curve is never used.
// Reads: AXIAL_LS_CURVE, NUM_LS_POINTS, PILE_GEOM, PILE_SECTIONS; writes: none.
#pragma once

#include "base/farray.h"
#include "model/station_arrays.h"
#include "soil/axial/axial_segments.h"
#include "soil/axial/qw_curves.h"
#include "soil/axial/tz_curves.h"

// Station profiles of a pile: station s (1 at the head, n + 1 at the tip) at
// row s + 3.
using AXIAL_PROFILE_ARRAY = FArray<double, MAX_STATIONS>;

// Fills GRID (the axial depth grid of the pile), TMAX, PHI (degrees), NPTS
// and the curves T, Z of every grid point, then EA and SECTPOS (the axial
// stiffness table of the pile's sections). WHEAD is not used. A failing
// soil-profile lookup stores its status in STATUS and ends the routine.
void MAKE_PILE_TZ_CURVES(const int& PILE, const int& ITYPE, const double& WHEAD, int& STATUS, TZ_CURVE_ARRAY& T,
                         TZ_CURVE_ARRAY& Z, AXIAL_GRID_ARRAY& TMAX, AXIAL_GRID_ARRAY& PHI, AXIAL_SECTION_ARRAY& EA,
                         AXIAL_SECTION_ARRAY& SECTPOS, TZ_COUNT_ARRAY& NPTS, AXIAL_GRID_ARRAY& GRID);

// Fills EA and SECTPOS again, then QC and WC (loads and movements of points
// 0..9 of the tip's q-w curve): tip area 1e-4 for uplift (WHEAD negative),
// else the bottom area of the last section; the capacity by the rule along
// the pile. STATUS 32 or 33 (with the warning block) for a clay tip of a
// driven pile without e50 or capacity; a lookup's status otherwise.
void MAKE_PILE_QW_CURVE(const int& PILE, const int& ITYPE, const double& WHEAD, int& STATUS, const TZ_CURVE_ARRAY& T,
                        const TZ_CURVE_ARRAY& Z, const AXIAL_GRID_ARRAY& TMAX, const AXIAL_GRID_ARRAY& PHI,
                        AXIAL_SECTION_ARRAY& EA, AXIAL_SECTION_ARRAY& SECTPOS, const AXIAL_GRID_ARRAY& GRID,
                        QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC);

// Movement into PROF1 and load into PROF2 at every station, for the head
// movement WHEAD, the tip load read over NQW points of the q-w curve. Sets
// PILE_STATUS to 4 when the shooting does not reach WHEAD within 26 passes
// or a segment does not settle; the profiles then hold the last shot.
void SOLVE_AXIAL_DISTRIBUTION(const int& PILE, const int& ITYPE, const double& WHEAD, int& STATUS, const int& NQW,
                              AXIAL_PROFILE_ARRAY& PROF1, AXIAL_PROFILE_ARRAY& PROF2, const TZ_CURVE_ARRAY& T,
                              const TZ_CURVE_ARRAY& Z, const AXIAL_GRID_ARRAY& TMAX, const AXIAL_GRID_ARRAY& PHI,
                              const AXIAL_SECTION_ARRAY& EA, const AXIAL_SECTION_ARRAY& SECTPOS,
                              const TZ_COUNT_ARRAY& NPTS, const AXIAL_GRID_ARRAY& GRID, const QW_CURVE_ARRAY& QC,
                              const QW_CURVE_ARRAY& WC);
