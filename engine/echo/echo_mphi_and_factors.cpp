/*
 * Four steps with empty bodies: calling them reads and writes nothing.
 */
#include "echo/echo_steps.h"

void BUILD_MPHI_TABLES() {}
void ECHO_PY_MODIFIERS() {}
void ECHO_SOIL_MOVEMENT() {}
void SET_GROUP_FACTORS() {}
