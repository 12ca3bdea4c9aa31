// Which loading is being analysed and the factors that go with it.
// Reads: none; writes: none. Holds: CURRENT_LOADING_INDEXES.
#pragma once

struct CurrentLoadingIndexes {
    // 1 when the assembly of the loading moved axial parts of distributed
    // loads to the pile heads; 0 after pile loads set up without any.
    int HEAD_AXIAL_LOAD_FLAG = 0;
    double BENDING_RF = 0.0;  // bending resistance factor: 1.0 for a load case
    double SHEAR_RF = 0.0;    // shear resistance factor: 1.0 for a load case
    int CURRENT_COMB_INDEX = 0;  // the load combination, 0 during the load cases
};

extern CurrentLoadingIndexes CURRENT_LOADING_INDEXES;
