/*
 * Works out, for a status about depths beyond the soil data, which piles have their tip under the
 * last layer. The status filter comes first, then the layer count, then one scan of the piles that
 * keeps the first hit and counts the rest. STATUS is passed by value, so the run's result is
 * unchanged.
 */
#include "run/pile_below_profile.h"

#include <cstdio>
#include <string>

#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_group_input.h"
#include "model/run_error_detail.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "soil/axial/axial_segments.h"
#include "zorva.h"

namespace {

bool below_profile_status(int status) {
    return status == ZORVA_STATUS_PILE_BELOW_PROFILE || status == ZORVA_STATUS_PILE_BELOW_PROFILE_2D ||
           (status >= ZORVA_STATUS_DEPTH_BEYOND_UNIT_WEIGHT && status <= ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION_ANGLE);
}

// The depth of a pile's tip on the axis of the soil layers, as the stations
// of the pile analyses lay it out: from the head, along the pile, projected
// on the vertical when the depths are adjusted for batter.
double tip_depth(int p) {
    const double head = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2 ? PILE_GEOM.PILE_HEAD_X(p) : PILE_GEOM.PILE_COORD_X(p);
    return head + PILE_VERTICAL_LENGTH(p, PILE_GEOM.PILE_PROPERTY(p));
}

std::string depth_text(double x) {
    char text[64];
    // Four significant digits: 12.3456 prints as 12.35 and 123456 as 1.235E+05.
    std::snprintf(text, sizeof text, "%.4G", x);
    return std::string(text) + " " + UNIT_LABELS.UL_LEN.stripped();
}

}  // namespace

void NAME_PILE_BELOW_PROFILE(int STATUS) {
    if (!below_profile_status(STATUS)) return;
    const int layers = NUM_SOIL_LAYERS;
    // The count is the index into LAYER_BOTTOM_DEPTH below, so a value out of range ends the
    // routine without a detail line.
    if (layers < 1 || layers > MAX_SOIL_LAYERS) return;
    const double bottom = LAYER_BOTTOM_DEPTH(layers);
    const int npile = PILE_GEOM.NPILE < PILE_ARRAY_DIM ? PILE_GEOM.NPILE : PILE_ARRAY_DIM - 1;
    int first = 0;
    int others = 0;
    for (int p = 1; p <= npile; ++p) {
        const int t = PILE_GEOM.PILE_PROPERTY(p);
        // The property is tested first because tip_depth uses it as an index. A tip exactly at the
        // bottom, or a NaN depth, does not count.
        if (t < 1 || t > SECTION_TYPE_SLOTS || !(tip_depth(p) > bottom)) continue;
        if (first == 0) {
            first = p;
        } else {
            ++others;
        }
    }
    if (first == 0) return;
    ADD_ERROR_DETAIL("    PILE " + std::to_string(first) + " REACHES X = " + depth_text(tip_depth(first)) +
                     ", BELOW THE BOTTOM OF THE LAST SOIL LAYER (LAYER " + std::to_string(layers) + ") AT X = " +
                     depth_text(bottom));
    if (others > 0)
        ADD_ERROR_DETAIL("    " + std::to_string(others) + (others == 1 ? " OTHER PILE REACHES" : " OTHER PILES REACH") +
                         " BELOW IT TOO");
}
