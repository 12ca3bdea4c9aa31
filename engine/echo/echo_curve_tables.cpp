#include "echo/echo_steps.h"

void ECHO_PY_REQUESTS() {}
void BUILD_PY_CURVE_TABLE() {}
void BUILD_AXIAL_CURVES(int& STATUS) { (void)STATUS; }
void BUILD_TORSION_CURVES(int& STATUS) { (void)STATUS; }
