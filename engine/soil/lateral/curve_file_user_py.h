// The p-y curve of the curve file in a soil layer of user p-y curves (code
// 5), whose generator has no curve of its own: the user curves of the pile's
// set interpolated at the point's depth.
// Reads: CURVE_FILE_OPTIONS, GROUP_FACTOR_BLOCK, INPUT_CONTROL_RECORD, PILE_GEOM, PY_CURVE_TABLE, PY_REQUEST_STATE; writes: CURVE_OUTPUT_STATE, PLOT_CURVE_BUFFER.
#pragma once

// Model id written to the node headers of such a curve.
constexpr int USER_PY_CURVE_MODEL_ID = 5;

// For pile P at the vertical coordinate XM, in the curve-file mode: sets the
// curve-state words (model id 5, the depth of XM below the ground surface
// and whether it lies below it) and, below the ground surface, puts the
// points of the curve into PLOT_CURVE_BUFFER: at each deflection of the
// curve-file list (or of 17 evenly spaced from 0 to the last point of the
// curves used, without a list) the reactions of the two user curves that
// bracket XM, interpolated linearly in depth, with the multipliers and
// modification factors of the pile applied as for every generated curve.
// A point below the deepest curve of the set (or a pile without curves) has
// no curve: the words say "not below the ground" and no point is written.
void CURVE_FILE_USER_PY_CURVE(int P, double XM);
