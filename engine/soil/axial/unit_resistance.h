// Unit side friction and unit end bearing at one depth of the soil profile,
// for the soil table of the echo: the values the axial curves estimate where
// the input gives none, for a driven pile and a drilled shaft side by side.
// Reads: INPUT_CONTROL_RECORD, LAYER_TOP_DEPTH; writes: none.
#pragma once

// CODE: the soil model code of the layer; DEPTH: the coordinate of the point
// (measured like the layer depths; the depth used by the rules is measured
// from the top of the soil profile).
// FSEST = 1 when the input gives no side friction at the depth (below
// 1e-10) and FS_DRIVEN, FS_DRILLED hold the estimates; else FSEST = 0 and
// both are 0. QBEST, QB_DRIVEN and QB_DRILLED likewise for the end bearing
// (stress, not force). A soil-profile lookup that sets STATUS ends the
// routine at once, with the outputs as far as they were set; the strength and
// friction-angle lookups at the start of the end bearing do not end it.
void COMPUTE_UNIT_RESISTANCE(const int& CODE, const double& DEPTH, int& FSEST, double& FS_DRIVEN,
                             double& FS_DRILLED, int& QBEST, double& QB_DRIVEN, double& QB_DRILLED, int& STATUS);
