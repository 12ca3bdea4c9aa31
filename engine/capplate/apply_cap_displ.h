// The final pass of the plate analysis: every coupled pile analysed at the
// plate's converged displacement of its pile point, and the plate log's
// closing lines of the loading in cap axes.
// Reads: PILE_GEOM, PLATE_FE_ARRAYS, PLATE_FE_CONTROL, UNIT_LABELS; writes: PLATE_FE_ARRAYS, SOLVER_STATUS_WORDS.
#pragma once

#include "base/darray.h"
#include "base/farray.h"
#include "capplate/plate_loading_outcome.h"

// With the piles coupled: TCUR and the soil movement set to OUTCOME.FACTOR
// (the last converged load factor); the plate displacement at every pile
// point i (pile i) from ASDIS and the head displacement uh, with their trace
// lines; then the piles analysed at uh in a parallel loop over the piles
// (PLATE_PILE_LOOP). When the pile points are the group's piles (NCTSTI =
// NPILE) the piles run in the output mode and store their results:
// OUTCOME.PILES_STORED becomes 1, OUTCOME.ORIGIN_DISP the plate's
// displacement at the cap origin and OUTCOME.PILE_LINES what the piles wrote,
// for the loading's reports; otherwise what they wrote goes to the files at
// once. Then to PLATE_LOG_FILE the plate's displacement at the cap origin
// and the table of the pile heads in cap axes. A code a pile analysis stores
// is STATUS (the lowest-numbered pile's) and leaves the results unreported.
void APPLY_CAP_DISPL_TO_PILES(const DArray<double, 1>& ASDIS, const DArray<int, 2>& ELEMENT_NODES,
                              const DArray<double, 2>& NODE_COORDS, PlateLoadingOutcome& OUTCOME, int& STATUS);

// The plate's displacement at plan point (X, Y) in cap axes (UZ, UX, UY, the
// membrane rotation, ROTY, -ROTX); false when no element holds the point.
bool PLATE_DISPLACEMENT_IN_CAP_AXES(const double& X, const double& Y, const DArray<double, 1>& ASDIS,
                                    const DArray<int, 2>& ELEMENT_NODES, const DArray<double, 2>& NODE_COORDS,
                                    FArray<double, 6>& U);
