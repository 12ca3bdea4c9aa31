#include "echo/echo_steps.h"

void ECHO_PILE_PROPERTIES() {}
void SET_SECTION_STIFFNESS() {}
