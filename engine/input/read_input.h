// Reads the whole input data file into the storage blocks.
#pragma once

void READ_INPUT(int& STATUS);
