// The print option and print step of the loading whose results are being
// written, copied by the group solution before it calls the results writer.
#pragma once

// Print options of a loading and of the envelopes. A loading prints its
// pile-top tables and the tables along the piles with any option above
// PRINT_CAP_ONLY; a combination envelope prints the tables along the piles
// only with PRINT_ALONG_PILES or above.
constexpr int PRINT_CAP_ONLY = 0;     // 0 or below: the cap tables only
constexpr int PRINT_PILE_TOPS = 1;    // also the pile-top tables
constexpr int PRINT_ALONG_PILES = 2;  // also the tables along the piles, every print step

struct PrintEveryCopy {
    int PRINT_OPTION = 0;  // above 0: pile tables in the results file
    int PRINT_EVERY = 0;   // print every n-th station row along a pile
};

extern PrintEveryCopy PRINT_EVERY_COPY;
