/*
 * Collects reset functions in a fixed table and runs them in registration order.
 */
#include "base/storage_reset.h"

#include "base/large_block.h"

namespace {
constexpr int MAX_BLOCKS = 256;
StorageResetFn g_reset_fns[MAX_BLOCKS];
// Constant-initialised, so already 0 when other sources register during static initialisation.
int g_reset_count = 0;
}  // namespace

bool REGISTER_STORAGE_RESET(StorageResetFn fn) {
    // Registration happens during static initialisation, single-threaded.
    if (g_reset_count < MAX_BLOCKS) g_reset_fns[g_reset_count++] = fn;
    return true;
}

void RESET_ALL_STORAGE() {
    RESET_LARGE_BLOCKS();
    for (int i = 0; i < g_reset_count; ++i) g_reset_fns[i]();
}
