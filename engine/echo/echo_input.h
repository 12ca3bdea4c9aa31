// The echo of the input and the preprocessing before the loadings.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

void ECHO_INPUT(int& STATUS);
