// Indexes and resistance factors of the loading being analysed.
#pragma once

struct CurrentLoadingIndexes {
    // 1 when the assembly of the loading moved axial load components to the
    // pile heads.
    int HEAD_AXIAL_LOAD_FLAG = 0;
    // Bending and shear resistance factors: 1.0 for load cases, the
    // combination's factors for load combinations.
    double BENDING_RF = 0.0;
    double SHEAR_RF = 0.0;
    // The combination being analysed; 0 during the load-case phase.
    int CURRENT_COMB_INDEX = 0;
};
extern CurrentLoadingIndexes CURRENT_LOADING_INDEXES;
