// The echo of the input and the preprocessing before the loadings.
#pragma once

void ECHO_INPUT(int& STATUS);
