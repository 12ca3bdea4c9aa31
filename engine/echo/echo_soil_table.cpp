#include "echo/echo_steps.h"

void ECHO_SOIL_TABLE(int& STATUS) { (void)STATUS; }
