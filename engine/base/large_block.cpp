#include "base/large_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

alignas(64) unsigned char large_block_detail::REFUSED_BLOCK_ANCHOR[64] = {};

namespace {

constexpr int MAX_LARGE_BLOCKS = 64;
LargeBlock g_blocks[MAX_LARGE_BLOCKS];
int g_count = 0;
// A block beyond the table's room: refused, so that a run says so.
LargeBlock g_beyond_table;

bool g_any_refused = false;

// The next address of the set-aside stretch, 0 before the first block.
std::uintptr_t g_next_address = 0;

#ifdef ZORVA_TEST_SEAMS
int g_fail_mapping = 0;  // the mapping still to be made before the refused one; 0 none
bool seam_refuses_mapping() { return g_fail_mapping > 0 && --g_fail_mapping == 0; }
#else
constexpr bool seam_refuses_mapping() { return false; }
#endif

std::size_t page_bytes() {
    const long p = sysconf(_SC_PAGESIZE);
    return p > 0 ? std::size_t(p) : 4096;
}

// The stretch starts at a quarter of the address of the library's own
// storage, on a 1 GiB boundary: far below the libraries (near which the
// system's own choices of address start, going down) and below the program
// and its heap (which grows up), whatever the system's address layout.
std::uintptr_t stretch_start() {
    constexpr std::uintptr_t GIB = std::uintptr_t(1) << 30;
    return reinterpret_cast<std::uintptr_t>(&g_blocks[0]) / 4 / GIB * GIB;
}

void* map_pages(void* at, std::size_t bytes, int flags) {
    if (seam_refuses_mapping()) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    return mmap(at, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | flags, -1, 0);
}

// Small pages only: where the system backs anonymous memory with huge
// pages, one value touched would cost 2 MB of zeros written.
void keep_pages(LargeBlock& b, void* p) {
    madvise(p, b.MAPPED, MADV_NOHUGEPAGE);
    b.PAGES = p;
}

// Maps a block at its address; 0 or the system's error number. The system
// is never let to place it elsewhere: the block's reference is bound to
// its address. A place now taken by another mapping counts as no room.
int map_at_address(LargeBlock& b) {
    void* const p = map_pages(b.ADDRESS, b.MAPPED, MAP_FIXED_NOREPLACE);
    if (p == MAP_FAILED) return errno == EEXIST || errno == 0 ? ENOMEM : errno;
    if (p != b.ADDRESS) {
        // A system that does not know the flag took the address as a hint.
        munmap(p, b.MAPPED);
        return ENOMEM;
    }
    keep_pages(b, p);
    return 0;
}

// Maps a block when the library loads: at its place in the stretch, or,
// when the system will not map there (a place it keeps for itself, an
// address beyond its range, a system that takes the address as a hint),
// where the system chooses; the block's address is then its mapping's.
// 0 or the system's error number of a refusal.
int map_at_load(LargeBlock& b) {
    void* p = map_pages(b.ADDRESS, b.MAPPED, MAP_FIXED_NOREPLACE);
    if (p != MAP_FAILED && p == b.ADDRESS) {
        keep_pages(b, p);
        return 0;
    }
    if (p != MAP_FAILED) munmap(p, b.MAPPED);
    p = map_pages(nullptr, b.MAPPED, 0);
    if (p == MAP_FAILED) return errno != 0 ? errno : ENOMEM;
    b.ADDRESS = p;
    b.PLANNED = false;
    keep_pages(b, p);
    return 0;
}

// Hands back the pages of every block that has them.
void give_back_all() {
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& o = g_blocks[i];
        if (o.PAGES == nullptr) continue;
        // A block the system placed keeps its pages: its address could not
        // be had again.
        if (!o.PLANNED) continue;
        munmap(o.PAGES, o.MAPPED);
        o.PAGES = nullptr;
    }
}

// A block refused: no run can be made, so the blocks obtained before it are
// given back too (the host's threads and the run's message need the address
// space more), and none is asked for after it.
void refuse(LargeBlock& b, int ERR) {
    b.REFUSED = true;
    b.ERROR = ERR;
    g_any_refused = true;
    give_back_all();
}

}  // namespace

LargeBlock& OBTAIN_LARGE_BLOCK(const char* NAME, std::size_t BYTES, std::size_t ALIGN) {
    // Blocks are obtained during static initialisation, single-threaded.
    LargeBlock& b = g_count < MAX_LARGE_BLOCKS ? g_blocks[g_count++] : g_beyond_table;
    const std::size_t page = page_bytes();
    b.NAME = NAME;
    b.BYTES = BYTES;
    b.MAPPED = (BYTES + page - 1) / page * page;
    if (&b == &g_beyond_table || ALIGN > page) {
        refuse(b, EINVAL);
        return b;
    }
    // Its place in the stretch, one page of space left after each block.
    if (g_next_address == 0) g_next_address = stretch_start();
    b.ADDRESS = reinterpret_cast<void*>(g_next_address);
    b.PLANNED = true;
    g_next_address += b.MAPPED + page;
    if (g_any_refused) return b;
    if (const int err = map_at_load(b); err != 0) refuse(b, err);
    return b;
}

const LargeBlock* OBTAIN_MISSING_LARGE_BLOCKS() {
    if (!g_any_refused) return FIRST_REFUSED_LARGE_BLOCK();
    if (g_beyond_table.REFUSED) return &g_beyond_table;
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& b = g_blocks[i];
        if (b.PAGES != nullptr) continue;
        // A block the system placed keeps its pages for good, so a block
        // without pages has its address in the stretch, or none at all.
        const int err = b.ADDRESS == nullptr ? (b.ERROR != 0 ? b.ERROR : ENOMEM) : map_at_address(b);
        if (err != 0) {
            refuse(b, err);
            return &b;
        }
        b.REFUSED = false;
        b.ERROR = 0;
        // New zero pages: the block's starting values are written.
        if (b.WRITE_DEFAULTS != nullptr) b.WRITE_DEFAULTS(b);
    }
    g_any_refused = false;
    return FIRST_REFUSED_LARGE_BLOCK();
}

void RESET_LARGE_BLOCKS() {
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& b = g_blocks[i];
        if (b.PAGES == nullptr || b.REFUSED) continue;
        // The pages go back to the system and return as zero pages when next
        // touched; should the system decline, the block is cleared by hand.
        if (madvise(b.PAGES, b.MAPPED, MADV_DONTNEED) != 0) std::memset(b.PAGES, 0, b.BYTES);
        if (b.WRITE_DEFAULTS != nullptr) b.WRITE_DEFAULTS(b);
    }
}

const LargeBlock* FIRST_REFUSED_LARGE_BLOCK() {
    for (int i = 0; i < g_count; ++i) {
        if (g_blocks[i].REFUSED) return &g_blocks[i];
    }
    return g_beyond_table.REFUSED ? &g_beyond_table : nullptr;
}

int LARGE_BLOCK_COUNT() { return g_count; }

const LargeBlock& LARGE_BLOCK_AT(int I) { return g_blocks[I - 1]; }

#ifdef ZORVA_TEST_SEAMS
bool LARGE_BLOCK_TEST_SEAM_REFUSE(const char* NAME, bool REFUSE) {
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& b = g_blocks[i];
        if (b.PAGES == nullptr || std::strcmp(b.NAME, NAME) != 0) continue;
        if (mprotect(b.PAGES, b.MAPPED, REFUSE ? PROT_NONE : PROT_READ | PROT_WRITE) != 0) return false;
        b.REFUSED = REFUSE;
        b.ERROR = REFUSE ? ENOMEM : 0;
        return true;
    }
    return false;
}

bool LARGE_BLOCK_TEST_SEAM_REFUSE_AT_LOAD(const char* NAME, int ERR) {
    for (int i = 0; i < g_count; ++i) {
        LargeBlock& b = g_blocks[i];
        if (std::strcmp(b.NAME, NAME) != 0) continue;
        refuse(b, ERR);
        return true;
    }
    return false;
}

void LARGE_BLOCK_TEST_SEAM_FAIL_MAPPING(int NTH) { g_fail_mapping = NTH > 0 ? NTH : 0; }
#endif
