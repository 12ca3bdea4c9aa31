// The bare kernel of one lateral pile iteration, alone and as independent
// copies in processes of their own (the machine's ceiling for parallel work).
#pragma once

#include <vector>

// Nanoseconds of one kernel iteration on pile 1 of the model in storage,
// single thread, measured over SECONDS. PREPARED: the curves prepared once
// and kept, as a pile analysis keeps them; otherwise prepared anew.
double BARE_KERNEL_NS(int dim, bool prepared, double seconds);

// Runs COPIES processes started together, each timing the prepared kernel
// for SECONDS on its own (forked from this process, which holds the model;
// no thread of a copy is pinned). Returns each copy's nanoseconds per
// iteration (empty when a copy could not run).
std::vector<double> KERNEL_COPIES_NS(int dim, int copies, double seconds);
