// The cap tables of a solved two-dimensional loading: the reduction factor
// table, TABLE L at the origin on the results, summary, summary-tables and
// plot-data files, the number of iterations, and the TABLE M heading.
// Reads: GROUP_FACTOR_BLOCK, INPUT_CONTROL_RECORD, PILE_GEOM, UNIT_LABELS; writes: none.
#pragma once

#include "base/ftext.h"
#include "group/vector_routines.h"

// The group reduction factors in use, per pile row, on the results, summary
// and plot-data files (written when GROUP_FACTOR_MODE is above 0).
void WRITE_GROUP_FACTOR_TABLE_2D();
// The plot-data heading of the factor table and its rows on the results,
// summary and plot-data files (both models).
void WRITE_GROUP_FACTOR_ROWS();
// The heading of TABLE L on the results file.
void WRITE_CAP_TABLE_HEADING_2D();
// The tables at the point of definition, to the results file and then the
// summary file: its coordinates, the load LPOINT and the motion DPOINT at
// it, each value marked by "*" where it was given (LROW, DROW).
void WRITE_POINT_TABLES_2D(const CapVector3& POINT, const CapVector3& LPOINT, const CapVector3& DPOINT,
                           const FText<3>& LROW, const FText<3>& DROW);
// The load at the origin (LOAD, internal units) and the cap displacement U
// on the results file, the iteration count on the results file and the
// runtime log, the lines of the summary-tables file, TABLE L on the summary
// file and the plot-data lines.
void WRITE_CAP_TABLES_2D(const CapVector3& LOAD, const CapVector3& U, const int& ITER);
// The TABLE M heading on the results and summary files.
void WRITE_PILE_TABLE_HEADING_2D();
