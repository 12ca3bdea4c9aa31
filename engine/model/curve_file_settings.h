// Points per curve of the curve file, set by the input reader.
// Reads: none; writes: none. Holds: CURVE_FILE_SETTINGS.
#pragma once

struct CurveFileSettings {
    int CURVE_FILE_PY_POINTS = 0;
    int CURVE_FILE_AXIAL_POINTS = 0;
};

extern CurveFileSettings CURVE_FILE_SETTINGS;
