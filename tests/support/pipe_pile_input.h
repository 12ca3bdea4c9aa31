// Input sections shared by the whole-run tests of groups of 610 mm pipe piles
// in SI units: the pile of 610 x 12.7 mm pipe and the soil profile of sand
// over sand over clay.
#pragma once

#include <string>

// "* PILE PROPERTIES" and "* CROSS SECTIONS": one property, a 20 m pile of
// INCREMENTS increments with one elastic section 'PIPE 610 X 12.7'.
std::string PIPE_610_PILE(int increments);

// "* SOIL LAYERS": sand (0 to 3 m, soil model 8) over sand (3 to 12 m, soil
// model MIDDLE_MODEL, 8 or 4) over stiff clay with free water (12 to 30 m).
std::string SAND_OVER_CLAY_LAYERS(int middle_model = 8);
