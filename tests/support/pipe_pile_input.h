// Input sections shared by the whole-run tests of groups of 610 mm pipe piles
// in SI units: the pile of 610 x 12.7 mm pipe and the soil profile of sand
// over sand over clay.
#pragma once

#include <string>

// "* PILE PROPERTIES" and "* CROSS SECTIONS": one property, a 20 m pile of
// INCREMENTS increments with one elastic section 'PIPE 610 X 12.7'.
std::string PIPE_610_PILE(int increments);

// The records of cross section 1 as the elastic 'PIPE 610 X 12.7' (from its
// first record to its AISC designation), as PIPE_610_PILE and the
// three-dimensional example give them.
std::string PIPE_610_ELASTIC_SECTION();

// The records of cross section 1 as the same pipe made nonlinear under the
// name NAME: the elastic values of the elastic section, a kind 7 section (a
// 610 x 12.7 mm steel pipe, Es = 200.0E6 kPa, Fy = 345000 kPa) without rebars
// or strands, whose bending takes the moment-curvature data of the input.
std::string NONLINEAR_PIPE_610_SECTION(const std::string& name);

// "* SOIL LAYERS": sand (0 to 3 m, soil model 8) over sand (3 to 12 m, soil
// model MIDDLE_MODEL, 8 or 4) over stiff clay with free water (12 to 30 m).
std::string SAND_OVER_CLAY_LAYERS(int middle_model = 8);

// The last sections of a three-dimensional model of one pile property:
// one load-settlement and one torque-rotation curve to generate, from pile
// row 1, and the moment-curvature data of cross section 1 (label 1, no
// levels about either axis: the section is elastic).
std::string CURVES_OF_PILE_ROW_1_3D();
