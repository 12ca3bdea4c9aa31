// Every storage block registers how it is cleared; a run clears all of them
// before it starts, so a second run in the same process starts from the same
// state as the first. The large blocks (base/large_block.h) are cleared by
// handing their pages back to the system; the others by writing them.
// Reads: none; writes: none.
#pragma once

#include <new>
#include <type_traits>

using StorageResetFn = void (*)();

// Registers fn; returns true so it can initialise a namespace-scope constant.
bool REGISTER_STORAGE_RESET(StorageResetFn fn);
// Clears every registered block, the large ones first.
void RESET_ALL_STORAGE();

// Value-initialises a block in place (no temporary copy on the stack: some
// blocks are several megabytes).
template <class T>
void RESET_BLOCK(T& block) {
    static_assert(std::is_trivially_destructible_v<T>, "storage blocks hold plain data only");
    ::new (static_cast<void*>(&block)) T();
}
