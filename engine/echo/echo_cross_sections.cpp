#include "echo/echo_steps.h"

void ASSIGN_MPHI_SET_NUMBERS() {}
void ECHO_CROSS_SECTIONS() {}
