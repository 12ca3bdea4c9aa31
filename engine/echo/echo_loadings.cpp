#include "echo/echo_steps.h"

void ECHO_LOADINGS() {}
