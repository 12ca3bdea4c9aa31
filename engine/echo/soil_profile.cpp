#include "echo/echo_steps.h"

void BUILD_SOIL_PROFILE() {}
