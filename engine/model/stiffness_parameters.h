// The twelve control values that follow the load levels of a load case whose
// foundation stiffness option is above 10, and the checks that keep them
// usable: the method, the target degree of freedom and its displacement,
// the number of runs of a point.
#pragma once

#include "base/farray.h"
#include "model/load_case_table.h"

// Foundation stiffness options of a load case: 0 or below none; 1 to
// MAX_FLEXIBILITY_OPTION the cap flexibility, degree of freedom by degree of
// freedom; above it the stiffness matrix by load levels or target deflection.
constexpr int MAX_FLEXIBILITY_OPTION = 10;

// The control values that follow the load levels of an option above
// MAX_FLEXIBILITY_OPTION.
constexpr int STIFFNESS_CONTROL_VALUES = 12;

// Methods of a point series (the first control value as an integer).
constexpr int STIFFNESS_BY_LEVELS = 0;
constexpr int STIFFNESS_BY_TARGET = 1;

// The number of load levels L of a series of NLEVEL level values: the
// control values sit at L + 1 .. L + 12.
int STIFFNESS_LEVEL_COUNT(int NLEVEL);

// A fault of the control values of LEVEL (level values 1 .. NLEVEL of a case,
// the control values read from slot L + 1 on) for a model of dimension DIM:
// CODE 0 when they can be used, else the run status (45 an option outside its
// values, 46 a value that cannot be used) and WHY, the text of the message.
struct StiffnessParameterFault {
    int CODE = 0;
    char WHY[160] = {};
};
StiffnessParameterFault CHECK_STIFFNESS_PARAMETERS(const FArray<double, MAX_STIFF_LEVELS>& LEVEL, int NLEVEL,
                                                   int DIM);
