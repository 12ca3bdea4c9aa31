// Conversion of the input to internal units.
#include "run/run_steps.h"

void CONVERT_INPUT_UNITS(int& STATUS) { (void)STATUS; }
