// The print option and print step of the loading whose results are being
// written, copied by the group solution before it calls the results writer.
// Reads: none; writes: none. Holds: PRINT_EVERY_COPY.
#pragma once

struct PrintEveryCopy {
    int PRINT_OPTION = 0;  // above 0: pile tables in the results file
    int PRINT_EVERY = 0;   // print every n-th station row along a pile
};

extern PrintEveryCopy PRINT_EVERY_COPY;
