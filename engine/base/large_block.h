// The storage blocks too large to clear by writing them at every run (the
// pile, section, soil and curve tables sized for the largest model). Each
// lives in a private anonymous mapping of its own, obtained when the library
// loads (not reserved against swap: the system gives a page only when it is
// first touched, and gives it filled with zeros), and kept for the life of
// the process, so that the block's address, and the reference the engine
// reaches it through, never change. A run touches, and the process holds in
// memory, only the pages its model uses: the storage reset hands every page
// of the block back to the system (they come back as zero pages), then
// writes the block's fields whose starting value is not zero (blank texts).
// A zeroed block is a value-initialised one but for those fields; the tests
// check it for every block.
//
// Each block has an address of its own, in a stretch set aside by the
// order of the blocks alone (nothing is mapped for it in advance) far below
// the library's image, where the system places nothing by its own choice:
// the mappings it chooses go down from near the libraries and the program's
// heap grows up from the program. When the system refuses a block at load
// (a small address space), the blocks obtained before it are given back and
// none is asked for after it: no run can be made, and the host's threads and
// the run's message need the address space more. Every reference is bound
// to its block's address all the same, and every later run, once it has
// opened its files and before its threads start, asks the system again for
// the missing blocks, each at its address (OBTAIN_MISSING_LARGE_BLOCKS):
// when all are there the run goes on as the
// first run of a process; when one is refused again, the ones obtained for
// the run are given back and the run ends with 48 before it touches any
// block. A block that the system will not map at its address when the
// library loads (a place it keeps for itself, as under a sanitizer) is
// mapped where the system chooses and keeps those pages for the life of
// the process; a block refused there too is asked for again at its address
// by every later run, which such a system refuses again.
// Reads: none; writes: none.
#pragma once

#include <cstddef>
#include <type_traits>

struct LargeBlock {
    const char* NAME = nullptr;
    std::size_t BYTES = 0;   // the size of the block's type
    void* ADDRESS = nullptr;  // where the block lives; null: none (refused for good)
    void* PAGES = nullptr;    // the mapping, at ADDRESS; null when refused or given back
    bool PLANNED = false;     // ADDRESS is the block's place in the set-aside stretch
    std::size_t MAPPED = 0;  // its length: BYTES rounded up to whole pages
    int ERROR = 0;           // the system's error number of a refusal
    bool REFUSED = false;
    // The block's routine that writes its non-zero starting values (null:
    // none), and the call of it through the block's type.
    void (*DEFAULTS)() = nullptr;
    void (*WRITE_DEFAULTS)(const LargeBlock&) = nullptr;
    // Makes a value-initialised object of the block's type at an address of
    // BYTES suitably aligned (for the tests that compare it with the block).
    void (*VALUE_INIT)(void*) = nullptr;
};

// Obtains and registers the mapping of a block (once per block, while the
// library loads); the entry is kept for the life of the process.
LargeBlock& OBTAIN_LARGE_BLOCK(const char* NAME, std::size_t BYTES, std::size_t ALIGN);

// Hands back the pages of every obtained block and writes their non-zero
// starting values; the storage reset calls it.
void RESET_LARGE_BLOCKS();

// The first block the system refused, or null when every block is there.
const LargeBlock* FIRST_REFUSED_LARGE_BLOCK();

// Asks the system again for every block it refused or that was given back,
// each at its address, and writes their starting values. Null when every
// block is there now; else the first block refused (the blocks obtained by
// this call are given back).
const LargeBlock* OBTAIN_MISSING_LARGE_BLOCKS();

// The registered blocks, in the order they were obtained.
int LARGE_BLOCK_COUNT();
const LargeBlock& LARGE_BLOCK_AT(int I);  // I = 1 .. LARGE_BLOCK_COUNT()

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the block named NAME counts as refused (its
// pages made inaccessible, so that a run that touched it would fault) until
// the seam is called again with REFUSE false.
bool LARGE_BLOCK_TEST_SEAM_REFUSE(const char* NAME, bool REFUSE);
// Test seam, set by tests only: the system refuses the block named NAME with
// ERR as when the library loads (every block is given back; the next run
// asks for them again).
bool LARGE_BLOCK_TEST_SEAM_REFUSE_AT_LOAD(const char* NAME, int ERR);
// Test seam, set by tests only: the NTH mapping of a block asked for from
// now on is refused (ENOMEM). 0 turns it off.
void LARGE_BLOCK_TEST_SEAM_FAIL_MAPPING(int NTH);
#endif

namespace large_block_detail {
// The bytes the reference of a block without an address is bound to, so
// that the reference stays valid: a run with a refused block ends with 48
// before it touches any block, so nothing is ever read or written here.
alignas(64) extern unsigned char REFUSED_BLOCK_ANCHOR[64];

template <class T>
void write_defaults(const LargeBlock& b) {
    reinterpret_cast<void (*)(T&)>(b.DEFAULTS)(*static_cast<T*>(b.PAGES));
}
template <class T>
void value_init(void* at) {
    ::new (at) T();
}
}  // namespace large_block_detail

// The block of type T named NAME, in a mapping of its own (see above);
// DEFAULTS writes the fields whose starting value is not zero. Defined once
// per block, at namespace scope of the block's source:
//   MphiTables& MPHI_TABLES{LARGE_BLOCK<MphiTables>("MPHI_TABLES")};
template <class T>
T& LARGE_BLOCK(const char* NAME, void (*DEFAULTS)(T&) = nullptr) {
    static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>,
                  "a block in a mapping holds plain data only");
    LargeBlock& b = OBTAIN_LARGE_BLOCK(NAME, sizeof(T), alignof(T));
    b.VALUE_INIT = large_block_detail::value_init<T>;
    if (DEFAULTS != nullptr) {
        b.DEFAULTS = reinterpret_cast<void (*)()>(DEFAULTS);
        b.WRITE_DEFAULTS = large_block_detail::write_defaults<T>;
    }
    if (b.ADDRESS == nullptr) return reinterpret_cast<T&>(large_block_detail::REFUSED_BLOCK_ANCHOR[0]);
    // The zero pages are the block's starting state but for its defaults;
    // a block not obtained yet gets them when it is.
    if (b.PAGES != nullptr && b.WRITE_DEFAULTS != nullptr) b.WRITE_DEFAULTS(b);
    return *static_cast<T*>(b.ADDRESS);
}
