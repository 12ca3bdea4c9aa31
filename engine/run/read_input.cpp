// Reading of the input data file into the model storage.
#include "run/run_steps.h"

void READ_INPUT(int& STATUS) { (void)STATUS; }
