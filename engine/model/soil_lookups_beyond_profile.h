// The warning blocks of the soil-profile lookups: a depth X beyond the extent
// of an input profile. Each block goes to the results file and then to the
// runtime log (W3 to the results file only), written whole under the lock of
// each unit so that blocks from several pile threads never interleave.
#pragma once

enum class SoilWarning {
    UNIT_WEIGHT,    // W1, the unit-weight average
    STRENGTH,       // W2, the strength point lookup
    AVG_STRENGTH,   // W3, the strength average (results file only)
    PHI,            // W4, the friction-angle point lookup
    MAX_SIDE,       // W5, the maximum side transfer (with a free-form line before it)
    MAX_TIP,        // W6, the maximum tip transfer
    PHI_SIDE        // W7, the friction angle for side friction
};

void WRITE_SOIL_WARNING(SoilWarning which, double X);
