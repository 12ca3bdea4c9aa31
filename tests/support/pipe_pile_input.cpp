/*
 * Builds pieces of input text for pile tests. Each piece ends with a newline, so they can be
 * joined directly, and PIPE_610_PILE does so with the elastic section.
 */
#include "support/pipe_pile_input.h"

// The dimensions agree with the name: 610.0 less two walls of 12.7 gives 584.6. A change to one
// needs the others recalculated.
std::string PIPE_610_ELASTIC_SECTION() {
    return R"(1 1 1 0
'PIPE 610 X 12.7'
610.0 584.6 0.0 0.0 0.0 0.0 0.0 0.0
77.2E6 23831.2 1.06326E9 1.06326E9 0.0 1.64167E5 1563.4 2466.5 200.0E6 0.0 0
0 0 0.0 0 0
NONE
)";
}

std::string NONLINEAR_PIPE_610_SECTION(const std::string& name) {
    return "1 1 1 1\n'" + name + "'\n" +
           R"(610.0 23831.2 1.06326E9 1.06326E9 1.64167E5 1563.4 2466.5 200.0E6
7 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 610.0
12.7 0.0 200.0E6 345000.0 0.0 0.0 0 0 0 0
NONE
0 0 0 0 0 0.0 0.0 0.0 0.0 0.0 0
0 0 0 0 0 0 0.0 0.0 0.0 0.0
0 0 0 0 0 0.0 0.0 0.0 0.0 0.0
0 0 0 0.0 0.0
0 0 0 0 0 0 0 0 0.0 0.0 0.0
)";
}

std::string PIPE_610_PILE(int increments) {
    return "* PILE PROPERTIES\n1\n1 1\n" + std::to_string(increments) + " 20.0 1\n0.0 20.0 1\n" +
           "* CROSS SECTIONS\n1\n" + PIPE_610_ELASTIC_SECTION();
}

// Only the middle layer's model code varies. The layers meet at 3.0 and 12.0, so moving a boundary
// means editing both neighbours.
std::string SAND_OVER_CLAY_LAYERS(int middle_model) {
    return R"(* SOIL LAYERS
3
1 8
0.0 3.0
2 9
18.0 0.0 30.0 16300.0 0.0 0.0 0.0 0.0 0.0
18.0 0.0 30.0 16300.0 0.0 0.0 0.0 0.0 0.0
2 )" + std::to_string(middle_model) +
           R"(
3.0 12.0
2 9
10.0 0.0 33.0 16300.0 0.0 0.0 0.0 0.0 0.0
10.0 0.0 35.0 16300.0 0.0 0.0 0.0 0.0 0.0
3 2
12.0 30.0
2 9
9.0 100.0 0.0 136000.0 0.0 0.007 0.0 0.0 0.0
9.0 150.0 0.0 136000.0 0.0 0.007 0.0 0.0 0.0
)";
}

std::string CURVES_OF_PILE_ROW_1_3D() {
    return R"(* LOAD-SETTLEMENT CURVES TO GENERATE
1
1
* TORQUE-ROTATION CURVES TO GENERATE
1
1
* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS
1
1 0
1 0
)";
}
