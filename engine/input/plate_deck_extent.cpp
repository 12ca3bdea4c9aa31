#include "input/plate_deck_extent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "input/input_reader.h"
#include "model/cap_input.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"

namespace {

// A node coordinate lies from X0 - D/2 to X0 + D/2 for a dimension D in the
// deck's unit: D may be at most twice the smaller room on either side of X0.
double largest_dimension(double X0) {
    return 2.0 * std::min(X0 - PLATE_DECK_COORD_LOWEST, PLATE_DECK_COORD_HIGHEST - X0);
}

// The value V of the dimension WHAT against its largest LARGEST; the offset
// OFFSET names the plate record's value that moves the nodes.
bool check(int& STATUS, const char* what, double V, double LARGEST, const char* offset, double OFFSET) {
    // The largest is computed in the deck's unit and turned back into the
    // input's, which may differ from the value as written in its last bit:
    // the field still holds 0.00005 beyond its largest value shown.
    if (LARGEST >= 0.0 && V <= LARGEST + std::fabs(LARGEST) * 1e-12) return true;
    const UnitLabels& L = UNIT_LABELS;
    char why[300];
    if (LARGEST < 0.0) {
        std::snprintf(why, sizeof why,
                      "THE %s IS %.6E %s WITH %s = %.6E %s; THE PLATE DECK HOLDS THE MESH NODES' COORDINATES FROM "
                      "%.4F TO %.4F %s, AND NO CAP FITS THERE WITH THAT %s",
                      what, V, L.UL_COORD.stripped().c_str(), offset, OFFSET, L.UL_LEN.stripped().c_str(),
                      PLATE_DECK_COORD_LOWEST, PLATE_DECK_COORD_HIGHEST, L.UL_LEN.stripped().c_str(), offset);
    } else {
        std::snprintf(why, sizeof why,
                      "THE %s IS %.6E %s; THE PLATE DECK HOLDS THE MESH NODES' COORDINATES FROM %.4F TO %.4F "
                      "%s, SO WITH %s = %.6G %s THE LARGEST %s IT HOLDS IS %.11G %s",
                      what, V, L.UL_COORD.stripped().c_str(), PLATE_DECK_COORD_LOWEST, PLATE_DECK_COORD_HIGHEST,
                      L.UL_LEN.stripped().c_str(), offset, OFFSET, L.UL_LEN.stripped().c_str(), what, LARGEST,
                      L.UL_COORD.stripped().c_str());
    }
    return INPUT_CHECK_VALUE(STATUS, "FLEXIBLE CAP (CAP AND PLATE RECORDS)", false, why);
}

}  // namespace

double PLATE_DECK_LARGEST_CAP_LENGTH(double X0) { return largest_dimension(X0); }

// The deck's ordinate is the cap's Z moved by -Y0.
double PLATE_DECK_LARGEST_CAP_WIDTH(double Y0) { return largest_dimension(-Y0); }

bool INPUT_CHECK_PLATE_DECK_EXTENT(int& STATUS) {
    // The cap record's length and width are converted into the deck's unit
    // (feet to inches) after the input is read; the plate's offsets are not.
    const CapPlateInput& p = CAP_PLATE_INPUT;
    return check(STATUS, "CAP LENGTH", CAP_DIMENSIONS(1), CONV_DIV12(PLATE_DECK_LARGEST_CAP_LENGTH(p.CAP_PLATE_X0)),
                 "X0", p.CAP_PLATE_X0) &&
           check(STATUS, "CAP WIDTH", CAP_DIMENSIONS(2), CONV_DIV12(PLATE_DECK_LARGEST_CAP_WIDTH(p.CAP_PLATE_Y0)),
                 "Y0", p.CAP_PLATE_Y0);
}
