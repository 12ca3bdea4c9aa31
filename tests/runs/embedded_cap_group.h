// The 2D group of the results tests (tests/runs/results2d.inp) with the
// ground 3 ft above the heads of both rows, so that the cap's 3 ft stand in
// the soil; EMBEDDED sets control item 3 to 1 (the passive resistance of the
// soil in front of the cap), otherwise the cap is analysed as not embedded.
#pragma once

#include <string>

#include "support/run_file_values.h"
#include "support/run_folder.h"

inline std::string EMBEDDED_CAP_GROUP_2D(bool embedded) {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp");
    text = REPLACED_ONCE(text, "\n0.0 -3.0 -10.0 0.0\n", "\n0.0 -3.0 -10.0 -3.0\n");
    text = REPLACED_ONCE(text, "\n0.0 3.0 0.0 0.0\n", "\n0.0 3.0 0.0 -3.0\n");
    if (embedded)
        text = REPLACED_ONCE(text, "\n1 2 0 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n",
                             "\n1 2 1 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n");
    return text;
}
