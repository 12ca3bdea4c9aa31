// The 2D group of the results tests (tests/runs/results2d.inp) with the
// ground 3 ft above the heads of both rows, so that the cap's 3 ft stand in
// the soil; EMBED is control item 3 (0: the cap analysed as not embedded; 1:
// the passive resistance of the soil in front of the cap); above 1 the input
// also gets an embedded-cap record of model 0.
#pragma once

#include <string>

#include "support/run_file_values.h"
#include "support/run_folder.h"

inline std::string EMBEDDED_CAP_GROUP_2D(int embed) {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp");
    text = REPLACED_ONCE(text, "\n0.0 -3.0 -10.0 0.0\n", "\n0.0 -3.0 -10.0 -3.0\n");
    text = REPLACED_ONCE(text, "\n0.0 3.0 0.0 0.0\n", "\n0.0 3.0 0.0 -3.0\n");
    if (embed != 0)
        text = REPLACED_ONCE(text, "\n1 2 0 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n",
                             "\n1 2 " + std::to_string(embed) + " 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n");
    if (embed > 1) text = REPLACED_ONCE(text, "\n10.0 12.0 3.0 0.0 0.0 0\n", "\n10.0 12.0 3.0 0.0 0.0 0\n0 0 10 0 0 0\n");
    return text;
}
