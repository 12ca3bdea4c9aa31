// The cap tables of a solved three-dimensional loading: the combined
// reduction factor table, TABLE L at the origin on the results, summary,
// summary-tables and plot-data files, the number of iterations, and the
// TABLE M heading.
#pragma once

#include <string>

#include "base/ftext.h"

#include "group/vector_routines.h"

// The group reduction factors in use, per pile (written when
// GROUP_FACTOR_MODE is above 0).
void WRITE_GROUP_FACTOR_TABLE_3D();
// The TABLE L heading on the summary-tables and results files.
void WRITE_CAP_TABLE_HEADING_3D();
// The tables at the point of definition: to the results file with the
// markers "*" on the given quantities (LROW loads, DROW displacements), then
// to the summary file without them.
void WRITE_POINT_TABLES_3D(const FArray<double, 3>& POINT, const CapVector6& LPOINT, const CapVector6& DPOINT,
                           const FText<6>& LROW, const FText<6>& DROW);
// The load at the origin (LOAD, internal units) and the cap displacement U
// on the results file, the iteration count on the results file and the
// runtime log, the lines of the summary-tables file, TABLE L on the summary
// file and the plot-data lines.
void WRITE_CAP_TABLES_3D(const CapVector6& LOAD, const CapVector6& U, const int& ITER);
// The same tables for a flexible cap, U being the plate's displacement at the
// origin: the line NOTE (what the displacement is and where the plate's own
// reports are) in place of the iteration count on the results file, and
// after TABLE L on the summary file.
void WRITE_FLEXIBLE_CAP_TABLES_3D(const CapVector6& LOAD, const CapVector6& U, const std::string& NOTE);
// The TABLE M heading on the results, summary and summary-tables files.
void WRITE_PILE_TABLE_HEADING_3D();
