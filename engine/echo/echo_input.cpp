#include "echo/echo_input.h"

void ECHO_INPUT(int& STATUS) { (void)STATUS; }
