// The width of the pile cap that the analysis uses: every later reader of the
// cap width (the pseudo-pile, the soil resistance against the cap, the group
// solution) sees the value set here.
#include "echo/cap_width.h"

#include <cmath>

#include "model/cap_input.h"
#include "model/input_control_record.h"

void SET_CAP_ANALYSIS_WIDTH() {
    // The flexible cap's mesh spans the cap as input.
    CAP_PLATE_INPUT.CAP_PLATE_WIDTH = CAP_DIMENSIONS(2);
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3)
        CAP_DIMENSIONS(2) = std::sqrt(CAP_DIMENSIONS(1) * CAP_DIMENSIONS(1) + CAP_DIMENSIONS(2) * CAP_DIMENSIONS(2));
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION >= 1 && CAP_EQ_DIAMETER > 0.0) CAP_DIMENSIONS(2) = CAP_EQ_DIAMETER;
}
