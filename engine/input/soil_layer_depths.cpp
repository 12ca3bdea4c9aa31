// The depths of the soil layers: the profile is built from the layers in
// input order, two points per layer, and every lookup walks it downward. A
// layer written bottom first, or one that begins above the bottom of the
// layer before it, gives a profile whose depths go back up: the lookups then
// find the wrong layer or none (a run that stops on a friction angle of
// zero or a pile below the profile, or one that ends normally with other
// soil). Such layers stop the run at input. A gap between two layers is
// analysed (the profile runs across it from the bottom of the upper layer to
// the top of the lower) and warned of. Depths are compared as read, in the
// input's length unit, so two layers written to touch do touch.
#include <cstdio>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/soil_section_readers.h"
#include "model/soil_layer_input.h"
#include "model/unit_labels.h"

namespace {

// A depth as the messages show it: its value as read ("25.0"), and with
// the length unit of the input ("25.0 FT").
std::string number_text(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10G", x);
    std::string text = buf;
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

std::string depth_text(double x) { return number_text(x) + " " + UNIT_LABELS.UL_COORD.stripped(); }

std::string range_text(double top, double bottom) { return "X = " + number_text(top) + " TO " + depth_text(bottom); }

}  // namespace

bool CHECK_SOIL_LAYER_DEPTHS(int& STATUS, int I, const char* WHAT, int LINE, int LINE_ABOVE) {
    const SoilLayerInput& s = SOIL_LAYER_INPUT;
    const double top = s.LAYER_DATA(I, LAYER_TOP_COLUMN);
    const double bottom = s.LAYER_DATA(I, LAYER_BOTTOM_COLUMN);
    // The soil values vary linearly over the layer's thickness: a layer
    // without thickness would divide by zero.
    if (!INPUT_CHECK_VALUE(STATUS, WHAT, bottom != top, "THE LAYER HAS NO THICKNESS (TOP = BOTTOM)")) return false;
    if (bottom < top) {
        const std::string why = "ITS BOTTOM, X = " + depth_text(bottom) + ", LIES ABOVE ITS TOP, X = " +
                                depth_text(top) + "; X GROWS DOWNWARD: THE TOP IS THE SMALLER DEPTH, GIVEN FIRST";
        return INPUT_CHECK_VALUE(STATUS, WHAT, false, why.c_str());
    }
    if (I < 2) return true;
    const double top_above = s.LAYER_DATA(I - 1, LAYER_TOP_COLUMN);
    const double bottom_above = s.LAYER_DATA(I - 1, LAYER_BOTTOM_COLUMN);
    const std::string layer = "SOIL LAYER " + std::to_string(I);
    const std::string above = "SOIL LAYER " + std::to_string(I - 1);
    const std::string above_at =
        above + ", " + range_text(top_above, bottom_above) + " (LINE " + std::to_string(LINE_ABOVE) + ")";
    if (top < bottom_above) {
        // The layer above ends below this one's top: the two share depths,
        // or (this one ending at or above the other's top) the layers are
        // not given from the top down.
        const double from = top > top_above ? top : top_above;
        const double to = bottom < bottom_above ? bottom : bottom_above;
        const std::string how = to > from ? " OVERLAPS " + above_at + ", FROM " + range_text(from, to)
                                          : " LIES ABOVE " + above_at;
        const std::string why = "THE LAYER, " + range_text(top, bottom) + "," + how +
                                "; EACH LAYER BEGINS AT OR BELOW THE BOTTOM OF THE LAYER BEFORE IT";
        return INPUT_CHECK_VALUE(STATUS, WHAT, false, why.c_str());
    }
    if (top > bottom_above) {
        const std::string warning = "     WARNING: LINE " + std::to_string(LINE) + " OF THE INPUT DATA FILE: " +
                                    layer + " BEGINS AT X = " + depth_text(top) + ", BELOW THE BOTTOM OF " + above +
                                    " AT X = " + depth_text(bottom_above) + " (LINE " + std::to_string(LINE_ABOVE) +
                                    "): NO LAYER IS GIVEN FROM " + range_text(bottom_above, top) +
                                    ". THE PILE STATIONS THERE TAKE THE P-Y CURVES OF " + above +
                                    ", WITH SOIL VALUES VARYING LINEARLY FROM ITS BOTTOM TO THE TOP OF " + layer +
                                    ".\n";
        for (const int unit : {RUNTIME_FILE, ECHO_FILE}) UNIT_WRITE_TEXT(unit, warning);
    }
    return true;
}
