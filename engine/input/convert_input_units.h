// Converts the input values to the internal units of the analysis.
#pragma once

void CONVERT_INPUT_UNITS(int& STATUS);
