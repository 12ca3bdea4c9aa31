// The control record of the input data file: the control options of a run.
// Reads: none; writes: none. Holds: INPUT_CONTROL_RECORD.
#pragma once

struct InputControlRecord {
    int UNIT_SYSTEM = 0;               // 1 English, 2 SI
    int ANALYSIS_DIM = 0;              // 2 or 3
    int CAP_EMBED_OPTION = 0;
    int CAP_PLATE_OPTION = 0;
    int PY_INPUT_FLAG = 0;
    int USER_LS_FLAG = 0;
    int USER_TR_FLAG = 0;
    int GROUP_FACTOR_MODE = 0;
    int USER_MPHI_FLAG = 0;
    int AXIAL_FACTOR_COLUMN_FLAG = 0;
    int PY_PRINT_FLAG = 0;             // 1 = printed p-y curves requested
    int ITEM_12 = 0;                   // read and not used
    int GROUP_DIAMETER_AVG_FLAG = 0;
    int BATTER_DEPTH_FLAG = 0;
    int CURVE_EXTEND_FLAG = 0;
    int HOLD_CURVE_MAX = 0;
    int KIPS_FLAG = 0;                 // 1 = forces printed in kips (English units)
    int PY_MODIFIER_FLAG = 0;
    int SOIL_MOVEMENT_FLAG = 0;
    int CURVE_FILE_FLAG = 0;
    int CURVE_FILE_BINARY = 0;
};

extern InputControlRecord INPUT_CONTROL_RECORD;
