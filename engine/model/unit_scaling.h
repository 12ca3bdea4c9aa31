// Scaling of internal values to the units printed in the reports, and back.
// SI (UNIT_SYSTEM 2) and English (every other value) branches; the factors
// are applied one after another (12 then 12 again), as the numbers printed
// depend on it.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

double CONV_DIV12(double x);
double CONV_MUL144(double x);
double CONV_MUL1728(double x);
double CONV_MUL1E3(double x);
double CONV_MUL1E6(double x);
double CONV_MUL1E12(double x);
double CONV_MUL12(double x);
double CONV_DIV144(double x);
double CONV_DIV1728(double x);
double CONV_DIV1E3(double x);
double CONV_DIV1E6(double x);
double CONV_DIV1E12(double x);

// Pounds to kips and back, only for UNIT_SYSTEM 1 with KIPS_FLAG 1.
double FORCE_TO_OUTPUT(double x);
double FORCE_FROM_OUTPUT(double x);
